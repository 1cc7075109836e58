/*
 * Turns tab-separated rule tables into rows held in memory and uses them to override what is
 * written for a word. Load reads each file and passes its text to the parser for that table. Both
 * parsers run through ParseTable, which resolves the header and calls back once for each data row,
 * and the callbacks append to joinRows_ or accentRows_. VariantClass and Apply then scan those
 * vectors in file order and stop at the first match, so they have to run after loading, and a
 * specific row must stand above a general one.
 */
#include "tools/ymdic_build/word_rule_tables.h"

#include <functional>
#include <string_view>

#include "converter/core/accent_rule.h"
#include "converter/core/token_record.h"
#include "tools/ymdic_build/feature_fields.h"
#include "tools/ymdic_build/file_io.h"

namespace yomiran {
namespace dicbuild {
namespace {

struct Named {
  const char* name;
  int value;
};

// The values are indexes into a word's feature fields. They must not be negative, because
// ParseTable uses -1 for a column that matches nothing.
constexpr Named kMatchColumns[] = {
    {"pos", kPos},   {"pos1", kPos1}, {"pos2", kPos2}, {"type", kConjugationType},
    {"base", kBase}, {"pronunciation", kPronunciation},
};

// The values of the join column: a join mark, or the class of the dependent
// verbs (a negative value).
constexpr int kDependentVerbJoin = -1;
constexpr Named kJoins[] = {
    {"flat_phrase", kJoinsFlatPhraseMark},
    {"dependent_verb", kDependentVerbJoin},
};

constexpr Named kConditions[] = {
    {"always", kAlways},     {"noun", kAfterNoun},         {"verb", kAfterVerb},
    {"adjective", kAfterAdjective}, {"particle", kAfterParticle},
    {"verb_or_auxiliary", kAfterVerbOrAuxiliary},
};

// A table can use only the rules listed here; any other name is reported as unknown, even when
// AccentRule has an enumerator for it.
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

// Compares whole names, case included. On failure *value is left as it was, so callers that pass
// an uninitialized variable must return before reading it.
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

// Keeps empty cells, so a line with n tabs gives n + 1 cells: "a<TAB><TAB>b" becomes "a", "", "b".
// Even an empty line would give one cell.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    cells.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

// One data row: the match and the cells of the value columns, in the order
// the caller named them.
using RowHandler = std::function<Status(std::vector<std::pair<int, std::string>> match,
                                        const std::vector<std::string>& values)>;

// Reads a table whose value columns are valueNames; every other column must
// be a match column or "why".
Status ParseTable(const std::string& text, const std::vector<std::string>& valueNames,
                  const RowHandler& handle) {
  // These two vectors run in parallel, with one entry per header column. The "why" column holds -1
  // in both, so the row loop below passes over it.
  std::vector<int> matchField;  // by column: feature index, or -1
  std::vector<int> valueIndex;  // by column: index into valueNames, or -1
  int whyColumn = -1;
  size_t lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline; start then becomes text.size() + 1 and the loop ends.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped lines have already been counted, so the numbers in messages agree with the file as
    // an editor shows it.
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = SplitTabs(line);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // The first line that is not skipped is the header. SplitTabs returns at least one cell, so
    // matchField is no longer empty once the header has been read, and this branch runs only once.
    if (whyColumn < 0 && matchField.empty()) {  // the header
      std::vector<bool> seen(valueNames.size(), false);
      for (size_t i = 0; i < cells.size(); ++i) {
        int field = -1;
        int value = -1;
        for (size_t v = 0; v < valueNames.size(); ++v)
          if (cells[i] == valueNames[v]) value = static_cast<int>(v);
        if (cells[i] == "why") {
          whyColumn = static_cast<int>(i);
        } else if (value >= 0) {
          seen[value] = true;
        } else if (!Lookup(kMatchColumns, cells[i], &field)) {
          return Status::Error(where + "unknown column \"" + cells[i] + "\"");
        }
        matchField.push_back(field);
        valueIndex.push_back(value);
      }
      // Value columns and "why" are required, but match columns may be left out: a table without
      // "pos" simply does not restrict it.
      for (size_t v = 0; v < valueNames.size(); ++v)
        if (!seen[v]) return Status::Error(where + "no column \"" + valueNames[v] + "\"");
      if (whyColumn < 0) return Status::Error(where + "no column \"why\"");
      continue;
    }
    if (cells.size() != matchField.size())
      return Status::Error(where + std::to_string(cells.size()) + " cells, the header has " +
                           std::to_string(matchField.size()));
    // The cell count was compared with the header's just above, which makes this index valid.
    if (cells[whyColumn].empty()) return Status::Error(where + "no reason in \"why\"");
    std::vector<std::pair<int, std::string>> match;
    std::vector<std::string> values(valueNames.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      // A "*" adds no condition, so a row of nothing but "*" matches every word and hides the rows
      // below it. An empty cell is no wildcard: it requires the field to be empty.
      if (matchField[i] >= 0 && cells[i] != "*") match.emplace_back(matchField[i], cells[i]);
      if (valueIndex[i] >= 0) values[valueIndex[i]] = cells[i];
    }
    if (Status status = handle(std::move(match), values).Within(where.substr(0, where.size() - 2));
        !status.ok())
      return status;
  }
  // Text with only comments or blank lines fails here, while a header without rows is accepted and
  // adds nothing.
  if (whyColumn < 0) return Status::Error("no header line");
  return Status::Ok();
}

}  // namespace

// All conditions must hold. A feature list too short to have the field counts as a mismatch, and a
// match without conditions accepts every word.
bool WordRuleTables::Match::Matches(const std::vector<std::string>& feature) const {
  for (const auto& [index, value] : fields)
    if (static_cast<size_t>(index) >= feature.size() || feature[index] != value) return false;
  return true;
}

Status WordRuleTables::ParseJoinRules(const std::string& text) {
  return ParseTable(text, {"join"}, [this](auto match, const std::vector<std::string>& values) {
    int join;
    if (!Lookup(kJoins, values[0], &join))
      return Status::Error("unknown join \"" + values[0] + "\"");
    // A join row carries either a class or a mark, never both; the other member gets its "none"
    // value, which Apply tests for the mark and VariantClass returns for the class.
    if (join == kDependentVerbJoin) {
      joinRows_.push_back(JoinRow{Match{std::move(match)}, kNoJoinMark, kDependentVerbClass});
    } else {
      joinRows_.push_back(JoinRow{Match{std::move(match)}, join, kNoPosClass});
    }
    return Status::Ok();
  });
}

Status WordRuleTables::ParseSuffixAccents(const std::string& text) {
  return ParseTable(
      text, {"condition", "rule"}, [this](auto match, const std::vector<std::string>& values) {
        int condition;
        int rule;
        if (!Lookup(kConditions, values[0], &condition))
          return Status::Error("unknown condition \"" + values[0] + "\"");
        if (!Lookup(kRules, values[1], &rule))
          return Status::Error("unknown rule \"" + values[1] + "\"");
        // Condition and rule share one byte, so a pair that RuleByteHolds refuses is reported
        // before anything is encoded.
        if (!RuleByteHolds(condition, rule))
          return Status::Error("rule " + values[1] + " cannot have condition " + values[0]);
        accentRows_.push_back(AccentRow{Match{std::move(match)}, EncodeRuleByte(condition, rule)});
        return Status::Ok();
      });
}

// Stops at the first table that fails. Rows are appended as they are parsed, so those read before
// the error stay, and a second Load adds its rows behind the first ones.
Status WordRuleTables::Load(const std::string& folder) {
  const struct {
    const char* name;
    Status (WordRuleTables::*parse)(const std::string&);
  } kTables[] = {
      {"join_rules.tsv", &WordRuleTables::ParseJoinRules},
      {"suffix_accents.tsv", &WordRuleTables::ParseSuffixAccents},
  };
  for (const auto& table : kTables) {
    const std::string path = folder + "/" + table.name;
    std::string text;
    if (Status status = ReadWholeFile(path, &text); !status.ok()) return status;
    if (Status status = (this->*table.parse)(text).Within(path); !status.ok()) return status;
  }
  return Status::Ok();
}

// The first matching row decides even when it gives only a mark: the result is then kNoPosClass,
// and a later dependent_verb row is not consulted.
PosClass WordRuleTables::VariantClass(const std::vector<std::string>& fields) const {
  for (const JoinRow& row : joinRows_)
    if (row.match.Matches(fields)) return row.posClass;
  return kNoPosClass;
}

void WordRuleTables::Apply(const std::vector<std::string>& fields, TokenFields* out) const {
  for (const JoinRow& row : joinRows_) {
    if (row.match.Matches(fields)) {
      // A row that gives a class leaves the mark in out untouched; the class itself is reported by
      // VariantClass.
      if (row.joinMark != kNoJoinMark) out->joinMark = static_cast<uint8_t>(row.joinMark);
      break;
    }
  }
  for (const AccentRow& row : accentRows_) {
    if (row.match.Matches(fields)) {
      // Replaces the whole list: a word that came with three rule bytes leaves with this one.
      out->ruleBytes.assign(1, row.ruleByte);
      break;
    }
  }
}

}  // namespace dicbuild
}  // namespace yomiran
