// Writes a word list ("ym_user.csv") in the format the reader takes.
#ifndef YOMIRAN_WORDLIST_WORD_LIST_WRITER_H_
#define YOMIRAN_WORDLIST_WORD_LIST_WRITER_H_

#include <string>
#include <vector>

#include "wordlist/word_entry.h"

namespace yomiran {

// Writes one line "surface,reading,pos\n" per entry, in order, the texts in
// UTF-8 and pos in decimal; the lines end in LF on every system.
// The file is saved with SaveFile, never over one of sources (the files the
// entries were read from). Returns 0, or the Goiroku code 500 when path is
// null or SaveFile fails; the old file is then kept as it was.
int WriteWordList(const char* path, const std::vector<WordEntry>& entries,
                  const std::vector<std::string>& sources = {});

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_WORD_LIST_WRITER_H_
