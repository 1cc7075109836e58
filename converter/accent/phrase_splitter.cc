#include "converter/accent/phrase_splitter.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "dictionary/pos_class.h"
#include "dictionary/token_record.h"

namespace yomiran {
namespace {

constexpr int kSplitMinMorae = 16;
constexpr int kMinMoraeAfterCut = 5;

// True when the words of left and right must stay in one phrase.
bool Inseparable(PosClass left, PosClass right) {
  if (left == kNumberClass && (right == kNumberClass || right == kCounterClass))
    return true;
  return IsVerbalNoun(left) && right != kAdjectivalNounClass;
}

// Whether the joint between records k and k + 1 may be cut, and its score:
// the connection cost the analysis paid between the two words (the right
// word's path cost less its own word cost and the left word's path cost).
bool CutScore(const PhraseBuilderContext& context, const AccentPhraseRecords& records, size_t k,
              int64_t* score) {
  const AccentPhraseRecord& left = *records[k];
  const AccentPhraseRecord& right = *records[k + 1];
  if (context.posTable.present() && Inseparable(context.ClassOf(left), context.ClassOf(right)))
    return false;
  *score = right.node->pathCost - TokenRecord(right.node->token).wordCost() - left.node->pathCost;
  return *score > std::numeric_limits<int32_t>::min();
}

}  // namespace

int FindSplitPoint(const PhraseBuilderContext& context, const AccentPhraseRecords& records,
                   size_t first, size_t count, int totalMorae) {
  const size_t last = first + count - 1;
  if (first >= last) return -1;
  int sum = 0;
  int64_t best = 0;
  int result = -1;
  for (size_t k = first; k < last; ++k) {
    sum += records[k]->moraCount();
    if (sum > totalMorae - kMinMoraeAfterCut) return result;
    int64_t score;
    if (CutScore(context, records, k, &score) && (result < 0 || score > best)) {
      best = score;
      result = static_cast<int>(k);
    }
  }
  return result;
}

void SplitLongPhrases(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  AccentPhraseRecords& r = *records;
  // Cutting a phrase leaves the part after the cut to be examined again,
  // which would scan that part once per cut. All searches in a phrase share
  // their end, since a joint qualifies by the morae after it, so one pass
  // from the phrase's end gives, for every record, the cut that a search
  // from it would find.
  std::vector<int> bestFrom;
  std::vector<int64_t> moraeFrom;  // the morae of the records from k to the phrase's end
  size_t first = 0;
  while (first < r.size()) {
    size_t last = first;
    while (last + 1 < r.size() && r[last]->separator == kSeparatorNone) ++last;

    bestFrom.assign(last - first + 1, -1);
    moraeFrom.assign(last - first + 1, 0);
    moraeFrom[last - first] = r[last]->moraCount();
    int best = -1;
    int64_t bestScore = 0;
    for (size_t k = last; k-- > first;) {
      moraeFrom[k - first] = moraeFrom[k + 1 - first] + r[k]->moraCount();
      int64_t score;
      // Equal scores: the earlier joint wins.
      if (moraeFrom[k + 1 - first] >= kMinMoraeAfterCut && CutScore(context, r, k, &score) &&
          (best < 0 || score >= bestScore)) {
        best = static_cast<int>(k);
        bestScore = score;
      }
      bestFrom[k - first] = best;
    }

    // The cut record ends a phrase of its own; the part after it is
    // examined again.
    for (size_t from = first; from < last && moraeFrom[from - first] >= kSplitMinMorae;) {
      const int cut = bestFrom[from - first];
      if (cut < 0) break;
      r[cut]->separator = kSeparatorPhrase;
      from = static_cast<size_t>(cut) + 1;
    }
    first = last + 1;
  }
}

}  // namespace yomiran
