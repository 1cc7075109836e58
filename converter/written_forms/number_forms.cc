#include "converter/written_forms/number_forms.h"

#include <cstdint>

#include "converter/written_forms/large_numbers.h"
#include "converter/written_forms/symbol_table.h"
#include "converter/written_forms/unit_table.h"
#include "converter/written_forms/written_chars.h"

namespace yomiran {
namespace {

constexpr char16_t kColon = u'\uFF1A';   // ：
constexpr char16_t kSlash = u'\uFF0F';   // ／
constexpr char16_t kPoint = u'\uFF0E';   // ．
constexpr char16_t kComma = u'\uFF0C';   // ，
constexpr char16_t kSpace = u'\u3000';
constexpr char16_t kCaret = u'\uFF3E';   // ＾
constexpr uint64_t kValueCap = 1000000000000000000ULL;

// A run of digits: [start, end) of the text and its value (capped).
struct Digits {
  size_t start = 0;
  size_t end = 0;
  uint64_t value = 0;
  size_t size() const { return end - start; }
};

Digits DigitsAt(std::u16string_view text, size_t i) {
  Digits digits;
  digits.start = i;
  size_t k = i;
  while (k < text.size() && IsDigit(text[k])) {
    if (digits.value < kValueCap) digits.value = digits.value * 10 + DigitValue(text[k]);
    ++k;
  }
  digits.end = k;
  return digits;
}

bool LeadingZero(std::u16string_view text, const Digits& digits) {
  return digits.size() > 1 && text[digits.start] == u'\uFF10';
}

bool DigitAt(std::u16string_view text, size_t k) { return k < text.size() && IsDigit(text[k]); }

bool CharAt(std::u16string_view text, size_t k, char16_t c) {
  return k < text.size() && text[k] == c;
}

// The end of the quantity written from i: digits, commas between groups of
// three, a point and the digits after it.
size_t QuantityEnd(std::u16string_view text, size_t i) {
  size_t k = DigitsAt(text, i).end;
  while (CharAt(text, k, kComma) && DigitsAt(text, k + 1).size() == 3) k += 4;
  if (CharAt(text, k, kPoint) && DigitAt(text, k + 1)) k = DigitsAt(text, k + 1).end;
  return k;
}

bool IsMonth(const Digits& d) { return d.size() <= 2 && d.value >= 1 && d.value <= 12; }
bool IsDay(const Digits& d) { return d.size() <= 2 && d.value >= 1 && d.value <= 31; }
bool IsYear(const Digits& d) { return d.size() == 4 && d.value >= 1000; }

std::u16string_view View(std::u16string_view text, const Digits& d) {
  return text.substr(d.start, d.size());
}

// The day of a date: the first is ついたち, the others the number and 日.
void AppendDay(uint64_t day, SpokenWriter* out) {
  if (day == 1) {
    out->Append(u"ついたち");
  } else {
    out->AppendNumber(day);
    out->Append(u'日');
  }
}

void AppendDate(uint64_t year, uint64_t month, uint64_t day, SpokenWriter* out) {
  if (year != 0) {
    out->AppendNumber(year);
    out->Append(u'年');
  }
  out->AppendNumber(month);
  out->Append(u'月');
  if (day != 0) AppendDay(day, out);
}

// ａｍ, ＰＭ, ａ．ｍ． at i: 1 for the morning, 2 for the afternoon; the
// code units it covers in *length.
int Meridiem(std::u16string_view text, size_t i, size_t* length) {
  if (i + 1 >= text.size()) return 0;
  const char16_t first = UpperLetter(text[i]);
  if (first != u'Ａ' && first != u'Ｐ') return 0;
  const int half = first == u'Ａ' ? 1 : 2;
  const auto isM = [](char16_t c) { return UpperLetter(c) == u'Ｍ'; };
  if (isM(text[i + 1]) && !(i + 2 < text.size() && IsLatinLetter(text[i + 2]))) {
    *length = 2;
    return half;
  }
  if (text[i + 1] == kPoint && i + 3 < text.size() && isM(text[i + 2]) && text[i + 3] == kPoint) {
    *length = 4;
    return half;
  }
  return 0;
}

// h：mm[：ss] a time of day, anything else with colons a ratio or score.
size_t SpellClock(std::u16string_view text, const Digits& a, SpokenWriter* out) {
  const Digits b = DigitsAt(text, a.end + 1);
  const bool hasSeconds = CharAt(text, b.end, kColon) && DigitAt(text, b.end + 1);
  const Digits s = hasSeconds ? DigitsAt(text, b.end + 1) : Digits();
  const bool time = a.size() <= 2 && a.value <= 30 && b.size() == 2 && b.value <= 59 &&
                    (!hasSeconds || (s.size() == 2 && s.value <= 59));
  if (time) {
    size_t end = hasSeconds ? s.end : b.end;
    size_t m = CharAt(text, end, kSpace) ? end + 1 : end;
    size_t length = 0;
    const int half = Meridiem(text, m, &length);
    if (half != 0) end = m + length;
    if (half != 0) out->Append(half == 1 ? u"午前" : u"午後");
    out->AppendNumber(a.value);
    out->Append(u'時');
    const bool withSeconds = hasSeconds && s.value != 0;
    if (b.value != 0 || withSeconds) {
      out->AppendNumber(b.value);
      out->Append(u'分');
    }
    if (withSeconds) {
      out->AppendNumber(s.value);
      out->Append(u'秒');
    }
    return end - a.start;
  }
  out->Append(View(text, a));
  size_t end = a.end;
  while (CharAt(text, end, kColon) && DigitAt(text, end + 1)) {
    const Digits next = DigitsAt(text, end + 1);
    out->Append(u'対');
    out->Append(View(text, next));
    end = next.end;
  }
  return end - a.start;
}

// The most groups of a code or a version, and the most operators of a sum,
// read as one form: the work at a position stays bounded, so the stage is
// linear however long a chain of them runs.
constexpr int kMaxGroups = 8;
constexpr int kMaxOperators = 16;

// Groups of digits joined by sep, at most kMaxGroups; returns the end of
// the last group and the number of groups in *count.
size_t GroupsEnd(std::u16string_view text, const Digits& a, bool (*isSep)(char16_t),
                 int* count) {
  size_t end = a.end;
  *count = 1;
  while (*count < kMaxGroups && end + 1 < text.size() && isSep(text[end]) &&
         IsDigit(text[end + 1])) {
    end = DigitsAt(text, end + 1).end;
    ++*count;
  }
  return end;
}

// The groups of digits from a to end, one character apart in the text,
// written with joiner between them, each as written or digit by digit;
// returns the code units they cover.
size_t SpellGroups(std::u16string_view text, const Digits& a, size_t end,
                   std::u16string_view joiner, bool digitByDigit, SpokenWriter* out) {
  size_t k = a.start;
  while (k < end) {
    const Digits group = DigitsAt(text, k);
    if (k != a.start) out->Append(joiner);
    if (digitByDigit) {
      out->AppendDigitString(View(text, group));
    } else {
      out->Append(View(text, group));
    }
    k = group.end + 1;
  }
  return end - a.start;
}

// The groups of digits from a to end, joined by ／ in the text, written
// with the slash's name between them: the analysis drops a slash, and the
// groups would run together as one number (3／0 thirty).
size_t SpellSlashedGroups(std::u16string_view text, const Digits& a, size_t end,
                          SpokenWriter* out) {
  size_t used = SpellGroups(text, a, end, NameAlone(kSlash), false, out);
  // More groups than are read at once go on after the slash's name.
  if (CharAt(text, end, kSlash) && DigitAt(text, end + 1)) {
    out->Append(NameAlone(kSlash));
    ++used;
  }
  return used;
}

bool IsSlashChar(char16_t c) { return c == kSlash; }
bool IsCommaChar(char16_t c) { return c == kComma; }

// Numbers joined by commas that are no grouping of thousands (１，２，３,
// １２３４，５６７): a list, read with a pause between them, since the
// analysis would read the digits as one number. A grouping of thousands
// (１，０００，０００) has one to three digits first and three in every group
// after; it is left as written.
size_t SpellCommaList(std::u16string_view text, const Digits& a, SpokenWriter* out) {
  int count = 0;
  const size_t end = GroupsEnd(text, a, IsCommaChar, &count);
  bool thousands = a.size() <= 3;
  for (size_t k = a.end + 1; thousands && k < end;) {
    const Digits group = DigitsAt(text, k);
    thousands = group.size() == 3;
    k = group.end + 1;
  }
  if (thousands) return 0;
  size_t used = SpellGroups(text, a, end, u"、", false, out);
  // A longer list than the groups read at once goes on after a pause.
  if (CharAt(text, end, kComma) && DigitAt(text, end + 1)) {
    out->Append(u'、');
    ++used;
  }
  return used;
}

// y／m／d, y／m, m／d: dates; a／b otherwise a fraction, b分のa. A pair
// is a date when it can be one and does not look like a proper fraction:
// the day above 12, a numerator of two digits or not below the
// denominator, or a leading zero (1/2 and 3/4 are fractions, 12/24 and
// 2/14 dates). Groups that are neither (2027／13／01, 3／0) are read with
// the slash between them.
size_t SpellSlash(std::u16string_view text, const Digits& a, SpokenWriter* out) {
  const Digits b = DigitsAt(text, a.end + 1);
  if (CharAt(text, b.end, kSlash) && DigitAt(text, b.end + 1)) {
    const Digits c = DigitsAt(text, b.end + 1);
    if (IsYear(a) && IsMonth(b) && IsDay(c)) {
      AppendDate(a.value, b.value, c.value, out);
      return c.end - a.start;
    }
    // No date: none of the groups is taken for a fraction.
    int count = 0;
    return SpellSlashedGroups(text, a, GroupsEnd(text, a, IsSlashChar, &count), out);
  }
  if (IsYear(a) && IsMonth(b)) {
    AppendDate(a.value, b.value, 0, out);
    return b.end - a.start;
  }
  const bool looksLikeDate = b.value > 12 || a.value >= b.value || a.size() == 2 ||
                             LeadingZero(text, a) || LeadingZero(text, b);
  if (IsMonth(a) && IsDay(b) && looksLikeDate) {
    AppendDate(0, a.value, b.value, out);
    return b.end - a.start;
  }
  if (b.value == 0) return SpellSlashedGroups(text, a, b.end, out);
  out->Append(View(text, b));
  out->Append(u"分の");
  out->Append(View(text, a));
  return b.end - a.start;
}

bool IsPointChar(char16_t c) { return c == kPoint; }
bool IsSpaceChar(char16_t c) { return c == kSpace; }

// The digit groups from a on, each read digit by digit, joined by の.
size_t SpellCode(std::u16string_view text, const Digits& a, size_t end, SpokenWriter* out) {
  return SpellGroups(text, a, end, u"の", true, out);
}

// y．m．d a date; three or more groups otherwise (versions, addresses)
// read group by group with 点 between.
size_t SpellDotted(std::u16string_view text, const Digits& a, SpokenWriter* out) {
  int count = 0;
  const size_t end = GroupsEnd(text, a, IsPointChar, &count);
  if (count < 3) return 0;
  if (count == 3) {
    const Digits b = DigitsAt(text, a.end + 1);
    const Digits c = DigitsAt(text, b.end + 1);
    if (IsYear(a) && IsMonth(b) && IsDay(c)) {
      AppendDate(a.value, b.value, c.value, out);
      return end - a.start;
    }
  }
  return SpellGroups(text, a, end, u"点", false, out);
}

// y－m－d a date; three or more groups, a first group with a leading zero,
// or three digits and four (a postal code) a code read digit by digit.
// Two groups otherwise are a range, left to the quantity rules.
size_t SpellDashed(std::u16string_view text, const Digits& a, SpokenWriter* out) {
  int count = 0;
  const size_t end = GroupsEnd(text, a, IsDashBetweenDigits, &count);
  const Digits b = DigitsAt(text, a.end + 1);
  if (count == 3) {
    const Digits c = DigitsAt(text, b.end + 1);
    if (IsYear(a) && IsMonth(b) && IsDay(c)) {
      AppendDate(a.value, b.value, c.value, out);
      return end - a.start;
    }
  }
  const bool postal = count == 2 && a.size() == 3 && b.size() == 4;
  if (count >= 3 || LeadingZero(text, a) || postal) return SpellCode(text, a, end, out);
  return 0;
}

// Groups of two to five digits joined by single spaces, the first with a
// leading zero: a telephone number.
size_t SpellSpacedCode(std::u16string_view text, const Digits& a, SpokenWriter* out) {
  if (!LeadingZero(text, a)) return 0;
  int count = 0;
  const size_t end = GroupsEnd(text, a, IsSpaceChar, &count);
  if (count < 2) return 0;
  for (size_t k = a.start; k < end;) {
    const Digits group = DigitsAt(text, k);
    if (group.size() < 2 || group.size() > 5) return 0;
    k = group.end + 1;
  }
  return SpellCode(text, a, end, out);
}

// The arithmetic operators and how they are read between two numbers; the
// minus and the slash count only in an equation, where they cannot be a
// range or a date.
struct Operator {
  char16_t sign;
  std::u16string_view spoken;
  bool needsEquation;
};
constexpr Operator kOperators[] = {
    {u'\uFF0B', u"たす", false},         {u'\u00D7', u"かける", false},
    {u'\uFF0A', u"かける", false},       {u'\u00F7', u"わる", false},
    {u'\uFF1D', u"は", false},           {u'\uFF1C', u"小なり", false},
    {u'\uFF1E', u"大なり", false},       {u'\u2264', u"小なりイコール", false},
    {u'\u2266', u"小なりイコール", false}, {u'\u2265', u"大なりイコール", false},
    {u'\u2267', u"大なりイコール", false}, {u'\u2260', u"ノットイコール", false},
    {u'\uFF0D', u"ひく", true},          {u'\u2212', u"ひく", true},
    {u'\u2010', u"ひく", true},          {u'\u2013', u"ひく", true},
    {u'\uFF0F', u"わる", true},          {kCaret, u"", false},
};

const Operator* FindOperator(char16_t c) {
  for (const Operator& op : kOperators) {
    if (op.sign == c) return &op;
  }
  return nullptr;
}

size_t SkipSpaces(std::u16string_view text, size_t k) {
  while (k < text.size() && text[k] == kSpace) ++k;
  return k;
}

// The operator after the quantity ending at k, when a number follows it;
// *next is where that number begins.
const Operator* OperatorAfter(std::u16string_view text, size_t k, size_t* next) {
  const size_t m = SkipSpaces(text, k);
  if (m >= text.size()) return nullptr;
  const Operator* op = FindOperator(text[m]);
  if (op == nullptr) return nullptr;
  const size_t r = SkipSpaces(text, m + 1);
  if (!DigitAt(text, r)) return nullptr;
  *next = r;
  return op;
}

// Numbers joined by operators: 2＋3 ニたすサン, 5－3＝2 ゴひくサンはニ,
// 2＾3 ニのサン乗.
size_t SpellArithmetic(std::u16string_view text, size_t i, SpokenWriter* out) {
  bool equation = false;
  bool plain = false;
  int operators = 0;
  size_t k = QuantityEnd(text, i);
  size_t next = 0;
  for (const Operator* op;
       operators < kMaxOperators && (op = OperatorAfter(text, k, &next)) != nullptr;) {
    ++operators;
    if (op->sign == u'\uFF1D') equation = true;
    if (!op->needsEquation) plain = true;
    k = QuantityEnd(text, next);
  }
  if (operators == 0 || !(plain || equation)) return 0;
  if (!equation) {
    // Without an equation a minus or a slash keeps its other readings.
    size_t probe = QuantityEnd(text, i);
    for (int seen = 0; seen < operators; ++seen) {
      const Operator* op = OperatorAfter(text, probe, &next);
      if (op->needsEquation) return 0;
      probe = QuantityEnd(text, next);
    }
  }
  size_t start = i;
  size_t end = QuantityEnd(text, i);
  out->Append(text.substr(start, end - start));
  for (int written = 0; written < operators; ++written) {
    const Operator* op = OperatorAfter(text, end, &next);
    const size_t numberEnd = QuantityEnd(text, next);
    if (op->sign == kCaret) {
      out->Append(u'の');
      out->Append(text.substr(next, numberEnd - next));
      out->Append(u'乗');
    } else {
      out->Append(op->spoken);
      out->Append(text.substr(next, numberEnd - next));
    }
    end = numberEnd;
  }
  return end - i;
}

// A number that its words make a code, read digit by digit: a room number
// of three digits or more (418号室 ヨンイチハチ) and digits right after a
// word for a number (局番213, 部屋番号418).
bool IsCodeByItsWords(std::u16string_view text, const Digits& a) {
  if (QuantityEnd(text, a.start) != a.end) return false;
  if (a.size() >= 3 && text.substr(a.end, 2) == u"号室") return true;
  const std::u16string_view before = text.substr(0, a.start);
  return before.size() >= 2 && (before.substr(before.size() - 2) == u"番号" ||
                                before.substr(before.size() - 2) == u"局番");
}

// What may stand right before a minus sign: nothing that a number or a word
// of letters could end with, so that 3－5 and Ａ－１ keep the dash.
bool MayPrecedeSign(char16_t c) {
  return !IsDigit(c) && !IsLatinLetter(c) && c != u'\uFF09' && c != u')';
}

}  // namespace

bool IsRangeMark(char16_t c) { return c == u'\u301C' || c == u'\uFF5E'; }

size_t SpellNumberForm(std::u16string_view text, size_t i, SpokenWriter* out) {
  const Digits a = DigitsAt(text, i);
  const size_t k = a.end;
  const bool digitAfter = DigitAt(text, k + 1);
  if (const size_t used = SpellLargeNumber(text, i, out)) return used;
  if (const size_t used = SpellArithmetic(text, i, out)) return used;
  if (digitAfter && k < text.size()) {
    const char16_t c = text[k];
    size_t used = 0;
    if (c == kColon) used = SpellClock(text, a, out);
    if (c == kSlash) used = SpellSlash(text, a, out);
    if (c == kComma) used = SpellCommaList(text, a, out);
    if (c == kPoint) used = SpellDotted(text, a, out);
    if (IsDashBetweenDigits(c)) used = SpellDashed(text, a, out);
    if (c == kSpace) used = SpellSpacedCode(text, a, out);
    if (used != 0) return used;
  }

  if (IsCodeByItsWords(text, a)) {
    out->AppendDigitString(text.substr(a.start, a.size()));
    return a.size();
  }
  size_t length = 0;
  if (const WrittenReading* word = FindNumberWord(text, i, &length)) {
    out->Append(word->spoken);
    return length;
  }
  const size_t q = QuantityEnd(text, i);
  const std::u16string_view quantity = text.substr(i, q - i);
  // The first of a month: 4月1日 is ツイタチ, a day's length 1日 イチニチ.
  if (quantity == u"\uFF11" && CharAt(text, q, u'日') && out->Back() == u'月' &&
      !(q + 1 < text.size() && (text[q + 1] == u'間' || text[q + 1] == u'中'))) {
    out->Append(u"ついたち");
    return q + 1 - i;
  }
  if (q + 1 < text.size() && (IsRangeMark(text[q]) || IsDashBetweenDigits(text[q])) &&
      DigitAt(text, q + 1)) {
    // A range rises; two whole numbers joined by a hyphen that fall are a
    // score (3-0 3対0).
    const bool score = IsDashBetweenDigits(text[q]) && q == a.end &&
                       DigitsAt(text, q + 1).end == QuantityEnd(text, q + 1) &&
                       DigitsAt(text, q + 1).value < a.value;
    out->Append(quantity);
    out->Append(score ? u"対" : u"から");
    return q + 1 - i;
  }
  // Numbers listed with ・: １・２月 is January and February.
  if (CharAt(text, q, u'・') && DigitAt(text, q + 1) && q == a.end) {
    out->Append(quantity);
    out->Append(u'、');
    return q + 1 - i;
  }
  const size_t unitStart = CharAt(text, q, kSpace) ? q + 1 : q;
  if (const WrittenReading* unit = FindUnit(text, unitStart, &length)) {
    out->Append(WordBeforeUnit(*unit));
    out->Append(quantity);
    out->Append(unit->spoken);
    return unitStart + length - i;
  }
  // A counter after a space: ５ 本 is ５本.
  const size_t after = SkipSpaces(text, q);
  if (after > q && after < text.size() && IsKanji(text[after])) {
    out->Append(quantity);
    return after - i;
  }
  return 0;
}

size_t SpellNumberPrefix(std::u16string_view text, size_t i, SpokenWriter* out) {
  if (!DigitAt(text, i + 1)) return 0;
  const char16_t c = text[i];
  if (IsDash(c)) {
    if (i > 0 && !MayPrecedeSign(text[i - 1])) return 0;
    // The word a unit puts before the number comes before the sign too:
    // －４０°Ｆ is 華氏マイナス４０度.
    const size_t q = QuantityEnd(text, i + 1);
    const size_t unitStart = CharAt(text, q, kSpace) ? q + 1 : q;
    size_t length = 0;
    const WrittenReading* unit = FindUnit(text, unitStart, &length);
    if (unit != nullptr && !WordBeforeUnit(*unit).empty()) {
      out->Append(WordBeforeUnit(*unit));
      out->Append(u"マイナス");
      out->Append(text.substr(i + 1, q - i - 1));
      out->Append(unit->spoken);
      return unitStart + length - i;
    }
    out->Append(u"マイナス");
    return 1;
  }
  const std::u16string_view currency = CurrencyName(c);
  if (currency.empty()) return 0;
  // Digits right before the sign stay a number of their own (１，０００￥５００
  // is not １，０００５００円): a space parts them from the amount written next.
  if (i > 0 && IsDigit(text[i - 1])) out->Append(kSpace);
  // The number with the kanji units after it: ＄５万 is ５万ドル.
  size_t end = QuantityEnd(text, i + 1);
  while (end < text.size() && (IsNumberUnitKanji(text[end]) || IsDigit(text[end]))) {
    end = IsDigit(text[end]) ? QuantityEnd(text, end) : end + 1;
  }
  const size_t large = SpellLargeNumber(text, i + 1, out);
  out->Append(text.substr(i + 1 + large, end - i - 1 - large));
  out->Append(currency);
  return end - i;
}

}  // namespace yomiran
