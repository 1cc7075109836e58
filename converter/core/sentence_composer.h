// Puts the accent phrase records of a conversion together as its sentence:
// the phrases of morae and numbers, and on request the words, that every
// output is rendered from.
#ifndef YOMIRAN_CONVERTER_CORE_SENTENCE_COMPOSER_H_
#define YOMIRAN_CONVERTER_CORE_SENTENCE_COMPOSER_H_

#include "converter/accent/accent_phrase_record.h"
#include "converter/analysis/lattice_node.h"
#include "converter/core/word_texts.h"
#include "dictionary/word_feature_table.h"
#include "notation/phonetic_sentence.h"
#include "notation/phonetic_sentence_builder.h"

namespace yomiran {

// What the words are made from: the chain of the analysis the records were
// made from, the text it analysed (which the nodes index), the
// dictionary's part-of-speech names and where the words' base forms,
// readings and chain rules come from. offset is where the analysed text (a
// stretch of a long text) begins in the whole text the words' spans index.
struct WordSource {
  const LatticeNode* firstNode = nullptr;
  std::u16string_view text;
  const WordFeatureTable* features = nullptr;
  WordTextSources texts;
  uint32_t offset = 0;
};

// Fills *sentence (reusing its phrases) from records (text order), piece by
// piece as the phonetic string writes them: each record's number or its
// mora codes (a symbol code as the mark its text is, codes without text as
// nothing), the nucleus of each accent phrase after its accented mora
// (none when the accent falls on a code that is no mora: a silent code, a
// symbol, a code above 169) or after a number that carries it, and the
// mark of each record's separator. A nucleus that would be a phrase's
// second, and the separator kSeparatorSemicolon, which no phrase mark
// stands for, are left out.
//
// With words, the sentence's words are made too, one per word of the
// chain, with spans in the text the analysis read: a record's word; the
// words of a number run as one number word; punctuation that left no
// record as a symbol word; another word without a record (its reading
// went to the word before) joined to the word before; and a pause word
// after each record followed by an inserted pause. Without words the
// sentence's words are emptied.
void ComposeSentence(const AccentPhraseRecords& records, const WordSource* words,
                     PhoneticSentence* sentence);

// The same for records that are one stretch of a longer text: their pieces
// go to builder (over sentence) after those of the stretches before them,
// and with words their words after those words.
void AddToSentence(const AccentPhraseRecords& records, const WordSource* words,
                   PhoneticSentenceBuilder* builder, PhoneticSentence* sentence);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_SENTENCE_COMPOSER_H_
