#include "converter/accent/accent_combiner.h"

#include <algorithm>

#include "converter/core/token_record.h"

namespace yomiran {
namespace {

bool InClasses(int posClass, int first, int last) {
  return posClass >= first && posClass <= last;
}

bool IsParticle(int posClass) { return InClasses(posClass, 13, 24); }
bool IsAuxiliary(int posClass) { return posClass == 25; }
bool IsVerb(int posClass) { return InClasses(posClass, 31, 33); }
bool IsAdjective(int posClass) { return InClasses(posClass, 10, 12); }
bool IsNoun(int posClass) { return InClasses(posClass, 36, 67) || posClass == 69; }

// The previous word as the attribute conditions see it.
struct PreviousWord {
  PreviousWord(const PhraseBuilderContext& context, const AccentPhraseRecord& record)
      : table(context.posTable),
        id(TokenRecord(record.node->token).posId()),
        posClass(context.PosClass(record)) {}

  // Ranges are only consulted for ids that have a class.
  bool InRange(PosRange range) const {
    return posClass != kNoPosClass && table.InRange(range, id);
  }

  const PosTable& table;
  uint16_t id;
  int posClass;
};

bool ConditionHolds(int condition, const PreviousWord& prev) {
  switch (condition) {
    case 0:
      return true;
    case 1:
      return IsNoun(prev.posClass) ||
             (IsAuxiliary(prev.posClass) && !prev.InRange(kRangeA) &&
              !prev.InRange(kRangeB) && !prev.InRange(kRangeC1) &&
              !prev.InRange(kRangeC2));
    case 2:
      return IsVerb(prev.posClass) || prev.InRange(kRangeC1) || prev.InRange(kRangeC2);
    case 3:
      return IsAdjective(prev.posClass) || prev.InRange(kRangeB);
    case 4:
      return prev.InRange(kRangeA);
    case 5:
      return IsVerb(prev.posClass) || IsAuxiliary(prev.posClass);
    default:
      return false;
  }
}

// Codes that end the phrase before the word, and the mark they put there.
bool SplitsPhrase(int code, uint16_t* separator) {
  switch (code) {
    case 15:
    case 18:
      *separator = kSeparatorPhrase;
      return true;
    case 19:
      *separator = kSeparatorWeak;
      return true;
    default:
      return false;
  }
}

}  // namespace

int SelectRule(const PhraseBuilderContext& context, const AccentPhraseRecord& cur,
               const AccentPhraseRecord& prev) {
  if (prev.ruleCount >= 1 && prev.ruleCode[0] >= 13 && prev.ruleCode[0] <= 17)
    return prev.ruleCode[0];

  const PreviousWord previous(context, prev);
  const int curClass = context.PosClass(cur);
  int code = 0;
  if (context.posTable.present() && IsParticle(curClass) &&
      (IsParticle(previous.posClass) || IsAuxiliary(previous.posClass))) {
    code = 23;
  }
  const int ruleCount = std::clamp(cur.ruleCount, 0, 3);
  for (int i = 0; i < ruleCount; ++i) {
    const int condition = cur.ruleCondition[i];
    if (ConditionHolds(condition, previous)) {
      code = cur.ruleCode[i];
      break;
    }
    // A verb condition that prev meets only through range A is taken unless
    // a later attribute applies.
    if (condition == 2 && previous.InRange(kRangeA)) code = cur.ruleCode[i];
  }
  if (code == 0 && (IsVerb(curClass) || IsAdjective(curClass))) code = 48;
  return code;
}

int16_t ApplyRule(int code, int16_t headAccent, int moraeBefore,
                  const AccentPhraseRecord& cur) {
  // Accents are 16-bit; a is the number of morae before cur, so a places
  // the fall on the last mora before cur and a + A inside cur.
  const int H = headAccent;
  const int a = moraeBefore;
  const int A = cur.accent;
  const int N = cur.moraCount();
  int h = H;
  switch (code) {
    case 0:
    case 1:
      if (H == 0 && A != 0) h = a + A;
      break;
    case 2:
    case 48:
      if (A != 0) {
        h = a + A;
      } else if (N > 3) {
        h = a + N - 1;
      }
      break;
    case 3:
    case 37:
      h = a + 1;
      break;
    case 4:
      h = a <= 2 ? a : 0;
      break;
    case 5:
    case 36:
      h = a;
      break;
    case 6:
    case 17:
    case 47:
      h = 0;
      break;
    case 7:
      h = a == 1 ? 0 : a;
      break;
    case 8:
      h = a == 2 ? 0 : a;
      break;
    case 9:
      h = a < 2 ? a : 0;
      break;
    case 10:
      h = a > 2 ? a + A : 0;
      break;
    case 11:
      h = a > 2 ? a : 0;
      break;
    case 13:
      h = (A == 0 || A == N) ? 0 : a + A;
      break;
    case 14:
      h = (A == 0 || A == N) ? a + 1 : a + A;
      break;
    case 16:
      if (A == 0 || A == N) h = a + 1;
      break;
    case 21:
      if (H == 0) h = a - 1;
      break;
    case 22:
      if (H == 0) h = a - 2;
      break;
    case 23:
      if (H == 0) h = a;
      break;
    case 24:
      if (H == 0) h = a + 1;
      break;
    case 25:
      if (a > 2) {
        h = a + 1;
      } else if (H == 0) {
        h = a + 2;
      }
      break;
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
      if (H == 0) h = a + (code - 24);  // a + 2 ... a + 6
      break;
    case 31:
      if (H != 0) h = a == 2 ? 1 : a;
      break;
    case 32:
    case 33:
    case 34:
      if (H != 0) h = a + (code - 32);  // a, a + 1, a + 2
      break;
    case 35:
      h = a - 1;
      break;
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
      h = a + (code - 36);  // a + 2 ... a + 9
      break;
    case 46:
      if (H == a && a > 1) h = 0;
      break;
    case 49:
      h = H != 0 ? a : a + A;
      break;
    default:  // 12, 20, the splitting codes and codes above 49
      break;
  }
  int16_t accent = static_cast<int16_t>(h);
  if (accent < 0) accent = 1;
  return accent;
}

void CombineAccents(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  if (records->empty()) return;
  AccentPhraseRecord* head = (*records)[0].get();
  int moraeBefore = head->moraCount();
  for (size_t i = 1; i < records->size(); ++i) {
    AccentPhraseRecord& prev = *(*records)[i - 1];
    AccentPhraseRecord& cur = *(*records)[i];
    if (prev.separator != kSeparatorNone) {
      head = &cur;
      moraeBefore = 0;
    } else {
      const int code = SelectRule(context, cur, prev);
      uint16_t separator;
      if (SplitsPhrase(code, &separator)) {
        prev.separator = separator;
        head = &cur;
        moraeBefore = 0;
      } else {
        head->accent = ApplyRule(code, head->accent, moraeBefore, cur);
      }
    }
    moraeBefore += cur.moraCount();
  }
}

}  // namespace yomiran
