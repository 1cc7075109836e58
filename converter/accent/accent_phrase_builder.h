// Turns the word chain of one analysis into accent phrase records.
#ifndef YOMIRAN_CONVERTER_ACCENT_ACCENT_PHRASE_BUILDER_H_
#define YOMIRAN_CONVERTER_ACCENT_ACCENT_PHRASE_BUILDER_H_

#include <memory>
#include <string>
#include <vector>

#include "converter/accent/accent_phrase_record.h"
#include "converter/analysis/connection_matrix.h"
#include "converter/analysis/lattice_node.h"
#include "converter/analysis/pos_table.h"
#include "converter/core/lexicon.h"

namespace yomiran {

// What the builder reads besides the words: fixed for an instance.
struct PhraseBuilderContext {
  ConnectionMatrix matrix;
  Lexicon readingLexicon;
  PosTable posTable;

  // The part-of-speech class of a record's token, or kNoPosClass.
  int PosClass(const AccentPhraseRecord& record) const;
};

// Fills records (empty on entry) in text order from the chain that starts at
// firstNode; normalizedText is the text the analysis ran on.
void BuildAccentPhrases(PhraseBuilderContext& context, const LatticeNode* firstNode,
                        const std::u16string& normalizedText,
                        AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_ACCENT_PHRASE_BUILDER_H_
