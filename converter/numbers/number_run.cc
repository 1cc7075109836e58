#include "converter/numbers/number_run.h"

#include "converter/numbers/number_tag.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// Written in place of a merged run's morae; only their count matters.
constexpr uint8_t kPlaceholderMora = kMoraA;

// Levels of the units within their kind: a unit is allowed only below the
// level of the last unit of its kind (兆 3, 億 2, 万 1; 千 3, 百 2, 十 1).
constexpr int kNoUnitYet = 5;

int UnitLevel(const NumberChar& c) {
  return c.kind == NumberCharKind::kBigUnit ? c.value / 4 : c.value;
}

// Pause and sentence marks end a run for good, even before a counter.
bool EndsWithPause(const AccentPhraseRecord& record) {
  return record.separator >= kSeparatorComma;
}

// The most digits a quantity is read with: up to the 兆 of 10^15.
constexpr size_t kMaxQuantityDigits = 16;

}  // namespace

NumberRun FindNumberRun(const NumberWords& words, size_t from) {
  size_t start = from;
  for (; start < words.size(); ++start) {
    if (!words.IsNumber(start)) continue;
    const NumberChar* c = words.Char(start);
    if (c != nullptr && c->BeginsNumber()) break;
  }
  if (start == words.size()) return {words.size(), 0};
  if (words.BeginsDigitString(start)) {
    size_t k = start;
    while (k < words.size() && words.IsNumber(k) && words.Char(k) != nullptr &&
           words.Char(k)->kind == NumberCharKind::kDigit &&
           (k == start || words.FollowsDirectly(k))) {
      ++k;
      if (words.record(k - 1).separator != kSeparatorNone) break;
    }
    return {start, k - start};
  }

  int bigLevel = kNoUnitYet;
  int smallLevel = kNoUnitYet;
  size_t lastBig = start;
  size_t lastSmall = start;
  bool decimal = false;
  size_t k = start;
  // A run ends where the analysis dropped a character from the text (3(4)
  // is 3 and 4, not 34).
  while (k < words.size() && words.IsNumber(k) && words.Char(k) != nullptr &&
         (k == start || words.FollowsDirectly(k))) {
    const NumberChar& c = *words.Char(k);
    if (c.kind == NumberCharKind::kPoint) {
      // A point must stand between digits, once.
      const NumberChar* next = k + 1 < words.size() && words.IsNumber(k + 1)
                                   ? words.Char(k + 1)
                                   : nullptr;
      if (decimal || next == nullptr || next->kind != NumberCharKind::kDigit ||
          words.record(k).separator != kSeparatorNone)
        break;
      decimal = true;
    } else if (decimal && c.IsUnit()) {
      break;
    }
    if (c.kind == NumberCharKind::kBigUnit) {
      if (UnitLevel(c) >= bigLevel) return {start, lastBig + 1 - start};
      bigLevel = UnitLevel(c);
      smallLevel = kNoUnitYet;
      lastBig = k;
    } else if (c.kind == NumberCharKind::kSmallUnit) {
      if (UnitLevel(c) >= smallLevel) return {start, lastSmall + 1 - start};
      smallLevel = UnitLevel(c);
      lastSmall = k;
    }
    ++k;
    if (words.record(k - 1).separator != kSeparatorNone) {
      if (EndsWithPause(words.record(k - 1))) return {start, k - start};
      break;
    }
  }
  if (k < words.size() && words.IsCounter(k)) ++k;
  return {start, k - start};
}

namespace {

// Plain digits that are read digit by digit: a code with a leading zero
// (five digits or more; a shorter one goes as a NUMK value, which the
// reader reads digit by digit too) or more digits than a quantity has.
bool IsDigitCode(const NumberWords& words, size_t start, size_t end) {
  for (size_t k = start; k < end; ++k) {
    const NumberChar* c = words.Char(k);
    if (c != nullptr && c->kind != NumberCharKind::kDigit) return false;
  }
  const size_t digits = end - start;
  const NumberChar* first = words.Char(start);
  return (digits >= 5 && first != nullptr && first->value == 0) || digits > kMaxQuantityDigits;
}

}  // namespace

bool ConvertRun(NumberWords* words, size_t start, size_t length) {
  const size_t end = start + length;
  bool built = true;
  if (words->BeginsDigitString(start)) {
    BuildNumTag(words, start, length);
  } else if (words->IsCounter(end - 1)) {
    built = BuildNumkTag(words, start, length, true);
  } else if (IsDigitCode(*words, start, end)) {
    BuildNumTag(words, start, length);
  } else {
    built = BuildNumkTag(words, start, length, false);
  }
  if (!built) return false;

  AccentPhraseRecord& first = words->record(start);
  int32_t moraTotal = 0;
  for (size_t k = start; k < end; ++k) moraTotal += words->record(k).moraCount();
  first.separator = words->record(end - 1).separator;
  for (size_t k = start + 1; k < end; ++k) words->record(k).separator = kSeparatorRemoved;
  first.moraCodes.assign(static_cast<size_t>(moraTotal), kPlaceholderMora);
  // A tag inside an accent phrase whose accent falls on its last mora
  // carries the accent mark itself.
  first.numberAccented = first.separator == kSeparatorNone && first.accent == moraTotal;
  first.numberWordCount = static_cast<int32_t>(length);
  return true;
}

}  // namespace yomiran
