// The words of a sentence as text: what the words and JSON forms write of
// each word. Thread-safe: the function keeps no state.
#ifndef YOMIRAN_NOTATION_SENTENCE_WORDS_H_
#define YOMIRAN_NOTATION_SENTENCE_WORDS_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "notation/phonetic_sentence.h"
#include "notation/spoken_phrases.h"

namespace yomiran {

// The mark a pron writes after each devoiced mora (as OpenJTalk's pron
// does, which the labels read).
constexpr std::string_view kDevoicedPronMark = "’";

struct WordText {
  const SentenceWord* word = nullptr;
  std::string surface;  // UTF-8, the converted text over the word's span
  // The span in characters (code points) and in UTF-8 bytes.
  size_t start = 0;
  size_t end = 0;
  size_t byteStart = 0;
  size_t byteEnd = 0;
  // pos, pos1, pos2, pos3, conjugation type, conjugation form; "*" where
  // the dictionary gives no name. They point into the word's features.
  std::array<std::string_view, 6> features;
  // The katakana of the word as spoken (a number's spoken morae), without
  // marks; pron the same with "’" after each devoiced mora, and ヲ where
  // the dictionary's reading has it (the particle を, read オ) and イ for
  // a ー after a mora in イ where the reading has イ (いい イイ). A symbol
  // reads as its surface, an inserted pause as "、".
  std::string reading;
  std::string pron;
  // The base form, the reading as the dictionary writes it and the
  // accent-combination rule, "*" where the word has none. They point into
  // the word.
  std::string_view baseForm;
  std::string_view dictionaryReading;
  std::string_view chainRule;
};

// Describes the words of one sentence one after another; input is the text
// converted, in valid UTF-8 (the spans index its UTF-16 units). The spans
// are counted in characters and bytes from where the word before ended, so
// that words in text order cost their own length (an earlier span is
// counted from the start again).
class WordDescriber {
 public:
  explicit WordDescriber(std::string_view input) : input_(input) {}

  // Fills *text (its strings replaced, their buffers kept) for word;
  // numberPhrase is the spoken phrase that holds the word's number (null
  // when the word is no number or its phrase is missing).
  void Describe(const SentenceWord& word, const SpokenPhrase* numberPhrase, WordText* text);

 private:
  // Where unit position lies (at most the input's end): its characters and
  // bytes before it, and whether it falls between the two units of a pair.
  struct Place {
    size_t chars = 0;
    size_t bytes = 0;
    bool insidePair = false;
  };
  Place PlaceOf(size_t position);
  void AppendSurface(const Place& start, const Place& end, std::string* out) const;

  std::string_view input_;
  // The last character boundary counted to: its unit, character and byte.
  size_t unit_ = 0;
  size_t chars_ = 0;
  size_t bytes_ = 0;
};

// The text as the converter read it, in valid UTF-8 for WordDescriber:
// input itself when it is valid, else its bytes decoded as the converter
// decodes them (into *decoded, which the result then views).
std::string_view DecodedText(std::string_view input, std::string* decoded);

// The texts of sentence.words; input is the text converted (UTF-16), which
// the spans index; phrases are sentence's phrases spoken (SpeakPhrases).
std::vector<WordText> DescribeWords(std::u16string_view input, const PhoneticSentence& sentence,
                                    const std::vector<SpokenPhrase>& phrases);

// The name of a word's kind: "word", "number", "symbol" or "pause".
const char* WordKindName(WordKind kind);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_SENTENCE_WORDS_H_
