#include "converter/analysis/normalizer.h"

#include <string_view>

#include "converter/analysis/char_category.h"

namespace yomiran {
namespace {

constexpr char16_t kProlongedSoundMark = u'\u30FC';
constexpr char16_t kIdeographicSpace = u'\u3000';

// The full-width form of each half-width code unit U+FF61 to U+FF9F: its
// compatibility decomposition, except that the two sound marks become the
// spacing marks U+309B and U+309C. A sound mark right after a kana of
// kMarkedKana combines with it instead.
constexpr char16_t kHalfwidthFirst = u'\uFF61';
constexpr char16_t kHalfwidthLast = u'\uFF9F';
constexpr char16_t HalfwidthKanaMap[kHalfwidthLast - kHalfwidthFirst + 1] = {
    u'\u3002', u'\u300C', u'\u300D', u'\u3001', u'\u30FB',  // 。「」、・
    u'\u30F2', u'\u30A1', u'\u30A3', u'\u30A5', u'\u30A7',  // ヲァィゥェ
    u'\u30A9', u'\u30E3', u'\u30E5', u'\u30E7', u'\u30C3',  // ォャュョッ
    u'\u30FC', u'\u30A2', u'\u30A4', u'\u30A6', u'\u30A8',  // ーアイウエ
    u'\u30AA', u'\u30AB', u'\u30AD', u'\u30AF', u'\u30B1',  // オカキクケ
    u'\u30B3', u'\u30B5', u'\u30B7', u'\u30B9', u'\u30BB',  // コサシスセ
    u'\u30BD', u'\u30BF', u'\u30C1', u'\u30C4', u'\u30C6',  // ソタチツテ
    u'\u30C8', u'\u30CA', u'\u30CB', u'\u30CC', u'\u30CD',  // トナニヌネ
    u'\u30CE', u'\u30CF', u'\u30D2', u'\u30D5', u'\u30D8',  // ノハヒフヘ
    u'\u30DB', u'\u30DE', u'\u30DF', u'\u30E0', u'\u30E1',  // ホマミムメ
    u'\u30E2', u'\u30E4', u'\u30E6', u'\u30E8', u'\u30E9',  // モヤユヨラ
    u'\u30EA', u'\u30EB', u'\u30EC', u'\u30ED', u'\u30EF',  // リルレロワ
    u'\u30F3', u'\u309B', u'\u309C',                        // ン゛゜
};

constexpr char16_t kHalfwidthVoicedMark = u'\uFF9E';
constexpr char16_t kHalfwidthSemiVoicedMark = u'\uFF9F';

// The half-width kana that a half-width sound mark right after them
// combines with, and the letter each pair becomes: its compatibility
// composition (0 where the kana has no such form).
struct MarkedKana {
  char16_t kana;
  char16_t voiced;      // followed by U+FF9E
  char16_t semiVoiced;  // followed by U+FF9F
};
constexpr MarkedKana kMarkedKana[] = {
    {u'ｦ', u'ヺ', 0},    {u'ｳ', u'ヴ', 0},    {u'ｶ', u'ガ', 0},    {u'ｷ', u'ギ', 0},
    {u'ｸ', u'グ', 0},    {u'ｹ', u'ゲ', 0},    {u'ｺ', u'ゴ', 0},    {u'ｻ', u'ザ', 0},
    {u'ｼ', u'ジ', 0},    {u'ｽ', u'ズ', 0},    {u'ｾ', u'ゼ', 0},    {u'ｿ', u'ゾ', 0},
    {u'ﾀ', u'ダ', 0},    {u'ﾁ', u'ヂ', 0},    {u'ﾂ', u'ヅ', 0},    {u'ﾃ', u'デ', 0},
    {u'ﾄ', u'ド', 0},    {u'ﾊ', u'バ', u'パ'}, {u'ﾋ', u'ビ', u'ピ'}, {u'ﾌ', u'ブ', u'プ'},
    {u'ﾍ', u'ベ', u'ペ'}, {u'ﾎ', u'ボ', u'ポ'}, {u'ﾜ', u'ヷ', 0},
};

// The letter that kana followed by mark becomes, or 0 when the two do not
// combine.
char16_t CombinedKana(char16_t kana, char16_t mark) {
  if (mark != kHalfwidthVoicedMark && mark != kHalfwidthSemiVoicedMark) return 0;
  for (const MarkedKana& row : kMarkedKana) {
    if (row.kana == kana) return mark == kHalfwidthVoicedMark ? row.voiced : row.semiVoiced;
  }
  return 0;
}

bool IsDash(char16_t unit) {
  return unit == u'\u301C' || unit == u'\uFF0D' || unit == u'\uFF5E';
}

bool IsFullwidthLetter(char16_t unit) {
  return (unit >= u'\uFF21' && unit <= u'\uFF3A') ||
         (unit >= u'\uFF41' && unit <= u'\uFF5A');
}

// The canonical form of input[i]; false when it is dropped.
bool ConvertUnit(const char16_t* input, size_t i, char16_t* out) {
  const char16_t unit = input[i];
  if (i > 0 && IsDash(unit)) {
    // The raw predecessor decides, before its own conversion.
    const uint16_t before = CharCategories(input[i - 1]);
    *out = (before & (kHiraganaCategory | kKatakanaCategory)) != 0
               ? kProlongedSoundMark
               : unit;
    return true;
  }
  if (unit < u'\u0020') return false;
  if (unit == u'\u0020') {
    *out = kIdeographicSpace;
  } else if (unit <= u'\u007E') {
    *out = static_cast<char16_t>(unit + 0xFEE0);
  } else if (unit >= kHalfwidthFirst && unit <= kHalfwidthLast) {
    *out = HalfwidthKanaMap[unit - kHalfwidthFirst];
  } else {
    *out = unit;
  }
  return true;
}

// Runs of three or more full-width Latin letters become upper case; runs of
// one or two keep their case.
void UpperCaseLetterRuns(std::u16string* text) {
  const size_t length = text->size();
  size_t i = 0;
  while (i < length) {
    if (!IsFullwidthLetter((*text)[i])) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < length && IsFullwidthLetter((*text)[end])) ++end;
    if (end - i >= 3) {
      for (size_t k = i; k < end; ++k) {
        char16_t& unit = (*text)[k];
        if (unit >= u'\uFF41') unit = static_cast<char16_t>(unit - 0x20);
      }
    }
    i = end;
  }
}

// A line feed, a carriage return not followed by one (a CR LF pair is one
// break, at its LF), a line or a paragraph separator.
bool IsLineBreak(const char16_t* input, size_t i) {
  const char16_t unit = input[i];
  return unit == u'\n' || (unit == u'\r' && input[i + 1] != u'\n') || unit == u'\u2028' ||
         unit == u'\u2029';
}

// Whether c already makes a pause, or is a space, so that a line break
// after it adds none.
bool EndsPause(char16_t c) {
  return std::u16string_view(u"、。，．！？：；\u3000").find(c) != std::u16string_view::npos;
}

}  // namespace

