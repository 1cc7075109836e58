// Reads the words of a compiled user dictionary back, for the exporter.
#ifndef YOMIRAN_USERDIC_CORE_USER_DICTIONARY_READER_H_
#define YOMIRAN_USERDIC_CORE_USER_DICTIONARY_READER_H_

#include <vector>

#include "base/byte_view.h"
#include "wordlist/word_entry.h"

namespace yomiran {

// Fills entries with one entry per token record: the surface from the trie
// key, the reading spelt from the mora codes (ReadingTextOf, with "'" after
// the accented mora), and the part-of-speech id in pos. Keys come in the
// order of the trie's predictive search from the empty key; the records of
// a key in stored order. Returns 0, or the Goiroku code 402 when the image
// is malformed: a frame missing or outside the image, a trie image the trie
// library rejects, a key's offset outside the token area, a first record
// without the lexicon tag, a record running past the token area, or records
// shared between keys (more record bytes than the token area holds); 405
// when the trie library or memory fails during the walk. On failure entries
// is left empty. Nothing outside image is read.
int ParseUserDictionary(ByteView image, std::vector<WordEntry>* entries);

// Reads the whole file at path and parses it. Returns 0, 401 when the file
// is missing, cannot be opened, is no regular file or larger than a
// dictionary file may be (for these three a line "path: cause" goes to the
// standard error stream), cannot be read in full, or memory for it is
// lacking, or the codes of ParseUserDictionary (402 for a file of no
// bytes).
int ReadUserDictionary(const char* path, std::vector<WordEntry>* entries);

}  // namespace yomiran

#endif  // YOMIRAN_USERDIC_CORE_USER_DICTIONARY_READER_H_
