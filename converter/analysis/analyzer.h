// Word analysis: the lattice of lexicon and unknown-word candidates and the
// cheapest path through it.
//
// Analyze walks the text from the left. At every position that some path
// reaches, the lexicons and the unknown-word model propose the words that
// start there, and each is connected to the predecessor that ends there with
// the lowest path cost (its word cost plus the connection cost plus the
// predecessor's path cost). A back-trace from the sentence-end node gives the
// word chain.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_ANALYZER_H_
#define YOMIRAN_CONVERTER_ANALYSIS_ANALYZER_H_

#include <cstddef>
#include <vector>

#include "converter/analysis/category_runs.h"
#include "converter/analysis/lattice_node.h"
#include "converter/analysis/node_pool.h"
#include "converter/analysis/predecessors.h"
#include "dictionary/connection_matrix.h"
#include "dictionary/lexicon.h"
#include "dictionary/unknown_word_table.h"

namespace yomiran {

// One per converter instance; runs one analysis at a time. The lexicons, the
// matrix and the unknown-word table are views into the dictionary images,
// filled at creation and only read here.
class Analyzer {
 public:
  Analyzer();
  ~Analyzer();
  Analyzer(const Analyzer&) = delete;
  Analyzer& operator=(const Analyzer&) = delete;

  // Segments text (length code units) and returns the sentence-start node of
  // the best path, whose next links lead to the sentence-end node; null when
  // no path exists. Where some stretch of the text has no candidate, the
  // path ends at the last position that any path reaches. The nodes stay
  // valid until the next Analyze or Reset; after a failure they stay in the
  // pool until then. Throws marisa::Exception when the trie library fails.
  LatticeNode* Analyze(const char16_t* text, size_t length);

  // Takes back every node of the last analysis at once.
  void Reset();

  // Takes back every node and frees the lattice storage that Reset keeps
  // for the next analysis, which then makes it anew.
  void ReleaseLattice();

  Lexicon systemLexicon;
  Lexicon userLexicon;  // its tokenArea stays null without a user dictionary
  ConnectionMatrix matrix;
  UnknownWordTable unknownWords;

  // The steps of Analyze, public for tests.

  // The candidates that start at position of text, front to back: unknown
  // words (last made first), then user words, then system words (longest
  // key and last record first). Empty when the lexicon lookup there is
  // abandoned. No node is made where an earlier candidate covers it
  // (CoveredByEarlier): such a node could never be chosen. A run of Latin
  // letters is one word: no word of a single letter is taken from it.
  LatticeNode* CollectCandidates(CategoryRuns* text, size_t position);

  // Connects every node of list (along beginNext) to its cheapest
  // predecessor among the nodes that end at position, and files it among
  // the nodes that end where it ends. Among equally cheap predecessors the
  // first in end-list order wins. False when a node finds no predecessor.
  bool ConnectNodes(size_t position, LatticeNode* list);

  // The nodes of the last analysis that end at position, along endNext:
  // the latest start first, nodes of one start in the order they were made.
  const LatticeNode* EndList(size_t position) const { return endLists_[position]; }

  // The number of nodes the last analysis made.
  size_t NodeCount() const { return nodes_.size(); }

  // The bytes the lattice storage holds: node blocks and per-position lists,
  // kept from one analysis to the next.
  size_t LatticeBytes() const {
    return nodes_.capacityBytes() + endLists_.capacity() * sizeof(LatticeNode*);
  }

 private:
  NodePool nodes_;
  // Heads of the lists of nodes that end at each text position, kept
  // between analyses.
  std::vector<LatticeNode*> endLists_;
  // The nodes that end at the position being connected, in end-list order.
  Predecessors predecessors_;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_ANALYZER_H_
