#include "converter/core/phonetic_composer.h"

#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

std::u16string_view SeparatorMark(uint16_t separator) {
  switch (separator) {
    case kSeparatorWeak: return u"+";
    case kSeparatorPhrase: return u"/";
    case kSeparatorSemicolon: return u";";
    case kSeparatorComma: return u"、";
    case kSeparatorPause: return u",";
    case kSeparatorPeriod: return u"。";
    case kSeparatorQuestion: return u"？";
    default: return u"";
  }
}

}  // namespace

void ComposePhonetic(const AccentPhraseRecords& records,
                     std::u16string* result) {
  // The accent counts down over the morae of a phrase; a record after
  // separator 0 continues the phrase of the record before it.
  int64_t remaining = 0;
  uint16_t previousSeparator = kSeparatorPeriod;
  for (const std::unique_ptr<AccentPhraseRecord>& record : records) {
    if (previousSeparator != kSeparatorNone) remaining = record->accent;
    if (!record->verbatim.empty()) {
      result->append(record->verbatim);
    } else {
      const int32_t count = record->moraCount();
      for (int32_t i = 0; i < count; ++i) {
        const uint8_t code = record->moraCodes[i];
        result->append(MoraText(code));
        // The mark follows a mora; on a silent code or a symbol the phrase
        // is written without one.
        if (i == remaining - 1 && code >= kFirstMoraCode && code <= kLastMoraCode)
          result->push_back(u'\'');
      }
    }
    result->append(SeparatorMark(record->separator));
    remaining -= record->moraCount();
    previousSeparator = record->separator;
  }
}

}  // namespace yomiran
