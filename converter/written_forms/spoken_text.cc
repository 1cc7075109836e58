#include "converter/written_forms/spoken_text.h"

#include <algorithm>

#include "converter/written_forms/latin_forms.h"
#include "converter/written_forms/number_forms.h"
#include "converter/written_forms/other_scripts.h"
#include "converter/written_forms/spoken_writer.h"
#include "converter/written_forms/symbol_table.h"
#include "converter/written_forms/written_chars.h"

namespace yomiran {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Vowels that a writer repeats to draw a sound out (かわいいいい, ねぇぇ),
// and the geminate (あっっっ).
bool IsDrawnOutKana(char16_t c) {
  return std::u16string_view(u"あいうえおぁぃぅぇぉアイウエオァィゥェォっッ").find(c) !=
         std::u16string_view::npos;
}
bool IsSmallKana(char16_t c) {
  return std::u16string_view(u"ぁぃぅぇぉァィゥェォっッ").find(c) != std::u16string_view::npos;
}

bool IsSentenceMark(char16_t c) { return c == u'！' || c == u'？'; }

// Whether the range mark at i stands between two things a range joins:
// numbers (with their counters: １月〜１２月) or words of kanji (月〜金,
// 東京〜大阪); after a number and its counter it also opens a range
// (１０時〜).
bool JoinsRange(std::u16string_view text, size_t i) {
  if (i == 0) return false;
  const char16_t before = text[i - 1];
  const char16_t after = i + 1 < text.size() ? text[i + 1] : 0;
  if (!IsDigit(before) && !IsKanji(before)) return false;
  if (IsDigit(after) || IsKanji(after)) return true;
  // A counter of one or two kanji after digits.
  for (size_t back = 1; back <= 3 && back <= i; ++back) {
    const char16_t c = text[i - back];
    if (IsDigit(c)) return back > 1;
    if (!IsKanji(c)) return false;
  }
  return false;
}

// A day of the week in brackets after a date, （金） or (金): 金曜日.
size_t SpellWeekday(std::u16string_view text, size_t i, SpokenWriter* out) {
  if (i + 2 >= text.size() || text[i] != u'（' || text[i + 2] != u'）') return 0;
  if (std::u16string_view(u"月火水木金土日").find(text[i + 1]) == std::u16string_view::npos)
    return 0;
  const char16_t before = out->Back();
  if (before != u'日' && before != u'ち') return 0;
  out->Append(text[i + 1]);
  out->Append(u"曜日");
  return 3;
}

// The days of the week by their kanji and their short names.
constexpr std::u16string_view kWeekdayKanji = u"月火水木金土日";
constexpr std::u16string_view kWeekdayNames[] = {u"ゲツ", u"カ", u"スイ", u"モク",
                                                 u"キン", u"ド", u"ニチ"};

bool IsWeekdayKanji(char16_t c) { return kWeekdayKanji.find(c) != std::u16string_view::npos; }
bool IsListMark(char16_t c) { return c == u'、' || c == u'・' || IsRangeMark(c); }
bool IsWordChar(char16_t c) { return IsKanji(c) || IsDigit(c); }

// Whether a list of days of the week may begin at k: the kanji of a day
// after no other kanji or digit, then a list mark and another day.
bool MayBeginWeekdays(std::u16string_view text, size_t k) {
  return IsWeekdayKanji(text[k]) && (k == 0 || !IsWordChar(text[k - 1])) &&
         k + 2 < text.size() && IsListMark(text[k + 1]) && IsWeekdayKanji(text[k + 2]);
}

// Days of the week listed by their kanji alone, each between list marks
// (土、日、月の, 月・水・金, 月〜金): the days' short names, ド、ニチ、ゲツ,
// ゲツカラキン. With the comma three days at least, as 日、月 may as well be
// the sun and the moon; no day may go on into a word (土・日曜日 stays).
size_t SpellWeekdayList(std::u16string_view text, size_t i, SpokenWriter* out) {
  if (!MayBeginWeekdays(text, i)) return 0;
  size_t end = i + 1;
  int days = 1;
  bool commas = false;
  while (end + 1 < text.size() && IsListMark(text[end]) && IsWeekdayKanji(text[end + 1])) {
    commas = commas || text[end] == u'、';
    end += 2;
    ++days;
  }
  if ((end < text.size() && IsWordChar(text[end])) || days < (commas ? 3 : 2)) return 0;
  for (size_t k = i; k < end; ++k) {
    const char16_t c = text[k];
    if (IsWeekdayKanji(c)) {
      out->Append(kWeekdayNames[kWeekdayKanji.find(c)]);
    } else {
      out->Append(IsRangeMark(c) ? u"から" : u"、");
    }
  }
  return end - i;
}

// Whether text[k] is copied as it is whatever stands around it: kanji but
// 一 (in 月一日) and the first of a list of days (MayBeginWeekdays), kana but ー and a kana written twice in a row (drawn out),
// and the comma and the period. Most of every text is such characters; they
// go over in runs.
bool IsPlainAt(std::u16string_view text, size_t k) {
  const char16_t c = text[k];
  if (c >= u'\u4E00' && c <= u'\u9FFF') return c != u'一' && !MayBeginWeekdays(text, k);
  if (c >= u'\u3041' && c <= u'\u30FA') return k + 1 == text.size() || text[k + 1] != c;
  return c == u'、' || c == u'。';
}

// The code point at i, two units for a surrogate pair (*units).
char32_t CodePointAt(std::u16string_view text, size_t i, size_t* units) {
  const char16_t c = text[i];
  if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
    *units = 2;
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
           (static_cast<char32_t>(text[i + 1]) - 0xDC00);
  }
  *units = 1;
  return c;
}

