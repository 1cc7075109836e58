#include "converter/accent/phrase_splitter.h"

#include <cstdint>
#include <limits>

#include "converter/core/token_record.h"

namespace yomiran {
namespace {

constexpr int kSplitMinMorae = 16;
constexpr int kMinMoraeAfterCut = 5;

constexpr int kVerbalNounClass = 36;       // 名詞,サ変接続
constexpr int kAdjectivalNounClass = 40;   // 名詞,形容動詞語幹
constexpr int kNumberClass = 48;           // 名詞,数
constexpr int kVerbalSuffixClass = 50;     // 名詞,接尾,サ変接続
constexpr int kCounterClass = 53;          // 名詞,接尾,助数詞

// True when the words of left and right must stay in one phrase.
bool Inseparable(int left, int right) {
  if (left == kNumberClass && (right == kNumberClass || right == kCounterClass))
    return true;
  return (left == kVerbalNounClass || left == kVerbalSuffixClass) &&
         right != kAdjectivalNounClass;
}

}  // namespace

int FindSplitPoint(const PhraseBuilderContext& context, const AccentPhraseRecords& records,
                   size_t first, size_t count, int totalMorae) {
  const size_t last = first + count - 1;
  if (first >= last) return -1;
  int sum = 0;
  int64_t best = std::numeric_limits<int32_t>::min();
  int result = -1;
  for (size_t k = first; k < last; ++k) {
    const AccentPhraseRecord& left = *records[k];
    const AccentPhraseRecord& right = *records[k + 1];
    sum += left.moraCount();
    if (sum > totalMorae - kMinMoraeAfterCut) return result;
    if (context.posTable.present() &&
        Inseparable(context.PosClass(left), context.PosClass(right))) {
      continue;
    }
    // The connection cost paid between the two words: the right word's path
    // cost less its own word cost and the left word's path cost.
    const int64_t score = right.node->pathCost -
                          TokenRecord(right.node->token).wordCost() - left.node->pathCost;
    if (score > best) {
      best = score;
      result = static_cast<int>(k);
    }
  }
  return result;
}

void SplitLongPhrases(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  size_t first = 0;
  while (first < records->size()) {
    size_t count = 0;
    int total = 0;
    for (size_t k = first; k < records->size(); ++k) {
      ++count;
      total += (*records)[k]->moraCount();
      if ((*records)[k]->separator != kSeparatorNone) break;
    }
    const int cut = total < kSplitMinMorae
                        ? -1
                        : FindSplitPoint(context, *records, first, count, total);
    if (cut < 0) {
      first += count;
    } else {
      // The cut record now ends a phrase of its own; the scan goes on from it.
      (*records)[cut]->separator = kSeparatorPhrase;
      first = static_cast<size_t>(cut);
    }
  }
}

}  // namespace yomiran
