// The unknown-word model: candidate words that no lexicon holds, made from
// the entries of the unknown-word table for runs of one character category,
// single characters and character pairs.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_UNKNOWN_WORDS_H_
#define YOMIRAN_CONVERTER_ANALYSIS_UNKNOWN_WORDS_H_

#include <cstddef>
#include <cstdint>

#include "converter/analysis/category_runs.h"
#include "converter/analysis/lattice_node.h"
#include "converter/analysis/node_pool.h"
#include "dictionary/unknown_word_table.h"

namespace yomiran {

// The longest stretch one node can cover; a category run is cut there.
constexpr size_t kMaxNodeLength = UINT16_MAX;

// For each entry of table, in table order, whose category mask shares a bit
// with mask and that no node of list covers (CoveredByEarlier): takes a node
// from pool with start, length and the entry's token record and pushes it at
// the front of list. Returns the new head.
LatticeNode* AddUnknownWords(const UnknownWordTable& table, NodePool* pool,
                             uint16_t mask, uint32_t start, uint16_t length,
                             LatticeNode* list);

// Adds the unknown words for the character at position of the text of runs
// to list, the lexicon candidates found there, the longest of them
// longestLexiconLength code units long (0 for none). Returns the new head.
// In order: nothing when a lexicon word starts at a space, or one of two or
// more characters at a kanji; the category run (cut at kMaxNodeLength); for
// kana and kanji the single character and the pair; and, when the list is
// still empty, the single character (one of no category as a symbol, so
// that the path does not end before it). Words that an earlier candidate covers
// are left out (AddUnknownWords): a run of one or two characters covers the
// single character or the pair.
LatticeNode* AddUnknownCandidates(const UnknownWordTable& table, NodePool* pool,
                                  CategoryRuns* runs, size_t position,
                                  LatticeNode* list, size_t longestLexiconLength);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_UNKNOWN_WORDS_H_
