// The tables of word rules that the build reads beside the source
// dictionary: UTF-8 text, one rule a line, fields separated by tabs.
//
// The first line names the columns and must be exactly the header the
// table's reader expects; the last column of every table is "why", one
// line saying what the rule is for. Empty lines and lines starting with #
// are skipped. Every other line must have as many fields as the header,
// none of them empty.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_RULE_TABLE_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_RULE_TABLE_H_

#include <string>
#include <vector>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

struct RuleRow {
  int line = 0;  // the 1-based line number, for messages
  std::vector<std::string> fields;
};

// Parses text, whose header must equal header (tab-separated names, the
// last "why"), into *rows (the header excluded). Errors name the line.
Status ParseRuleTable(const std::string& text, const std::string& header,
                      std::vector<RuleRow>* rows);

// A signed cost change of a table field (-65535 to 65535) in *change; false
// for anything else.
bool ParseCostChange(const std::string& text, int* change);

// ParseRuleTable of the file at path; errors name the file.
Status ReadRuleTable(const std::string& path, const std::string& header,
                     std::vector<RuleRow>* rows);

// A pattern over feature fields, as every table writes them: the fields
// separated by commas in the source's order (pos, pos1, pos2, pos3,
// conjugation type, conjugation form, base form, reading, pronunciation, ...),
// each "*" for any value, a value, or values separated by "|" for any of
// them ("本|当|現"). Fields after the last one written match anything; a
// pattern of more fields than a word has does not match it.
class FeaturePattern {
 public:
  // Reads text; false for an empty text or an empty value.
  bool Parse(const std::string& text);

  bool Matches(const std::vector<std::string>& fields) const;

 private:
  std::vector<std::vector<std::string>> fields_;  // empty: any value
};

// The tables of a rules folder, each under its file name.
struct WordRuleTables {
  std::vector<RuleRow> addedWords;         // added_words.tsv (added_words.h)
  std::vector<RuleRow> homographCosts;     // homograph_costs.tsv (homographs.h)
  std::vector<RuleRow> homographContexts;  // homograph_contexts.tsv (homographs.h)
  std::vector<RuleRow> wordRules;          // word_rules.tsv (word_rules.h)
  std::vector<RuleRow> connectionCosts;    // connection_costs.tsv (connection_costs.h)
};

// Reads every table of *tables from folder; each file must be there.
Status ReadWordRuleTables(const std::string& folder, WordRuleTables* tables);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_RULE_TABLE_H_
