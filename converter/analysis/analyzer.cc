#include "converter/analysis/analyzer.h"

#include <algorithm>
#include <cstdint>

#include "converter/analysis/unknown_words.h"
#include "converter/core/token_record.h"

namespace yomiran {

const uint8_t kBoundaryToken[7] = {0x00, 0x00, 0x00, 0x00, 0x60, 0x80, 0x80};

Analyzer::Analyzer() = default;
Analyzer::~Analyzer() = default;

LatticeNode* Analyzer::Analyze(const char16_t* text, size_t length) {
  nodes_.Clear();
  endLists_.assign(length + 1, nullptr);

  CategoryRuns runs(text, length);
  LatticeNode* first = nodes_.NewNode();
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
    LatticeNode* node = nodes_.NewNode();
    node->start = static_cast<uint32_t>(position);
    node->length = static_cast<uint16_t>(match.length);
    node->token = match.record;
    node->beginNext = list;
    list = node;
    longest = std::max<size_t>(longest, match.length);
  }
  return AddUnknownCandidates(unknownWords, &nodes_, text, position, list,
                              longest);
}

bool Analyzer::ConnectNodes(size_t position, LatticeNode* list) {
  for (LatticeNode* node = list; node != nullptr; node = node->beginNext) {
    const TokenRecord token(node->token);
    const uint16_t right = token.posId();
    // Path costs are summed in 64 bits: a long text can take them beyond
    // the 32-bit range, and they never come near the 64-bit one.
    LatticeNode* best = nullptr;
    int64_t bestCost = INT64_MAX;
    for (LatticeNode* before = endLists_[position]; before != nullptr;
         before = before->endNext) {
      const int64_t cost =
          before->pathCost + token.wordCost() +
          matrix.ConnectionCost(TokenRecord(before->token).posId(), right);
      if (cost < bestCost) {
        best = before;
        bestCost = cost;
      }
    }
    if (best == nullptr) return false;
    node->prev = best;
    node->next = nullptr;
    node->pathCost = bestCost;
    LatticeNode*& ending = endLists_[position + node->length];
    node->endNext = ending;
    ending = node;
  }
  return true;
}

}  // namespace yomiran
