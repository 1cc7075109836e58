#include "converter/accent/devoicing.h"

#include "converter/accent/mora_classes.h"

namespace yomiran {
namespace {

void Devoice(uint8_t* code) {
  if (const uint8_t devoiced = DevoicedCode(*code)) *code = devoiced;
}

}  // namespace

void DevoiceVowels(AccentPhraseRecords* records) {
  // A devoiceable mora waits as the candidate until the next mora shows
  // whether it begins voiceless; either way that next mora is not a
  // candidate itself, so two neighbours are never both devoiced.
  uint8_t* candidate = nullptr;
  int position = 0;  // of the current mora in its accent phrase, 1-based
  int accent = 0;    // of the current accent phrase
  uint16_t previousSeparator = kSeparatorPeriod;
  for (const std::unique_ptr<AccentPhraseRecord>& record : *records) {
    if (previousSeparator != kSeparatorNone) {
      position = 0;
      accent = record->accent;
    }
    std::vector<uint8_t>& codes = record->moraCodes;
    for (uint8_t& code : codes) {
      ++position;
      if (candidate != nullptr) {
        if (HasVoicelessOnset(code)) Devoice(candidate);
        candidate = nullptr;
      } else if (position != accent && DevoicedCode(code) != 0) {
        candidate = &code;
      }
    }
    if (record->separator >= kSeparatorComma) {
      const size_t n = codes.size();
      if (n >= 1 && DevoicedCode(codes[n - 1]) != 0) {
        Devoice(&codes[n - 1]);
        if (n >= 2 && codes[n - 2] >= kFirstDevoicedCode)
          codes[n - 2] = UndevoicedCode(codes[n - 2]);
      }
      candidate = nullptr;
    }
    previousSeparator = record->separator;
  }
}

}  // namespace yomiran
