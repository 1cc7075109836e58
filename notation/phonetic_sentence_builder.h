// Puts a PhoneticSentence together from the pieces of the phonetic string
// in text order: morae, number tags, accent marks and phrase marks. The
// phonetic reader feeds it what it reads; the converter feeds it its
// words, so that the sentence it makes is the one its string reads as.
//
// A phrase is open (takes items) from its first item or its boundary mark
// until a boundary or pause mark closes it; a boundary right after a pause
// opens the next phrase, and a boundary at the very start closes an empty
// first phrase.
//
// One builder fills one sentence, on one thread; Finish ends the work.
#ifndef YOMIRAN_NOTATION_PHONETIC_SENTENCE_BUILDER_H_
#define YOMIRAN_NOTATION_PHONETIC_SENTENCE_BUILDER_H_

#include <cstddef>
#include <cstdint>

#include "notation/phonetic_sentence.h"

namespace yomiran {

enum class AccentMarkResult {
  kPlaced,
  kNoItem,      // no mora or number tag right before the mark
  kSecondMark,  // the phrase has its mark already
};

class PhoneticSentenceBuilder {
 public:
  // Starts *sentence afresh. Its phrases are reused, with their buffers,
  // and Finish drops those left over.
  explicit PhoneticSentenceBuilder(PhoneticSentence* sentence);

  // A mora: code 10-152, devoiced for its devoiced form.
  void AddMora(uint8_t code, bool devoiced);
  // A number tag, moved into the current phrase's numbers.
  void AddNumber(NumberTag&& tag);
  // The nucleus after the item just added.
  AccentMarkResult AddAccent();
  void AddBoundary(PhraseBoundary boundary);
  void AddPause(PhrasePause pause);
  // The boundary or pause that c marks; false, changing nothing, when c is
  // no phrase mark.
  bool AddMark(char16_t c);

  // The index of the phrase the next item goes into: the open phrase, or
  // the one the next item would open.
  int32_t NextItemPhrase() const {
    return static_cast<int32_t>(open_ ? used_ - 1 : used_);
  }

  // Drops the first count phrases of the sentence, which must be closed
  // (count at most NextItemPhrase()): the finished part of a long text,
  // once rendered. The phrases after them move to the front.
  void DropPhrases(size_t count);

  // Drops the phrases of the sentence's last use that this one did not
  // reach. Call once, after the last piece.
  void Finish();

 private:
  PhoneticPhrase& OpenPhrase(PhraseBoundary boundary);
  PhoneticPhrase& CurrentPhrase();
  void AddItem(const PhraseItem& item);

  PhoneticSentence* sentence_;
  size_t used_ = 0;          // phrases of this sentence so far
  bool open_ = false;        // the last phrase takes the next item
  bool afterPause_ = false;  // a pause or sentence mark closed the last phrase
  bool afterItem_ = false;   // the last piece was a mora or a number tag
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHONETIC_SENTENCE_BUILDER_H_
