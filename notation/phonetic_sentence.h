// The phonetic string of one conversion, read into its parts: accent
// phrases of morae and number tags, the accent nucleus of each phrase, the
// boundary before it and the pause or sentence mark after it.
//
// A plain value: copy it, keep it, share it between threads read-only.
#ifndef YOMIRAN_NOTATION_PHONETIC_SENTENCE_H_
#define YOMIRAN_NOTATION_PHONETIC_SENTENCE_H_

#include <cstdint>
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

// The phrases in text order. A phrase may be empty: the converter writes a
// space or a comma at either end of a text as a mark of its own (" テスト"
// gives "//テ'_スト。", "、テスト" gives "、/テ'_スト。").
struct PhoneticSentence {
  std::vector<PhoneticPhrase> phrases;
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHONETIC_SENTENCE_H_
