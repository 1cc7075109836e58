// The records as the number conversion sees them: each word's class and the
// number character it begins with.
#ifndef YOMIRAN_CONVERTER_NUMBERS_NUMBER_WORDS_H_
#define YOMIRAN_CONVERTER_NUMBERS_NUMBER_WORDS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"
#include "converter/numbers/number_char_table.h"
#include "converter/written_forms/spoken_text.h"
#include "dictionary/pos_class.h"

namespace yomiran {

// Borrows the context, the normalized text and the records for one
// conversion; changes to the records go straight to the list.
class NumberWords {
 public:
  NumberWords(const PhraseBuilderContext& context, const std::u16string& normalizedText,
              const std::vector<TextSpan>& digitStrings, AccentPhraseRecords* records)
      : context_(context), text_(normalizedText), digitStrings_(digitStrings),
        records_(*records) {}

  size_t size() const { return records_.size(); }
  AccentPhraseRecord& record(size_t k) { return *records_[k]; }
  const AccentPhraseRecord& record(size_t k) const { return *records_[k]; }

  bool IsNumber(size_t k) const { return context_.ClassOf(record(k)) == kNumberClass; }
  // A counter word, or a unit beyond 兆 after a number, which counts the
  // number before it as a counter does (LargeUnitReading).
  bool IsCounter(size_t k) const {
    return context_.ClassOf(record(k)) == kCounterClass || !LargeUnitReading(k).empty();
  }

  // The counter reading of word k when it is 京 (10^16) or 垓 (10^20)
  // right after a number word: the tags stay below 10^16, and １京２３４５兆
  // is read as １ with the counter ケイ, then ２３４５兆. Empty otherwise.
  std::u16string_view LargeUnitReading(size_t k) const {
    if (k == 0 || !IsNumber(k - 1)) return {};
    const std::u16string_view surface = Surface(k);
    if (surface == u"京") return u"ケ'イ";
    if (surface == u"垓") return u"ガ'イ";
    return {};
  }

  // The normalized text that word k covers.
  std::u16string_view Surface(size_t k) const {
    const LatticeNode& node = *record(k).node;
    return node.start < text_.size()
               ? std::u16string_view(text_).substr(node.start, node.length)
               : std::u16string_view();
  }

  // Whether word k starts where word k - 1 ends: nothing the analysis
  // dropped (a bracket, a quotation mark) stands between them.
  bool FollowsDirectly(size_t k) const {
    const LatticeNode& before = *record(k - 1).node;
    return record(k).node->start == before.start + before.length;
  }

  // Whether word k begins a digit string: a code read digit by digit.
  bool BeginsDigitString(size_t k) const {
    return yomiran::BeginsDigitString(digitStrings_, record(k).node->start);
  }

  // The table entry of the character of word k, or null. A number word of
  // several code units (an unknown word made of a run of digits that no
  // lexicon split) has no single character: it joins no run and keeps its
  // reading, since a tag would keep only one of its digits.
  const NumberChar* Char(size_t k) const {
    const LatticeNode& node = *record(k).node;
    return node.length == 1 && node.start < text_.size() ? FindNumberChar(text_[node.start])
                                                          : nullptr;
  }

 private:
  const PhraseBuilderContext& context_;
  const std::u16string& text_;
  const std::vector<TextSpan>& digitStrings_;
  AccentPhraseRecords& records_;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_NUMBERS_NUMBER_WORDS_H_
