// The user-dictionary compiler: checked entries to "ym_user.dic".
//
// The image is a lexicon image whose keys are the surfaces and whose values
// are one token record per entry: the entry's part-of-speech id, the
// last-record flag on the last record of each surface, word cost 0, flag
// byte 0x40, byte 5 = 0x80 + the mora count, byte 6 = 0x80 + the accent
// position, then the mora codes. Records of one surface keep the entries'
// order; equal entries each get their own record.
#ifndef YOMIRAN_USERDIC_CORE_USER_DICTIONARY_COMPILER_H_
#define YOMIRAN_USERDIC_CORE_USER_DICTIONARY_COMPILER_H_

#include <string>
#include <vector>

#include "wordlist/word_entry.h"

namespace yomiran {

// Builds the image of entries whose pos fields hold part-of-speech ids
// (below 32768). Returns 0, or the Goiroku code 310 or 311 for a reading the
// entry check would have refused, or 403 when the trie library fails or
// memory runs out; image is then untouched.
int BuildUserDictionaryImage(const std::vector<WordEntry>& entries,
                             std::string* image);

// Builds the image and saves it as the file at path (see SaveFile), never
// over one of sources (the files the entries were read from). Returns 0,
// the codes of BuildUserDictionaryImage, 404 when the file cannot be opened
// or created for writing or is one of sources (nothing is written then), or
// 403 when writing, flushing or renaming fails (the old file is kept as it
// was).
int WriteUserDictionary(const std::string& path, const std::vector<WordEntry>& entries,
                        const std::vector<std::string>& sources = {});

}  // namespace yomiran

#endif  // YOMIRAN_USERDIC_CORE_USER_DICTIONARY_COMPILER_H_