// Whether the spoken text holds anything the analysis reads aloud: kana,
// kanji, digits, letters; not only punctuation, spaces and marks without a
// reading.
bool SaysSomething(std::u16string_view spoken) {
  for (const char16_t c : spoken) {
    if (IsKanji(c) || (c >= u'\u3041' && c <= u'\u30FA') || c == u'ー' || IsDigit(c) ||
        IsLatinLetter(c) || (c >= u'\u00C0' && c < u'\u2000') || c == u'〇' || c == u'○' ||
        IsHighSurrogate(c))
      return true;
  }
  return false;
}

// Rewrites *spoken as the names of the marks of text, for a text that is
// nothing but marks: ／ スラッシュ, ★★★ 星3つ (a run by its count), the
// names apart by pauses, punctuation kept. Marks without a name (most
// emoji) say nothing; without any named mark *spoken stays as it is.
void NameTheMarks(std::u16string_view text, SpokenText* spoken) {
  bool named = false;
  for (size_t i = 0, units = 1; i < text.size() && !named; i += units)
    named = !NameAlone(CodePointAt(text, i, &units)).empty();
  if (!named) return;
  spoken->text.clear();
  spoken->digitStrings.clear();
  SpokenWriter out(spoken);
  for (size_t i = 0; i < text.size();) {
    size_t units = 1;
    const char32_t mark = CodePointAt(text, i, &units);
    size_t run = 0;
    size_t next = i;
    for (size_t width = units; next < text.size() && CodePointAt(text, next, &width) == mark;
         next += width)
      ++run;
    const std::u16string_view name = NameAlone(mark);
    if (!name.empty()) {
      if (out.Back() != 0 && !IsPauseLike(out.Back())) out.Append(u'、');
      out.Append(name);
      if (run > 1) {
        out.AppendNumber(run);
        out.Append(run < 10 ? u"つ" : u"個");
      }
    } else if (mark == u'、' || mark == u'。' || mark == u'！' || mark == u'？') {
      out.Append(static_cast<char16_t>(mark));
    }
    i = next;
  }
}

}  // namespace

bool IsPauseLike(char16_t c) {
  return std::u16string_view(u"、。，．！？・「」『』（）【】〔〕［］｛｝〈〉《》\u3000")
             .find(c) != std::u16string_view::npos;
}

void SpokenWriter::AppendNumber(uint64_t value) {
  char16_t digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'\uFF10' + value % 10);
    value /= 10;
  } while (value != 0);
  std::reverse(digits, digits + count);
  Append(std::u16string_view(digits, static_cast<size_t>(count)));
}

