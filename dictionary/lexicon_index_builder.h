// The writer of the double-array index of a word lexicon (lexicon_index.h).
#ifndef YOMIRAN_DICTIONARY_LEXICON_INDEX_BUILDER_H_
#define YOMIRAN_DICTIONARY_LEXICON_INDEX_BUILDER_H_

#include <string>

namespace yomiran {

// Builds the index of every key of the lexicon image and puts it into the
// image's HDR1 body, after the header text padded to 80 bytes. The index is
// then searched with every key of the trie and must find the same keys with
// the same first records as the trie does. Returns false, with image
// untouched and error set, when the image does not map, its header text is
// longer than 80 bytes, a key is not whole UTF-16 code units, or the check
// fails.
bool AddLexiconIndex(std::string* image, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_LEXICON_INDEX_BUILDER_H_
