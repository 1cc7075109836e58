#include "converter/core/sentence_composer.h"

#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// The phrase mark a separator writes, or 0.
char16_t SeparatorMark(uint16_t separator) {
  switch (separator) {
    case kSeparatorWeak: return u'+';
    case kSeparatorPhrase: return u'/';
    case kSeparatorComma: return u'、';
    case kSeparatorPause: return u',';
    case kSeparatorPeriod: return u'。';
    case kSeparatorQuestion: return u'？';
    default: return 0;
  }
}

void AddCodes(const AccentPhraseRecord& record, int64_t remaining,
              PhoneticSentenceBuilder* builder) {
  const int32_t count = record.moraCount();
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t code = record.moraCodes[i];
    if (code >= kFirstMoraCode && code <= kLastMoraCode) {
      builder->AddMora(UndevoicedCode(code), code >= kFirstDevoicedCode);
      if (i == remaining - 1) builder->AddAccent();
    } else {
      const std::u16string_view text = MoraText(code);
      if (!text.empty()) builder->AddMark(text[0]);
    }
  }
}

}  // namespace

void ComposeSentence(const AccentPhraseRecords& records, PhoneticSentence* sentence) {
  PhoneticSentenceBuilder builder(sentence);
  AddToSentence(records, &builder);
  builder.Finish();
}

void AddToSentence(const AccentPhraseRecords& records, PhoneticSentenceBuilder* builder) {
  // The accent counts down over the morae of a phrase; a record after
  // separator 0 continues the phrase of the record before it.
  int64_t remaining = 0;
  uint16_t previousSeparator = kSeparatorPeriod;
  for (const std::unique_ptr<AccentPhraseRecord>& record : records) {
    if (previousSeparator != kSeparatorNone) remaining = record->accent;
    if (record->hasNumber) {
      builder->AddNumber(NumberTag(record->number));
      if (record->numberAccented) builder->AddAccent();
    } else {
      AddCodes(*record, remaining, builder);
    }
    if (const char16_t mark = SeparatorMark(record->separator)) builder->AddMark(mark);
    remaining -= record->moraCount();
    previousSeparator = record->separator;
  }
}

}  // namespace yomiran
