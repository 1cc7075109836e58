/*
 * Turns the rows of two rule tables into matchers over feature fields and applies them to words.
 * The setters check each row's names once and store numbers, so applying a rule looks up no names.
 * Each keeps the table's order, because the first matching row decides. A join row yields either a
 * join mark, which Apply writes, or a part-of-speech class, which VariantClass reports. Accent
 * rows go through Apply alone and are searched separately from the join rows, so one word can take
 * a result from both tables.
 */
#include "tools/ymdic_build/phrase_rules.h"

#include <string_view>

#include "dictionary/accent_rule.h"
#include "dictionary/token_record.h"
#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

// One entry of a table that maps the names used in the rule files to their numeric values.
struct Named {
  const char* name;
  int value;
};

// The values of the join column: a join mark, or the class of the dependent
// verbs (a negative value).
constexpr int kDependentVerbJoin = -1;
// Both kinds of join share one lookup. SetJoinRules tells them apart by the negative value, which
// never reaches a word as a mark.
constexpr Named kJoins[] = {
    {"flat_phrase", kJoinsFlatPhraseMark},
    {"dependent_verb", kDependentVerbJoin},
};

constexpr Named kConditions[] = {
    {"always", kAlways},     {"noun", kAfterNoun},         {"verb", kAfterVerb},
    {"adjective", kAfterAdjective}, {"particle", kAfterParticle},
    {"verb_or_auxiliary", kAfterVerbOrAuxiliary},
};

constexpr Named kRules[] = {
    {"Default", kRuleDefault},
    {"OwnAccentIfFlat", kRuleOwnAccentIfFlat},
    {"OwnAccent", kRuleOwnAccent},
    {"FallOnFirstMora", kRuleFallOnFirstMora},
    {"FallBeforeUpToTwo", kRuleFallBeforeUpToTwo},
    {"FallBefore", kRuleFallBefore},
    {"Flat", kRuleFlat},
    {"FallBeforeUnlessOne", kRuleFallBeforeUnlessOne},
    {"FallBeforeUnlessTwo", kRuleFallBeforeUnlessTwo},
    {"FallBeforeUnderTwo", kRuleFallBeforeUnderTwo},
    {"OwnAccentAfterThree", kRuleOwnAccentAfterThree},
    {"FallBeforeAfterThree", kRuleFallBeforeAfterThree},
    {"OwnPhrase", kRuleOwnPhrase},
    {"OpensPhrase", kRuleOpensPhrase},
    {"OpensPhraseWeak", kRuleOpensPhraseWeak},
    {"NoEffect", kRuleNoEffect},
    {"IfFlatFallAtMinus1", kRuleIfFlatFallAtMinus1},
    {"IfFlatFallAt0", kRuleIfFlatFallAt0},
    {"IfFlatFallAt1", kRuleIfFlatFallAt1},
    {"IfAccentedFallAt0", kRuleIfAccentedFallAt0},
    {"FallAtMinus1", kRuleFallAtMinus1},
    {"FallAt0", kRuleFallAt0},
    {"FallAt1", kRuleFallAt1},
    {"FlatWithCondition", kRuleFlatWithCondition},
    {"FallBeforeOrOwnAccent", kRuleFallBeforeOrOwnAccent},
};

// Names must match exactly, capitals included. When none does, *value stays unset, so callers must
// test the result before using it.
template <size_t N>
bool Lookup(const Named (&table)[N], std::string_view name, int* value) {
  for (const Named& entry : table) {
    if (name == entry.name) {
      *value = entry.value;
      return true;
    }
  }
  return false;
}

// The match of a row whose first N fields hold the values of the feature
// fields at indexes, "*" for any.
template <size_t N>
std::vector<std::pair<int, std::string>> MatchOf(const RuleRow& row, const int (&indexes)[N]) {
  // With kAccentMatch, a row starting "A * * B *" gives the pairs (kPos, A) and (kBase, B). A row
  // of five "*" gives no pairs and so matches every word.
  std::vector<std::pair<int, std::string>> match;
  for (size_t i = 0; i < N; ++i)
    if (row.fields[i] != "*") match.emplace_back(indexes[i], row.fields[i]);
  return match;
}