void NormalizeText(const char16_t* input, std::u16string* output,
                   std::vector<uint32_t>* origins) {
  output->clear();
  if (origins != nullptr) origins->clear();
  size_t length = 0;
  while (input[length] != 0) ++length;
  output->reserve(length);
  // Line breaks after the last character that is read break nothing.
  size_t textEnd = length;
  while (textEnd > 0 && (input[textEnd - 1] <= u' ' || input[textEnd - 1] == kIdeographicSpace))
    --textEnd;
  for (size_t i = 0; i < length; ++i) {
    if (IsLineBreak(input, i)) {
      if (i < textEnd && !output->empty() && !EndsPause(output->back())) {
        output->push_back(u'、');
        if (origins != nullptr) origins->push_back(static_cast<uint32_t>(i));
      }
      continue;
    }
    // A half-width kana is never dropped, so the last unit written is its
    // full-width form.
    const char16_t combined = i > 0 ? CombinedKana(input[i - 1], input[i]) : 0;
    if (combined != 0) {
      output->back() = combined;
      continue;
    }
    char16_t unit;
    if (!ConvertUnit(input, i, &unit)) continue;
    output->push_back(unit);
    if (origins != nullptr) origins->push_back(static_cast<uint32_t>(i));
  }
  UpperCaseLetterRuns(output);
}

}  // namespace yomiran
