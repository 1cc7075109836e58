// Word analysis: the lattice of lexicon and unknown-word candidates and the
// cheapest path through it.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_ANALYZER_H_
#define YOMIRAN_CONVERTER_ANALYSIS_ANALYZER_H_

#include <cstddef>
#include <memory>
#include <vector>

#include "converter/analysis/connection_matrix.h"
#include "converter/analysis/lattice_node.h"
#include "converter/analysis/unknown_word_table.h"
#include "converter/core/lexicon.h"

namespace yomiran {

// One per converter instance; runs one analysis at a time.
class Analyzer {
 public:
  Analyzer();
  ~Analyzer();
  Analyzer(const Analyzer&) = delete;
  Analyzer& operator=(const Analyzer&) = delete;

  // Segments text (length code units) and returns the sentence-start node of
  // the best path, whose next links lead to the sentence-end node; null when
  // no path exists. The nodes stay valid until the next Analyze or Reset.
  // Throws marisa::Exception when the trie library fails.
  LatticeNode* Analyze(const char16_t* text, size_t length);

  // Frees every node of the last analysis.
  void Reset();

  Lexicon systemLexicon;
  Lexicon userLexicon;  // its tokenArea stays null without a user dictionary
  ConnectionMatrix matrix;
  UnknownWordTable unknownWords;

 private:
  LatticeNode* NewNode();

  std::vector<std::unique_ptr<LatticeNode>> nodePool_;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_ANALYZER_H_
