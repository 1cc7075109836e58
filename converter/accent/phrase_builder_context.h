// What the steps of the accent phrase builder read besides the records:
// fixed for an instance.
#ifndef YOMIRAN_CONVERTER_ACCENT_PHRASE_BUILDER_CONTEXT_H_
#define YOMIRAN_CONVERTER_ACCENT_PHRASE_BUILDER_CONTEXT_H_

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_scorer.h"
#include "dictionary/lexicon.h"
#include "dictionary/pos_class.h"
#include "dictionary/pos_table.h"
#include "dictionary/token_record.h"

namespace yomiran {

// The reading lexicon's query agent is the only part a build changes, so
// one context serves one conversion at a time.
struct PhraseBuilderContext {
  Lexicon readingLexicon;
  PosTable posTable;
  // The model that decides the accent phrase boundaries, empty when the
  // dictionary carries none (the boundary rules then decide alone), with
  // its weights laid out for the junctions' lookups.
  PhraseScorer phraseScorer;

  // The part-of-speech class of a record's token, or kNoPosClass.
  PosClass ClassOf(const AccentPhraseRecord& record) const {
    return posTable.ClassOf(TokenRecord(record.node->token).posId());
  }
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PHRASE_BUILDER_CONTEXT_H_
