#include "converter/analysis/analyzer.h"

#include <algorithm>
#include <cstdint>

#include "converter/analysis/unknown_words.h"
#include "converter/core/token_record.h"

namespace yomiran {

const uint8_t kBoundaryToken[7] = {0x00, 0x00, 0x00, 0x00, 0x60, 0x80, 0x80};

namespace {

// The index of the first of the predecessors (path costs and left ids, side
// by side, at least one) with the lowest path cost plus connection cost from
// its left id, and that sum.
template <typename ConnectionFromLeft>
size_t Cheapest(const std::vector<int64_t>& pathCosts, const std::vector<uint16_t>& leftIds,
                ConnectionFromLeft connection, int64_t* cost) {
  size_t best = 0;
  int64_t bestCost = pathCosts[0] + connection(leftIds[0]);
  for (size_t k = 1; k < pathCosts.size(); ++k) {
    const int64_t sum = pathCosts[k] + connection(leftIds[k]);
    if (sum < bestCost) {
      best = k;
      bestCost = sum;
    }
  }
  *cost = bestCost;
  return best;
}

}  // namespace

Analyzer::Analyzer() = default;
Analyzer::~Analyzer() = default;

LatticeNode* Analyzer::Analyze(const char16_t* text, size_t length) {
  nodes_.Clear();
  endLists_.assign(length + 1, nullptr);

  CategoryRuns runs(text, length);
  LatticeNode* first = nodes_.NewNode();
  first->endNext = nullptr;
  endLists_[0] = first;
  for (size_t j = 0; j < length; ++j) {
    if (endLists_[j] == nullptr) continue;  // no path reaches j
    if (!ConnectNodes(j, CollectCandidates(&runs, j))) return nullptr;
  }

  // The sentence end follows the last position that a path reaches: the end
  // of the text unless some stretch has no candidate.
  LatticeNode* last = nodes_.NewNode();
  size_t reached = length;
  while (endLists_[reached] == nullptr) --reached;
  if (!ConnectNodes(reached, last)) return nullptr;

  for (LatticeNode* node = last; node->prev != nullptr; node = node->prev)
    node->prev->next = node;
  return first;
}

void Analyzer::Reset() { nodes_.Clear(); }

LatticeNode* Analyzer::CollectCandidates(CategoryRuns* text, size_t position) {
  if (!LookupWords(systemLexicon, userLexicon, text->text(), text->length(),
                   position, &matches_))
    return nullptr;
  LatticeNode* list = nullptr;
  size_t longest = 0;
  for (const WordMatch& match : matches_) {
    // A node cannot cover a longer key; only a damaged lexicon holds one.
    if (match.length > kMaxNodeLength) continue;
    longest = std::max<size_t>(longest, match.length);
    if (CoveredByEarlier(list, static_cast<uint16_t>(match.length), match.record)) continue;
    LatticeNode* node = nodes_.NewNode();
    node->start = static_cast<uint32_t>(position);
    node->length = static_cast<uint16_t>(match.length);
    node->token = match.record;
    node->beginNext = list;
    list = node;
  }
  return AddUnknownCandidates(unknownWords, &nodes_, text, position, list,
                              longest);
}

bool Analyzer::ConnectNodes(size_t position, LatticeNode* list) {
  if (list == nullptr) return true;
  // The predecessors in end-list order, with their left ids and path costs
  // side by side, since every candidate scans them all. Candidates cover at
  // least one code unit (only the sentence end, which comes alone, covers
  // none), so none of them joins this end list while it is scanned.
  predecessors_.clear();
  leftIds_.clear();
  pathCosts_.clear();
  bool leftsInMatrix = true;
  for (LatticeNode* before = endLists_[position]; before != nullptr; before = before->endNext) {
    const uint16_t left = TokenRecord(before->token).posId();
    leftsInMatrix = leftsInMatrix && left < matrix.columns;
    predecessors_.push_back(before);
    leftIds_.push_back(left);
    pathCosts_.push_back(before->pathCost);
  }
  if (predecessors_.empty()) return false;

  for (LatticeNode* node = list; node != nullptr;) {
    // Filing the node among those that end where it ends takes its link.
    LatticeNode* const following = node->beginNext;
    const TokenRecord token(node->token);
    const uint16_t right = token.posId();
    // The first predecessor with the lowest path cost plus connection cost;
    // the node's own word cost is the same for all of them. Path costs are
    // summed in 64 bits: a long text can take them beyond the 32-bit range,
    // and they never come near the 64-bit one.
    size_t best;
    int64_t bestCost;
    if (leftsInMatrix && right < matrix.rows) {
      const uint8_t* row = matrix.Row(right);
      best = Cheapest(pathCosts_, leftIds_,
                      [row](uint16_t left) { return ConnectionMatrix::RowCost(row, left); },
                      &bestCost);
    } else {
      best = Cheapest(pathCosts_, leftIds_,
                      [this, right](uint16_t left) { return matrix.ConnectionCost(left, right); },
                      &bestCost);
    }
    node->prev = predecessors_[best];
    node->next = nullptr;
    node->pathCost = bestCost + token.wordCost();
    LatticeNode*& ending = endLists_[position + node->length];
    node->endNext = ending;
    ending = node;
    node = following;
  }
  return true;
}

}  // namespace yomiran
