// Reads a word list ("ym_user.csv").
//
// UTF-8 text without a byte-order mark (one that is present becomes part of
// the first surface), one entry a line: surface, a comma, reading, a comma,
// part-of-speech number; lines end in LF or CR LF. No header, blank or
// comment lines, no quoting. The number field is read like atoi (leading
// white space, a sign, digits up to the first other character; no digits
// read 0); numbers beyond the int32 range saturate. Surface and reading are
// trimmed of space, tab, vertical tab, CR and LF, not of U+3000. A line is
// read 1022 bytes at a time: the rest of a longer line is the next line.
#ifndef YOMIRAN_WORDLIST_WORD_LIST_READER_H_
#define YOMIRAN_WORDLIST_WORD_LIST_READER_H_

#include <cstddef>
#include <vector>

#include "wordlist/word_entry.h"

namespace yomiran {

// Reads the word list at path (opened in text mode) into entries, one per
// line in line order. Returns 0 or a Goiroku code: 501 when path is null or
// cannot be opened; for the first malformed line 300 (no comma after the
// surface), 301 (the line begins with a comma), 302 (no comma after the
// reading), 303 (nothing between the commas), 305 (nothing at all after the
// second comma); 502 for a read error or exhausted memory. On failure entries
// is left empty. A field of blanks passes here and is refused by the entry
// check. When stopLine is not null, a failure stores in it the 1-based line
// of the file where reading stopped (a line longer than a read counts once),
// 0 when the file could not be opened; success leaves it unchanged.
int ReadWordList(const char* path, std::vector<WordEntry>* entries,
                 size_t* stopLine = nullptr);

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_WORD_LIST_READER_H_
