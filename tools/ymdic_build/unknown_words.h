// The unknown-word table from unk.dic, whose keys are MeCab's character
// category names.
//
//   category      bit    kept
//   DEFAULT       -      no: a character without category matches nothing
//   SPACE         0x001  no: normalization leaves no character with the bit
//   KANJI         0x002  yes, cost + kKanjiCostOffset
//   SYMBOL        0x004  yes
//   NUMERIC       0x008  yes
//   ALPHA         0x010  yes
//   HIRAGANA      0x020  no: a hiragana run is one candidate whatever its
//                        length, and it undercuts the dictionary path of any
//                        longer stretch of hiragana words
//   KATAKANA      0x040  yes, cost + kKatakanaCostOffset
//   KANJINUMERIC  0x080  yes
//   GREEK         0x100  yes
//   CYRILLIC      0x200  yes
// The entries follow char.bin's category order and unk.dic's token order;
// each is a token record with the entry's id and cost and no reading (the
// reading comes from the fragments).
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_UNKNOWN_WORDS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_UNKNOWN_WORDS_H_

#include <map>
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/unknown_word_table.h"
#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/mecab_dictionary.h"
#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// Unknown katakana and kanji words cost more than the source says, so that
// a run of them loses more often to dictionary words; tuned on the
// segmentation of the development sentences.
constexpr int kKatakanaCostOffset = 2000;
constexpr int kKanjiCostOffset = 2000;

struct UnknownWords {
  std::vector<UnknownWordEntryFields> entries;
  // Entries left out, by category name.
  std::map<std::string, int> omitted;
  // The token of the first HIRAGANA entry (a common noun): the one-character
  // words that keep every hiragana character a candidate are made from it.
  TokenFields hiraganaWord;
  bool hasHiraganaWord = false;
};

// Builds the table from unk.dic and the category names of char.bin. Fails
// when unk.dic names a category that char.bin lacks or a token's id is
// outside ids.
Status BuildUnknownWords(const MecabDictionary& unk, const std::vector<std::string>& categories,
                         ContextIds* ids, UnknownWords* out);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_UNKNOWN_WORDS_H_
