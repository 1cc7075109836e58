#include "converter/core/word_texts.h"

#include "base/utf8.h"
#include "converter/analysis/char_category.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"
#include "notation/mora_spelling.h"

namespace yomiran {
namespace {

bool IsHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }
bool IsKatakana(char16_t c) { return (c >= u'ァ' && c <= u'ヺ') || c == u'ー'; }

bool HoldsKanji(std::u16string_view key) {
  for (char16_t c : key)
    if ((CharCategories(c) & (kKanjiCategory | kKanjiNumeralCategory)) != 0) return true;
  return false;
}

// The vowel a dictionary writes for a long-vowel mark after vowel.
char16_t LongVowelKana(uint8_t vowel) {
  switch (vowel) {
    case kMoraA: return u'ア';
    case kMoraI:
    case kMoraE: return u'イ';
    case kMoraU:
    case kMoraO: return u'ウ';
    default: return u'ー';
  }
}

// Whether p lies in the token area of lexicon.
bool InTokenArea(const Lexicon* lexicon, const uint8_t* p) {
  if (lexicon == nullptr || lexicon->tokenArea == nullptr) return false;
  const auto at = reinterpret_cast<uintptr_t>(p);
  const auto begin = reinterpret_cast<uintptr_t>(lexicon->tokenArea);
  return at >= begin && at - begin < lexicon->tokenAreaSize;
}

}  // namespace

std::string DerivedBaseForm(std::u16string_view key, const BaseFormRule& rule) {
  std::string out;
  if (rule.cut > key.size()) return out;
  AppendUtf8FromUtf16(key.data(), key.size() - rule.cut, &out);
  out += rule.append;
  return out;
}

std::string DerivedReading(std::u16string_view key, const uint8_t* codes, size_t count) {
  std::u16string kana;
  bool allKana = !key.empty();
  for (char16_t c : key) allKana = allKana && (IsHiragana(c) || IsKatakana(c));
  if (allKana) {
    for (char16_t c : key) kana.push_back(IsHiragana(c) ? static_cast<char16_t>(c + 0x60) : c);
  } else {
    const bool kanji = HoldsKanji(key);
    uint8_t before = 0;
    for (size_t i = 0; i < count; ++i) {
      const uint8_t code = UndevoicedCode(codes[i]);
      if (code < kFirstMoraCode || code > kLongVowelCode) continue;
      if (code == kLongVowelCode && kanji) {
        kana.push_back(LongVowelKana(MoraVowel(before)));
      } else {
        kana += MoraSpelling(code, false);
      }
      before = code;
    }
  }
  std::string out;
  AppendUtf8FromUtf16(kana.data(), kana.size(), &out);
  return out;
}

WordTexts DescribeWordTexts(const WordTextSources& sources, const uint8_t* token,
                            std::u16string_view key) {
  WordTexts texts;
  const TokenRecord record(token);
  if (InTokenArea(sources.system, token)) {
    const WordTextTable* table = sources.table;
    uint32_t number;
    if (table == nullptr ||
        !table->RecordAt(sources.system->tokenArea,
                         static_cast<size_t>(token - sources.system->tokenArea), &number))
      return texts;
    std::string_view stored;
    texts.baseForm = table->Stored(number, WordTextField::kBaseForm, &stored)
                         ? std::string(stored)
                         : DerivedBaseForm(key, table->BaseFormRuleOf(record.posId()));
    texts.reading = table->Stored(number, WordTextField::kReading, &stored)
                        ? std::string(stored)
                        : DerivedReading(key, record.moraCodes(), record.moraCount());
    texts.chainRule = table->ChainRule(number);
  } else if (InTokenArea(sources.user, token)) {
    AppendUtf8FromUtf16(key.data(), key.size(), &texts.baseForm);
    texts.reading = DerivedReading(key, record.moraCodes(), record.moraCount());
  }
  return texts;
}

}  // namespace yomiran
