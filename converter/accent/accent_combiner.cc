/*
 * Joins the accents of neighbouring words into one accent per phrase. CombineAccents walks the
 * records from left to right; for each word SelectRule picks a rule code from the word's
 * attributes and the word before it, and the code either starts a new phrase or goes to ApplyRule,
 * which recomputes the accent kept in the phrase's first record. An accent is the number of the
 * mora, counted from the start of the phrase, after which the pitch falls, and 0 means flat.
 */
#include "converter/accent/accent_combiner.h"

#include <algorithm>

#include "dictionary/accent_rule.h"
#include "dictionary/pos_class.h"
#include "dictionary/token_record.h"

namespace yomiran {
namespace {

// The previous word as the attribute conditions see it.
struct PreviousWord {
  // Keeps a reference to the context's table, so it must not outlive the context.
  PreviousWord(const PhraseBuilderContext& context, const AccentPhraseRecord& record)
      : table(context.posTable),
        id(TokenRecord(record.node->token).posId()),
        posClass(context.ClassOf(record)) {}

  // Ranges are only consulted for ids that have a class.
  bool InRange(PosRange range) const {
    return posClass != kNoPosClass && table.InRange(range, id);
  }

  const PosTable& table;
  uint16_t id;
  PosClass posClass;
};

bool ConditionHolds(int condition, const PreviousWord& prev) {
  switch (condition) {
    case kAlways:
      return true;
    case kAfterNoun:
      // A word of the auxiliary class that lies in none of the four ranges counts as a noun here.
      return IsNoun(prev.posClass) ||
             (prev.posClass == kAuxiliaryClass && !prev.InRange(kParticleRange) &&
              !prev.InRange(kAdjectiveLikeRange) && !prev.InRange(kAuxiliaryRange) &&
              !prev.InRange(kVerbLikeRange));
    case kAfterVerb:
      return IsVerb(prev.posClass) || prev.InRange(kAuxiliaryRange) ||
             prev.InRange(kVerbLikeRange);
    case kAfterAdjective:
      return IsAdjective(prev.posClass) || prev.InRange(kAdjectiveLikeRange);
    case kAfterParticle:
      return prev.InRange(kParticleRange);
    case kAfterVerbOrAuxiliary:
      return IsVerb(prev.posClass) || prev.posClass == kAuxiliaryClass;
    // An unknown condition never holds, so its attribute is passed over.
    default:
      return false;
  }
}

// Codes that end the phrase before the word, and the mark they put there.
bool SplitsPhrase(int code, uint16_t* separator) {
  // The separator is written only when the result is true; the caller leaves it uninitialized and
  // must not read it otherwise.
  switch (code) {
    case kRuleNextOpensPhrase:
    case kRuleOpensPhrase:
      *separator = kSeparatorPhrase;
      return true;
    case kRuleOpensPhraseWeak:
      *separator = kSeparatorWeak;
      return true;
    default:
      return false;
  }
}

}  // namespace

int SelectRule(const PhraseBuilderContext& context, const AccentPhraseRecord& cur,
               const AccentPhraseRecord& prev) {
  // The previous word's first rule can settle the matter for this word, whose own attributes are
  // then not looked at.
  if (prev.ruleCount >= 1 && DecidesForNextWord(prev.ruleCode[0])) return prev.ruleCode[0];

  const PreviousWord previous(context, prev);
  const PosClass curClass = context.ClassOf(cur);
  int code = kRuleDefault;
  // A particle after a particle or an auxiliary starts from this code instead of the default; an
  // attribute that applies still replaces it.
  if (context.posTable.present() && IsParticle(curClass) &&
      (IsParticle(previous.posClass) || previous.posClass == kAuxiliaryClass)) {
    code = kRuleIfFlatFallAt0;
  }
  // At most three attributes are read, whatever the record's count says.
  const int ruleCount = std::clamp(cur.ruleCount, 0, 3);
  for (int i = 0; i < ruleCount; ++i) {
    const int condition = cur.ruleCondition[i];
    if (ConditionHolds(condition, previous)) {
      // The first attribute whose condition holds wins and ends the search, replacing a code taken
      // provisionally below.
      code = cur.ruleCode[i];
      break;
    }
    // A verb condition that prev meets only through the particle range is
    // taken unless a later attribute applies.
    if (condition == kAfterVerb && previous.InRange(kParticleRange)) code = cur.ruleCode[i];
  }
  // Reached with the default code when no attribute chose another one; verbs and adjectives then
  // use their own default.
  if (code == kRuleDefault && (IsVerb(curClass) || IsAdjective(curClass)))
    code = kRuleVerbDefault;
  return code;
}

// Returns the new accent of the whole phrase. Codes whose condition is not met leave headAccent as
// it was.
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
    case kRuleDefault:
    case kRuleOwnAccentIfFlat:
      // A phrase that already has a fall keeps it. With H = 0, a = 3 and A = 2 the fall moves to
      // mora 5, the second mora of cur.
      if (H == 0 && A != 0) h = a + A;
      break;
    case kRuleOwnAccent:
    case kRuleVerbDefault:
      if (A != 0) {
        h = a + A;
      } else if (N > 3) {
        // A flat word of more than three morae gets its fall on its last mora but one: a = 3 and N
        // = 4 give 6. A shorter flat word leaves the phrase's accent alone.
        h = a + N - 1;
      }
      break;
    case kRuleFallOnFirstMora:
    case kRuleFallAt1:
      h = a + 1;
      break;
    case kRuleFallBeforeUpToTwo:
      // a = 2 gives 2, but a = 3 gives a flat phrase.
      h = a <= 2 ? a : 0;
      break;
    case kRuleFallBefore:
    case kRuleFallAt0:
      h = a;
      break;
    case kRuleFlat:
    case kRuleNextFlat:
    case kRuleFlatWithCondition:
      h = 0;
      break;
    case kRuleFallBeforeUnlessOne:
      h = a == 1 ? 0 : a;
      break;
    case kRuleFallBeforeUnlessTwo:
      h = a == 2 ? 0 : a;
      break;
    case kRuleFallBeforeUnderTwo:
      h = a < 2 ? a : 0;
      break;
    case kRuleOwnAccentAfterThree:
      h = a > 2 ? a + A : 0;
      break;
    case kRuleFallBeforeAfterThree:
      h = a > 2 ? a : 0;
      break;
    case kRuleOwnAccentOrFlat:
      // A word that is flat or accented on its last mora makes the phrase flat.
      h = (A == 0 || A == N) ? 0 : a + A;
      break;
    case kRuleOwnAccentOrFirstMora:
      h = (A == 0 || A == N) ? a + 1 : a + A;
      break;
    case kRuleFirstMoraIfFlatOrLast:
      if (A == 0 || A == N) h = a + 1;
      break;
    case kRuleIfFlatFallAtMinus1:
      if (H == 0) h = a - 1;
      break;
    case kRuleIfFlatFallAtMinus2:
      if (H == 0) h = a - 2;
      break;
    case kRuleIfFlatFallAt0:
      if (H == 0) h = a;
      break;
    case kRuleIfFlatFallAt1:
      if (H == 0) h = a + 1;
      break;
    case kRuleFallAt1AfterThree:
      if (a > 2) {
        h = a + 1;
      } else if (H == 0) {
        // With at most two morae before cur, only a flat phrase changes: a = 2 gives 4.
        h = a + 2;
      }
      break;
    case kRuleIfFlatFallAt2:
    case kRuleIfFlatFallAt3:
    case kRuleIfFlatFallAt4:
    case kRuleIfFlatFallAt5:
    case kRuleIfFlatFallAt6:
      // The offset comes from the distance between codes, so these five must stay consecutive: the
      // third of them gives a + 4.
      if (H == 0) h = a + 2 + (code - kRuleIfFlatFallAt2);
      break;
    case kRuleIfAccentedFallAtMinus1:
      if (H != 0) h = a == 2 ? 1 : a;
      break;
    case kRuleIfAccentedFallAt0:
    case kRuleIfAccentedFallAt1:
    case kRuleIfAccentedFallAt2:
      if (H != 0) h = a + (code - kRuleIfAccentedFallAt0);
      break;
    case kRuleFallAtMinus1:
      h = a - 1;
      break;
    case kRuleFallAt2:
    case kRuleFallAt3:
    case kRuleFallAt4:
    case kRuleFallAt5:
    case kRuleFallAt6:
    case kRuleFallAt7:
    case kRuleFallAt8:
    case kRuleFallAt9:
      // Relies on the codes from kRuleFallAt0 to kRuleFallAt9 being consecutive.
      h = a + (code - kRuleFallAt0);
      break;
    case kRuleFlatIfFallBefore:
      // Only a fall exactly on the last mora before cur is removed, and not when that is the
      // phrase's only mora.
      if (H == a && a > 1) h = 0;
      break;
    case kRuleFallBeforeOrOwnAccent:
      h = H != 0 ? a : a + A;
      break;
    default:  // kRuleOwnPhrase, kRuleNoEffect, the splitting codes and 50, 51
      break;
  }
  int16_t accent = static_cast<int16_t>(h);
  // Rules that count back can pass the start of the phrase: a = 1 with a fall at a - 2 gives -1,
  // which becomes the first mora. A result of 0 stays flat.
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
    // A boundary already set stands: the word opens a phrase with its own accent and no rule is
    // consulted.
    if (prev.separator != kSeparatorNone) {
      head = &cur;
      moraeBefore = 0;
    } else {
      const int code = SelectRule(context, cur, prev);
      uint16_t separator;
      if (SplitsPhrase(code, &separator)) {
        // The mark goes on the record before the boundary, while cur becomes the head that
        // collects the accent of the following words.
        prev.separator = separator;
        head = &cur;
        moraeBefore = 0;
      } else {
        // The rule is chosen by the direct neighbour but changes the head. A flat head of 3 morae
        // followed by a word with accent 1 under the default rule gets accent 4.
        head->accent = ApplyRule(code, head->accent, moraeBefore, cur);
      }
    }
    // Added after the rule has run, since ApplyRule needs the count without cur; after a reset to
    // 0 this leaves just the new head's morae.
    moraeBefore += cur.moraCount();
  }
}

}  // namespace yomiran
