// Reads a word list ("ym_user.csv").
//
// UTF-8 text; a byte-order mark at the start is skipped. Lines end in LF,
// CR LF or CR alone; the last line may lack its end. A line that is empty or
// holds only blanks (space, tab, vertical tab), and a line whose first
// character after blanks is '#', is skipped. Every other line is one entry:
// surface, a comma, reading, a comma, part-of-speech number. No quoting, so
// neither surface nor reading can hold a comma. Surface and reading are
// trimmed of blanks, not of U+3000. The number is a whole decimal number in
// the int32 range, with an optional sign and blanks around it, and nothing
// else: not "1.5", "1e3", "0x1A" or "3,x" (a fourth column).
#ifndef YOMIRAN_WORDLIST_WORD_LIST_READER_H_
#define YOMIRAN_WORDLIST_WORD_LIST_READER_H_

#include <cstddef>
#include <vector>

#include "wordlist/word_entry.h"

namespace yomiran {

// A line holds at most this many bytes, its line end not counted.
constexpr size_t kMaxWordListLineBytes = 1022;

// A line that is no entry: its 1-based line number and the Goiroku code that
// says why: 300 (no comma after the surface), 301 (the line begins with a
// comma), 302 (no comma after the reading), 303 (nothing between the
// commas), 304 (longer than kMaxWordListLineBytes), 305 (no number after
// the second comma), 314 (the number field is not a whole number in range).
struct WordListProblem {
  size_t line;
  int code;
};

struct WordList {
  std::vector<WordEntry> entries;    // in line order
  std::vector<size_t> entryLines;    // the 1-based line of each entry
  std::vector<WordListProblem> problems;  // in line order
};

// Reads the whole word list at path into list (emptied first). Every line
// is read, so problems holds every line that is no entry, and entries every
// other. Returns 0 when the file was read to its end (problems may still be
// there), or the Goiroku code 501 when path is null or the file cannot be
// opened, 502 for a read error or exhausted memory; list is then empty.
int ReadWordList(const char* path, WordList* list);

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_WORD_LIST_READER_H_
