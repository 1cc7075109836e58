// A word list read and checked entry by entry, as the goiroku command and
// the demonstration program's editor report it before an import: the lines
// that are no entry and the entries that fail the check, in line order.
#ifndef YOMIRAN_WORDLIST_CHECKED_WORD_LIST_H_
#define YOMIRAN_WORDLIST_CHECKED_WORD_LIST_H_

#include <vector>

#include "wordlist/word_entry.h"
#include "wordlist/word_list_reader.h"

namespace yomiran {

// The Goiroku code of an entry; 0 keeps it. The caller supplies it (the
// entry check lives above this library: Goiroku_Check).
using EntryCheck = int (*)(const WordEntry& entry);

// Reads the word list at path (ReadWordList) and gives every entry to
// check: the entries it keeps go to *kept (when kept is not null), and every
// line that is no entry or whose entry check refuses, with its code, to
// *refused, in line order. Both are appended to. Returns ReadWordList's code;
// nothing is appended when it is not 0.
int ReadCheckedWordList(const char* path, EntryCheck check, std::vector<WordEntry>* kept,
                        std::vector<WordListProblem>* refused);

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_CHECKED_WORD_LIST_H_
