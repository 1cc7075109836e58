/*
 * Fills in a word's base form and dictionary reading, and its chain rule for system words. The
 * address of the token decides which lexicon it came from; texts stored for a system record win,
 * and what is not stored is derived from the key and the mora codes. A token in neither lexicon's
 * area leaves the word as it was.
 */
#include "converter/core/word_texts.h"

#include "base/piece_writer.h"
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

// The vowel a dictionary writes for a long-vowel mark after vowel (UTF-8).
std::string_view LongVowelKana(uint8_t vowel) {
  switch (vowel) {
    case kMoraA: return "ア";
    case kMoraI:
    case kMoraE: return "イ";
    case kMoraU:
    case kMoraO: return "ウ";
    default: return "ー";
  }
}

// A kana of the range U+3000-U+30FF: three bytes of UTF-8.
void PutKana(char16_t c, PieceWriter* writer) {
  // For example ア, U+30A2, becomes E3 82 A2.
  const char bytes[3] = {static_cast<char>(0xE0 | (c >> 12)),
                         static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (c & 0x3F))};
  writer->Put(std::string_view(bytes, 3));
}

// Whether p lies in the token area of lexicon.
bool InTokenArea(const Lexicon* lexicon, const uint8_t* p) {
  if (lexicon == nullptr || lexicon->tokenArea == nullptr) return false;
  // Compared as integers because ordering pointers into unrelated buffers is unspecified. Testing
  // at >= begin first keeps the subtraction from wrapping.
  const auto at = reinterpret_cast<uintptr_t>(p);
  const auto begin = reinterpret_cast<uintptr_t>(lexicon->tokenArea);
  return at >= begin && at - begin < lexicon->tokenAreaSize;
}

}  // namespace

void AppendDerivedBaseForm(std::u16string_view key, const BaseFormRule& rule, std::string* out) {
  // A rule that cuts more units than the key has adds nothing. With cut 1 and append く, the key 書き
  // gives 書く.
  if (rule.cut > key.size()) return;
  AppendUtf8FromUtf16(key.data(), key.size() - rule.cut, out);
  out->append(rule.append);
}

std::string DerivedBaseForm(std::u16string_view key, const BaseFormRule& rule) {
  std::string out;
  AppendDerivedBaseForm(key, rule, &out);
  return out;
}

void AppendDerivedReading(std::u16string_view key, const uint8_t* codes, size_t count,
                          std::string* out) {
  // An empty key must not count as kana, or its codes would be ignored.
  bool allKana = !key.empty();
  for (char16_t c : key) allKana = allKana && (IsHiragana(c) || IsKatakana(c));
  PieceWriter writer(out);
  if (allKana) {
    // A kana key is its own reading and the codes are not consulted, so は stays ハ however it is
    // pronounced. Hiragana lie 0x60 below their katakana: U+3042 becomes U+30A2.
    for (char16_t c : key) PutKana(IsHiragana(c) ? static_cast<char16_t>(c + 0x60) : c, &writer);
    return;
  }
  const bool kanji = HoldsKanji(key);
  uint8_t before = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t code = UndevoicedCode(codes[i]);
    // Silent codes and symbols are dropped without touching before, so a long-vowel mark after
    // them still sees the last mora.
    if (code < kFirstMoraCode || code > kLongVowelCode) continue;
    // With kanji in the key the mark is spelled as a vowel, so an o mora and a mark end in ウ;
    // other keys keep the mark's own spelling.
    if (code == kLongVowelCode && kanji) {
      writer.Put(LongVowelKana(MoraVowel(before)));
    } else {
      writer.Put(MoraSpellingUtf8(code, false));
    }
    before = code;
  }
}

std::string DerivedReading(std::u16string_view key, const uint8_t* codes, size_t count) {
  std::string out;
  AppendDerivedReading(key, codes, count, &out);
  return out;
}

void DescribeWordTexts(const WordTextSources& sources, const uint8_t* token,
                       std::u16string_view key, SentenceWord* word) {
  const TokenRecord record(token);
  if (InTokenArea(sources.system, token)) {
    const WordTextTable* table = sources.table;
    uint32_t number;
    // number is set only when RecordAt succeeds, so the order of these tests matters.
    if (table == nullptr ||
        !table->RecordAt(sources.system->tokenArea,
                         static_cast<size_t>(token - sources.system->tokenArea), &number))
      return;
    const WordTextTable::Entry entry = table->Find(number);
    if (entry.hasBaseForm) {
      word->baseForm.assign(entry.baseForm);
    } else {
      // Derived text is appended while stored text is assigned, so the word's fields must be empty
      // on entry.
      AppendDerivedBaseForm(key, table->BaseFormRuleOf(record.posId()), &word->baseForm);
    }
    if (entry.hasReading) {
      word->dictionaryReading.assign(entry.reading);
    } else {
      AppendDerivedReading(key, record.moraCodes(), record.moraCount(), &word->dictionaryReading);
    }
    word->chainRule = entry.chainRule;
  } else if (InTokenArea(sources.user, token)) {
    // User words have no text table here: the key itself serves as base form, and the chain rule
    // is left alone.
    AppendUtf8FromUtf16(key.data(), key.size(), &word->baseForm);
    AppendDerivedReading(key, record.moraCodes(), record.moraCount(), &word->dictionaryReading);
  }
}

}  // namespace yomiran
