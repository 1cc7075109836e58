// The checks the build makes on its own output before writing it.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_OUTPUT_CHECKS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_OUTPUT_CHECKS_H_

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/unknown_word_table.h"
#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// A word's record: id below idCount (both matrix dimensions), at most 31
// codes each at most 169, accent at most 31, mark at most 3, at most 3 rule
// bytes.
Status CheckWordRecord(const TokenFields& fields, size_t idCount);

// An unknown-word entry: a word record that fits the entry's 8 bytes (no
// codes, no extended header, at most one rule byte) and has a category.
Status CheckUnknownEntry(const UnknownWordEntryFields& entry, size_t idCount);

// A fragment value: one or more mora codes (10-169) and the terminating zero.
Status CheckFragment(const LexiconEntry& fragment);

// The hiragana and katakana characters (by CharCategories) that are no
// candidate of the analysis: neither a one-character key of the word
// lexicon nor of a category that some unknown-word entry covers.
std::u16string UncoveredKana(const std::set<char16_t>& oneCharacterKeys,
                             const std::vector<UnknownWordEntryFields>& unknown);

// The kana characters as the analysis sees them (half-width katakana, which
// normalization replaces, left out).
std::u16string AnalysedKana();

// Whether the image loads as a system dictionary; the message names the
// result code otherwise.
Status CheckImageLoads(const std::string& image);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_OUTPUT_CHECKS_H_