// The order has to follow the columns of the table headers, since entry i tells which feature
// field column i is compared with. Both lists have five entries, which is why the setters find the
// result columns from index 5 on.
constexpr int kJoinMatch[] = {kPos, kPos1, kPos2, kConjugationType, kBase};
constexpr int kAccentMatch[] = {kPos, kPos1, kPos2, kBase, kPronunciation};

// Adds the row's line number, so that an error points to the place in the table.
Status LineError(const RuleRow& row, const std::string& message) {
  return Status::Error("line " + std::to_string(row.line) + ": " + message);
}

}  // namespace

// All listed fields must be equal. A feature too short to have a listed field does not match,
// which also keeps the index inside the vector.
bool PhraseRules::Match::Matches(const std::vector<std::string>& feature) const {
  for (const auto& [index, value] : fields)
    if (static_cast<size_t>(index) >= feature.size() || feature[index] != value) return false;
  return true;
}

// Replaces the rows of an earlier call. On an error the rows before the bad one stay stored, so
// the object should not be used then.
Status PhraseRules::SetJoinRules(const std::vector<RuleRow>& rows) {
  joinRows_.clear();
  for (const RuleRow& row : rows) {
    const std::string& name = row.fields[5];
    int join;
    if (!Lookup(kJoins, name, &join)) return LineError(row, "unknown join \"" + name + "\"");
    Match match{MatchOf(row, kJoinMatch)};
    // Each row sets one of the two results and marks the other as absent, so a dependent_verb row
    // leaves a word's join mark alone.
    if (join == kDependentVerbJoin) {
      joinRows_.push_back(JoinRow{std::move(match), kNoJoinMark, kDependentVerbClass});
    } else {
      joinRows_.push_back(JoinRow{std::move(match), join, kNoPosClass});
    }
  }
  return Status::Ok();
}

Status PhraseRules::SetSuffixAccents(const std::vector<RuleRow>& rows) {
  accentRows_.clear();
  for (const RuleRow& row : rows) {
    const std::string& conditionName = row.fields[5];
    const std::string& ruleName = row.fields[6];
    int condition;
    int rule;
    if (!Lookup(kConditions, conditionName, &condition))
      return LineError(row, "unknown condition \"" + conditionName + "\"");
    if (!Lookup(kRules, ruleName, &rule))
      return LineError(row, "unknown rule \"" + ruleName + "\"");
    // Not every pair of condition and rule can be stored in the one byte, so this has to be tested
    // before EncodeRuleByte is called.
    if (!RuleByteHolds(condition, rule))
      return LineError(row, "rule " + ruleName + " cannot have condition " + conditionName);
    accentRows_.push_back(AccentRow{Match{MatchOf(row, kAccentMatch)},
                                    EncodeRuleByte(condition, rule)});
  }
  return Status::Ok();
}

// The search ends at the first match even if that row gives only a join mark. A specific
// flat_phrase row can thus exempt a word from a broader dependent_verb row below it.
PosClass PhraseRules::VariantClass(const std::vector<std::string>& fields) const {
  for (const JoinRow& row : joinRows_)
    if (row.match.Matches(fields)) return row.posClass;
  return kNoPosClass;
}

void PhraseRules::Apply(const std::vector<std::string>& fields, TokenFields* out) const {
  for (const JoinRow& row : joinRows_) {
    if (row.match.Matches(fields)) {
      // A matching row without a mark keeps the word's present mark and still ends the search.
      if (row.joinMark != kNoJoinMark) out->joinMark = static_cast<uint8_t>(row.joinMark);
      break;
    }
  }
  for (const AccentRow& row : accentRows_) {
    if (row.match.Matches(fields)) {
      // Replaces all rule bytes the word had, however many, with the single one of the row.
      out->ruleBytes.assign(1, row.ruleByte);
      break;
    }
  }
}

}  // namespace dicbuild
}  // namespace yomiran
