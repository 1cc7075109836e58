// The sentence of one conversion: accent phrases of morae and numbers, the
// accent nucleus of each phrase, the boundary before it and the pause or
// sentence mark after it, and the words. The converter makes it and renders
// its phonetic string from it; the phonetic reader makes its phrases from a
// string.
//
// A plain value: copy it, keep it, share it between threads read-only.
#ifndef YOMIRAN_NOTATION_PHONETIC_SENTENCE_H_
#define YOMIRAN_NOTATION_PHONETIC_SENTENCE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "notation/number_tag.h"

namespace yomiran {

// The mark that opens an accent phrase.
enum class PhraseBoundary : uint8_t {
  kNone,   // the phrase starts the text or follows a pause or sentence mark
  kPhrase, // "/": a new accent phrase
  kWeak,   // "+": a new accent phrase closely bound to the one before
};

// The mark that closes an accent phrase, if any.
enum class PhrasePause : uint8_t {
  kNone,      // followed by a boundary mark, or the end of the text
  kComma,     // "、": a comma of the text
  kPause,     // ",": a pause the converter inserted into a long stretch
  kPeriod,    // "。": the end of a sentence
  kQuestion,  // "？": the end of a question
};

// One unit of an accent phrase: a mora or a number tag.
struct PhraseItem {
  // The mora code (10-152; a devoiced mora by the code of its voiced form),
  // or 0 for a number tag.
  uint8_t code = 0;
  // The mora is devoiced (written "_" and the mora, codes 153-169).
  bool devoiced = false;
  // For a number tag: its index in the phrase's numbers; -1 for a mora.
  int32_t number = -1;

  bool IsNumber() const { return number >= 0; }
};

struct PhoneticPhrase {
  PhraseBoundary boundary = PhraseBoundary::kNone;
  std::vector<PhraseItem> items;
  // The 1-based item after which the accent mark "'" stands (the nucleus:
  // the pitch falls after it), 0 when the phrase carries no mark (flat).
  int32_t accent = 0;
  PhrasePause pause = PhrasePause::kNone;
  // The attributes of the phrase's number tags, in text order.
  std::vector<NumberTag> numbers;
};

enum class WordKind : uint8_t {
  kWord,    // a word of the dictionary or an unknown word
  kNumber,  // a number with its counter word: one number of a phrase
  kSymbol,  // punctuation, a space or another symbol
  kPause,   // a pause the converter inserted: no text
};

// One word of the converted text, as the analysis found it. The words of a
// sentence tile the text: each starts where the one before it ends, the
// first at 0 and the last ending at the text's end (characters the analysis
// never saw, a dropped control character or emoji, go with the word before
// them, or the first word).
struct SentenceWord {
  WordKind kind = WordKind::kWord;
  // The span in the converted text, in UTF-16 code units.
  uint32_t start = 0;
  uint32_t length = 0;
  // The part of speech as the system dictionary names it, UTF-8
  // "pos,pos1,pos2,pos3,conjugation type,conjugation form" ("名詞,一般,*,*,
  // *,*"), or empty when the dictionary carries no names. It points into
  // the dictionary image, which outlives the sentence's converter.
  std::string_view features;
  // The word's base form ("行く" for 行き), its reading as the dictionary
  // writes it (katakana: ハ for the particle は, which is spoken ワ), both
  // UTF-8, and its accent-combination rule ("C1", "名詞%F1/動詞%F2@0"; it
  // points into the dictionary image). Empty where the dictionary gives
  // none: an unknown word or a number, or a dictionary that keeps no texts.
  std::string baseForm;
  std::string dictionaryReading;
  std::string_view chainRule;
  // The word's reading as spoken in the sentence: mora codes 10-169
  // (devoiced morae by their devoiced codes); empty for a number, whose
  // morae are its number's (phrases[phrase].numbers[number]).
  std::vector<uint8_t> moraCodes;
  // The word's own accent nucleus (1-based, 0 flat) and mora count, as the
  // dictionary gives them.
  int32_t accent = 0;
  int32_t moraCount = 0;
  // The phrase the word's first mora is in (the phrase open when it came,
  // for a word without morae), and for a number its index in that phrase's
  // numbers (-1 otherwise).
  int32_t phrase = 0;
  int32_t number = -1;
  // The word opens its accent phrase rather than joining the one before.
  bool opensPhrase = false;
};

// The phrases in text order. A phrase may be empty: the converter writes a
// space or a comma at either end of a text as a mark of its own (" テスト"
// gives "//テ'_スト。", "、テスト" gives "、/テ'_スト。"). The words are
// filled only when the converter is asked for them (the phonetic reader
// never fills them: a phonetic string has no words); hasWords says that it
// was, so that a text without words (an empty one, a lone emoji) is told
// from a string that has none to give.
struct PhoneticSentence {
  std::vector<PhoneticPhrase> phrases;
  std::vector<SentenceWord> words;
  bool hasWords = false;
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHONETIC_SENTENCE_H_
