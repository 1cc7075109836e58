/*
 * Assembles phrases in place from pieces given in text order, with three flags telling what came
 * last. Items and pauses go to the open phrase, or open one if there is none; a boundary opens a
 * new one. The first used_ entries belong to this sentence, and those beyond are leftovers kept
 * for their buffers until Finish trims them.
 */
#include "notation/phonetic_sentence_builder.h"

#include <utility>

#include "notation/phrase_marks.h"

namespace yomiran {

PhoneticSentenceBuilder::PhoneticSentenceBuilder(PhoneticSentence* sentence)
    : sentence_(sentence) {}

PhoneticPhrase& PhoneticSentenceBuilder::OpenPhrase(PhraseBoundary boundary) {
  std::vector<PhoneticPhrase>& phrases = sentence_->phrases;
  if (used_ == phrases.size()) phrases.emplace_back();
  PhoneticPhrase& phrase = phrases[used_++];
  // The fields are reset one by one because clear() keeps the vectors' capacity for reuse.
  phrase.boundary = boundary;
  phrase.items.clear();
  phrase.accent = 0;
  phrase.pause = PhrasePause::kNone;
  phrase.numbers.clear();
  open_ = true;
  afterPause_ = false;
  return phrase;
}

PhoneticPhrase& PhoneticSentenceBuilder::CurrentPhrase() {
  return open_ ? sentence_->phrases[used_ - 1] : OpenPhrase(PhraseBoundary::kNone);
}

void PhoneticSentenceBuilder::AddItem(const PhraseItem& item) {
  CurrentPhrase().items.push_back(item);
  afterItem_ = true;
}

void PhoneticSentenceBuilder::AddMora(uint8_t code, bool devoiced) {
  PhraseItem item;
  item.code = code;
  item.devoiced = devoiced;
  AddItem(item);
}

void PhoneticSentenceBuilder::AddNumber(NumberTag&& tag) {
  PhoneticPhrase& phrase = CurrentPhrase();
  PhraseItem item;
  item.number = static_cast<int32_t>(phrase.numbers.size());
  phrase.numbers.push_back(std::move(tag));
  AddItem(item);
}

AccentMarkResult PhoneticSentenceBuilder::AddAccent() {
  if (!afterItem_) return AccentMarkResult::kNoItem;
  PhoneticPhrase& phrase = sentence_->phrases[used_ - 1];
  if (phrase.accent != 0) return AccentMarkResult::kSecondMark;
  phrase.accent = static_cast<int32_t>(phrase.items.size());
  afterItem_ = false;
  return AccentMarkResult::kPlaced;
}

void PhoneticSentenceBuilder::AddBoundary(PhraseBoundary boundary) {
  // True only before the first piece: /ア gives an empty phrase and then one opened by kPhrase,
  // while 、/ア gets no extra phrase between pause and boundary.
  if (!open_ && !afterPause_) OpenPhrase(PhraseBoundary::kNone);
  OpenPhrase(boundary);
  afterItem_ = false;
}

void PhoneticSentenceBuilder::AddPause(PhrasePause pause) {
  // A pause with no open phrase gets an empty one to hold it, so 、、 makes two phrases.
  CurrentPhrase().pause = pause;
  open_ = false;
  afterPause_ = true;
  afterItem_ = false;
}

bool PhoneticSentenceBuilder::AddMark(char16_t c) {
  const PhraseMark* mark = FindPhraseMark(c);
  if (mark == nullptr) return false;
  if (mark->isBoundary) {
    AddBoundary(mark->boundary);
  } else {
    AddPause(mark->pause);
  }
  return true;
}

void PhoneticSentenceBuilder::DropPhrases(size_t count) {
  std::vector<PhoneticPhrase>& phrases = sentence_->phrases;
  phrases.erase(phrases.begin(), phrases.begin() + static_cast<std::ptrdiff_t>(count));
  // Keeps used_ - 1 on the same phrase after the shift; a count above used_ would wrap around.
  used_ -= count;
}

void PhoneticSentenceBuilder::Finish() { sentence_->phrases.resize(used_); }

}  // namespace yomiran
