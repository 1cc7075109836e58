// The reading-fragment lexicon: keys with the mora codes by which a word
// without a reading is read, longest key first, piece by piece.
//
//   kana     every spelling of the kana reader, in katakana and hiragana
//   letters  Latin and Greek letters: their cheapest 記号,アルファベット
//            reading
//   digits   ０-９: their cheapest 名詞,数 reading; superscript and subscript
//            digits read as the same
//   symbols  other single characters that have a kana reading as a word:
//            the cheapest noun reading (＋ プラス, ＄ ドル), else the
//            cheapest one
//   kanji    the reading a kanji has in two-kanji words: every two-kanji
//            word whose reading begins (ends) with a reading of its first
//            (second) kanji as a word of its own votes the rest of its
//            reading for the other kanji. A kanji takes its best reading
//            with two votes or more from common words, else from common
//            words and names, else its cheapest reading as a word of its own
// When a key has readings of several kinds, the earlier kind in this list
// wins.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_READING_FRAGMENTS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_READING_FRAGMENTS_H_

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/lexicon_image.h"
#include "tools/ymdic_build/kana_reader.h"

namespace yomiran {
namespace dicbuild {

struct FragmentCounts {
  size_t kana = 0;
  size_t letters = 0;
  size_t digits = 0;
  size_t symbols = 0;
  size_t kanjiByVote = 0;
  size_t kanjiByVoteWithNames = 0;
  size_t kanjiAlone = 0;  // the cheapest reading of the kanji as a word
};

class ReadingFragments {
 public:
  // reader must outlive this object.
  explicit ReadingFragments(const KanaReader* reader) : reader_(reader) {}

  // Offers one mapped word: its surface before normalization, its source
  // feature fields and its token.
  void Offer(const std::u16string& surface, const std::vector<std::string>& fields,
             const TokenFields& token);

  // The fragment entries (normalized keys, values of codes and a zero),
  // one per key, in key order.
  std::vector<LexiconEntry> Entries(FragmentCounts* counts) const;

 private:
  struct Reading {
    int16_t cost;
    std::vector<uint8_t> codes;
    bool alphabet;  // 記号,アルファベット
    bool number;    // 名詞,数
    bool noun;
  };
  struct TwoKanjiWord {
    char16_t first;
    char16_t second;
    std::vector<uint8_t> codes;
    bool name;  // 固有名詞
  };
  using Votes = std::map<char16_t, std::map<std::vector<uint8_t>, int>>;

  void AddKana(std::map<std::u16string, std::vector<uint8_t>>* fragments,
               size_t* count) const;
  void AddKanji(std::map<std::u16string, std::vector<uint8_t>>* fragments,
                FragmentCounts* counts) const;
  // Votes of the two-kanji words (with or without names).
  void CountVotes(bool names, Votes* votes) const;

  const KanaReader* reader_;
  std::map<char16_t, std::vector<Reading>> single_;  // one-character words
  std::vector<TwoKanjiWord> twoKanji_;
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_READING_FRAGMENTS_H_
