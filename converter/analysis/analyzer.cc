#include "converter/analysis/analyzer.h"

#include <algorithm>
#include <cstdint>

#include "base/inline_calls.h"
#include "converter/analysis/unknown_words.h"
#include "dictionary/token_record.h"

namespace yomiran {
namespace {

bool IsLatinLetter(char16_t c) {
  return (c >= u'\uFF21' && c <= u'\uFF3A') || (c >= u'\uFF41' && c <= u'\uFF5A');
}

// Whether the unknown-word table makes words of Latin letters: then the
// whole run of letters is a candidate from its first letter on.
bool MakesLetterWords(const UnknownWordTable& table) {
  const size_t bit = static_cast<size_t>(LowestBit(kLetterCategory));
  for (size_t word = 0; word < table.setWords; ++word) {
    if (table.entrySets[bit * table.setWords + word] != 0) return true;
  }
  return false;
}

// Drops from list the words of one letter taken out of a longer run of
// Latin letters: the letters of HTTPS are one word, never H and TTPS, and
// those of ATOZ never ATO and Z. The run itself is a candidate from its
// first letter on. Single letters stay where the run cannot be one word
// (longer than a node, or no unknown word of letters in the table).
LatticeNode* KeepLetterRunsWhole(const UnknownWordTable& table, const CategoryRuns& text,
                                 size_t position, LatticeNode* list) {
  const char16_t* units = text.text();
  if (!IsLatinLetter(units[position])) return list;
  const bool inRun = (position > 0 && IsLatinLetter(units[position - 1])) ||
                     (position + 1 < text.length() && IsLatinLetter(units[position + 1]));
  if (!inRun) return list;
  LatticeNode* kept = nullptr;
  LatticeNode** tail = &kept;
  for (LatticeNode* node = list; node != nullptr; node = node->beginNext) {
    if (node->length == 1) continue;
    *tail = node;
    tail = &node->beginNext;
  }
  *tail = nullptr;
  if (kept != nullptr) return kept;
  // Only single letters start here: the last letter of the run, after a
  // word that ended one letter before the run's end. No path goes on from
  // here if the whole run is a candidate.
  size_t runLength = 1;
  while (runLength < kMaxNodeLength && runLength <= position &&
         IsLatinLetter(units[position - runLength]))
    ++runLength;
  return runLength < kMaxNodeLength && MakesLetterWords(table) ? nullptr : list;
}

}  // namespace

const uint8_t kBoundaryToken[7] = {0x00, 0x00, 0x00, 0x00, 0x60, 0x80, 0x80};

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

void Analyzer::ReleaseLattice() {
  nodes_.FreeBlocks();
  std::vector<LatticeNode*>().swap(endLists_);
  predecessors_.Release();
}

// The lexicon walk's callbacks, the node pool and the covering checks are
// inlined into the one loop, which keeps the list and the pool in registers.
YOMIRAN_INLINE_CALLS
LatticeNode* Analyzer::CollectCandidates(CategoryRuns* text, size_t position) {
  LatticeNode* list = nullptr;
  size_t longest = 0;
  // The keys of one lexicon that start here are prefixes of one text, each
  // longer than the one before. While the lengths have not fallen, the
  // nodes of a match's length are the ones just made at the front of the
  // list; after the fall to the user lexicon's keys, the whole list is
  // looked at.
  bool lengthsGrow = true;
  const auto onWord = [&](uint32_t matchLength, const uint8_t* record) {
    // A node cannot cover a longer key; only a damaged lexicon holds one.
    if (matchLength > kMaxNodeLength) return;
    lengthsGrow = lengthsGrow && matchLength >= longest;
    longest = std::max<size_t>(longest, matchLength);
    const auto length = static_cast<uint16_t>(matchLength);
    if (lengthsGrow ? CoveredAtFront(list, length, record)
                    : CoveredByEarlier(list, length, record))
      return;
    list = nodes_.NewNode(static_cast<uint32_t>(position), length, record, list);
  };
  // An abandoned lookup leaves the nodes made so far unused in the pool.
  if (!ForEachWord(systemLexicon, userLexicon, text->text(), text->length(), position, onWord))
    return nullptr;
  list = AddUnknownCandidates(unknownWords, &nodes_, text, position, list, longest);
  return KeepLetterRunsWhole(unknownWords, *text, position, list);
}

// The fill and the search of the predecessors are inlined.
YOMIRAN_INLINE_CALLS
bool Analyzer::ConnectNodes(size_t position, LatticeNode* list) {
  if (list == nullptr) return true;
  // The predecessors in end-list order. Candidates cover at least one code
  // unit (only the sentence end, which comes alone, covers none), so none
  // of them joins this end list while it is scanned.
  predecessors_.Fill(endLists_[position], matrix);
  if (predecessors_.empty()) return false;

  for (LatticeNode* node = list; node != nullptr;) {
    // Filing the node among those that end where it ends takes its link.
    LatticeNode* const following = node->beginNext;
    const TokenRecord token(node->token);
    // The first predecessor with the lowest path cost plus connection cost;
    // the node's own word cost is the same for all of them. Path costs are
    // summed in 64 bits: a long text can take them beyond the 32-bit range,
    // and they never come near the 64-bit one.
    int64_t bestCost;
    node->prev = predecessors_.Cheapest(matrix, token.posId(), &bestCost);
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