void SpellOutWrittenForms(std::u16string_view text, SpokenText* spoken) {
  spoken->text.clear();
  spoken->digitStrings.clear();
  spoken->text.reserve(text.size());
  SpokenWriter out(spoken);
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    size_t plain = i;
    while (plain < n && IsPlainAt(text, plain)) ++plain;
    if (plain > i) {
      out.Append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const char16_t c = text[i];
    if (IsDigit(c) && (i == 0 || !IsDigit(text[i - 1]))) {
      const size_t used = SpellNumberForm(text, i, &out);
      if (used != 0) {
        i += used;
        continue;
      }
    }
    if (const size_t used = SpellLatinForm(text, i, &out)) {
      i += used;
      continue;
    }
    if (const size_t used = SpellNumberPrefix(text, i, &out)) {
      i += used;
      continue;
    }
    if (c == u'ー') {
      // A long vowel is held once however often it is written.
      out.Append(c);
      while (i < n && text[i] == u'ー') ++i;
      continue;
    }
    if (IsSentenceMark(c)) {
      // A run of three or more question and exclamation marks ends one
      // sentence: a question when one of them asks (？！？ is ？), else ！.
      // Two stay as written (！？).
      size_t end = i;
      bool asks = false;
      for (; end < n && IsSentenceMark(text[end]); ++end) asks = asks || text[end] == u'？';
      if (end - i >= 3) {
        out.Append(asks ? u'？' : u'！');
      } else {
        out.Append(text.substr(i, end - i));
      }
      i = end;
      continue;
    }
    if (IsDrawnOutKana(c) && i + 1 < n && text[i + 1] == c) {
      // Two of a vowel may be a word's own (かわいい); more are drawing it
      // out. A small kana or a geminate is written once.
      size_t end = i;
      while (end < n && text[end] == c) ++end;
      const size_t kept = IsSmallKana(c) ? 1 : std::min<size_t>(end - i, 2);
      out.Append(text.substr(i, kept));
      i = end;
      continue;
    }
    if (c == u'一' && i + 1 < n && text[i + 1] == u'日' && out.Back() == u'月' &&
        !(i + 2 < n && (text[i + 2] == u'間' || text[i + 2] == u'中'))) {
      out.Append(u"ついたち");
      i += 2;
      continue;
    }
    if (const size_t used = SpellWeekdayList(text, i, &out)) {
      i += used;
      continue;
    }
    if (const size_t used = SpellWeekday(text, i, &out)) {
      i += used;
      continue;
    }
    if (IsRangeMark(c) && JoinsRange(text, i)) {
      out.Append(u"から");
      ++i;
      continue;
    }
    // Hangul and Cyrillic go on in Latin letters, for the Latin-letter
    // reading.
    if (c >= u'\u0400') {
      std::u16string latin;
      size_t end = i;
      while (end < n && AppendRomanized(text[end], &latin)) ++end;
      if (end > i) {
        out.Append(latin);
        i = end;
        continue;
      }
    }
    size_t units = 1;
    const char32_t codePoint = CodePointAt(text, i, &units);
    switch (KindOfSymbol(codePoint)) {
      case SymbolKind::kKeep:
        out.Append(text.substr(i, units));
        break;
      case SymbolKind::kInvisible:
        break;
      case SymbolKind::kDecorative:
        out.RemovedDecoration();
        break;
      case SymbolKind::kNamed:
        out.Append(SymbolName(codePoint));
        break;
    }
    i += units;
  }
  // A text of marks alone still says something: what the marks are called.
  if (!SaysSomething(spoken->text)) NameTheMarks(text, spoken);
}

bool BeginsDigitString(const std::vector<TextSpan>& digitStrings, uint32_t start) {
  const auto found = std::lower_bound(
      digitStrings.begin(), digitStrings.end(), start,
      [](const TextSpan& span, uint32_t position) { return span.start < position; });
  return found != digitStrings.end() && found->start == start;
}

}  // namespace yomiran
