#include "converter/numbers/number_nan.h"

#include <string>
#include <string_view>

#include "converter/accent/mora_classes.h"
#include "notation/mora_code_table.h"
#include "notation/number_tables.h"

namespace yomiran {
namespace {

// The numerals 百 and 千, whose first mora changes after ン although they
// are number words rather than counters.
struct VoicedAfterNan {
  std::u16string_view surface;
  AfterNasal afterNasal;
};
constexpr VoicedAfterNan kVoicedAfterNan[] = {{u"百", AfterNasal::kVoice},
                                              {u"千", AfterNasal::kVoice}};

// How the counter with this reading, written surface, changes after ン: the
// counter classes of the number reader, by the reading without its accent
// and the word where the classes tell words of one reading apart (階, 回).
AfterNasal AfterNasalOf(const std::u16string& reading, std::u16string_view surface) {
  for (const CounterClass& entry : kCounterClasses) {
    if (entry.counter == reading && (entry.word.empty() || entry.word == surface))
      return entry.afterNasal;
  }
  return AfterNasal::kKeep;
}

std::u16string Reading(const AccentPhraseRecord& record) {
  std::u16string text;
  for (uint8_t code : record.moraCodes) text += MoraText(UndevoicedCode(code));
  return text;
}

// The code of the mora written text, or 0.
uint8_t CodeOfMora(std::u16string_view text) {
  for (int code = kFirstMoraCode; code < kFirstDevoicedCode; ++code) {
    if (MoraText(static_cast<uint8_t>(code)) == text) return static_cast<uint8_t>(code);
  }
  return 0;
}

bool IsNan(const NumberWords& words, size_t k) {
  const AccentPhraseRecord& record = words.record(k);
  return words.Surface(k) == u"何" && record.moraCount() == 2 &&
         MoraText(record.moraCodes[0]) == u"ナ" && record.moraCodes[1] == kMoraN;
}

}  // namespace

void SoundCountersAfterNan(NumberWords* words) {
  for (size_t k = 0; k + 1 < words->size(); ++k) {
    if (!IsNan(*words, k) || words->record(k).separator >= kSeparatorComma) continue;
    AccentPhraseRecord& next = words->record(k + 1);
    if (next.moraCount() == 0) continue;
    AfterNasal afterNasal = AfterNasal::kKeep;
    bool found = false;
    for (const VoicedAfterNan& entry : kVoicedAfterNan) {
      if (words->Surface(k + 1) == entry.surface) {
        afterNasal = entry.afterNasal;
        found = true;
      }
    }
    if (!found) {
      if (!words->IsCounter(k + 1)) continue;
      afterNasal = AfterNasalOf(Reading(next), words->Surface(k + 1));
    }
    if (afterNasal == AfterNasal::kKeep) continue;
    std::u16string first(MoraText(UndevoicedCode(next.moraCodes[0])));
    for (const OnsetKana& onset : kOnsetKana) {
      if (first.empty() || onset.kana != first[0]) continue;
      const char16_t changed = afterNasal == AfterNasal::kVoice ? onset.voiced : onset.halfVoiced;
      if (changed == 0) break;
      first[0] = changed;
      const uint8_t code = CodeOfMora(first);
      if (code != 0) next.moraCodes[0] = code;
      break;
    }
  }
}

}  // namespace yomiran
