/*
 * Turns tab-separated rule tables into rows and matches comma-separated patterns against feature
 * fields. ReadWordRuleTables calls ReadRuleTable once per table; that loads the file's text and
 * passes it to ParseRuleTable, which checks its shape but not what the columns mean. A failure at
 * any level comes back as a Status that names the file.
 */
#include "tools/ymdic_build/rule_table.h"

#include "tools/ymdic_build/added_words.h"
#include "tools/ymdic_build/homographs.h"
#include "tools/ymdic_build/phrase_rules.h"
#include "tools/ymdic_build/source_file.h"

namespace yomiran {
namespace dicbuild {
namespace {

// Keeps empty pieces, so "a\t\tb" gives three fields and a trailing tab gives an empty last one;
// ParseRuleTable relies on this to reject blank cells. An empty line still gives one field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

Status ParseRuleTable(const std::string& text, const std::string& header,
                      std::vector<RuleRow>* rows) {
  // After an error, *rows keeps the rows parsed before the bad line, so callers must look at the
  // status first.
  rows->clear();
  const size_t columns = SplitTabs(header).size();
  int number = 0;
  bool sawHeader = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // For a last line without a newline this lands past the end of text and stops the loop; a
    // final newline adds no extra empty line.
    start = end + 1;
    ++number;
    // Must come before the header comparison, or a file with CRLF line ends would fail on its
    // first line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = "line " + std::to_string(number);
    if (!sawHeader) {
      // The very first line is tested, before the skipping below, so a comment or empty line above
      // the header is an error.
      if (line != header) return Status::Error(where + ": the header must be \"" + header + "\"");
      sawHeader = true;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    RuleRow row{number, SplitTabs(line)};
    if (row.fields.size() != columns)
      return Status::Error(where + ": " + std::to_string(row.fields.size()) + " fields, not " +
                           std::to_string(columns));
    for (const std::string& field : row.fields)
      if (field.empty()) return Status::Error(where + ": an empty field");
    rows->push_back(std::move(row));
  }
  // Reached only for empty text: any first line either matches the header or has already returned.
  if (!sawHeader) return Status::Error("no header \"" + header + "\"");
  return Status::Ok();
}

Status ReadRuleTable(const std::string& path, const std::string& header,
                     std::vector<RuleRow>* rows) {
  std::string text;
  if (Status status = ReadSourceFile(path, &text); !status.ok()) return status;
  return ParseRuleTable(text, header, rows).Within(path);
}

// Compares piece by piece and stops at the end of the pattern, so a shorter pattern matches as a
// prefix: "名詞,*" accepts 名詞,数,X at its second piece. A pattern with more pieces than fields fails,
// even if the extra ones are "*".
bool MatchesFields(const std::vector<std::string>& fields, const std::string& pattern) {
  size_t start = 0;
  for (size_t i = 0;; ++i) {
    const size_t comma = pattern.find(',', start);
    const std::string part =
        pattern.substr(start, comma == std::string::npos ? comma : comma - start);
    if (i >= fields.size() || (part != "*" && part != fields[i])) return false;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

Status ReadWordRuleTables(const std::string& folder, WordRuleTables* tables) {
  // The first failure skips the remaining tables; those read before it stay filled.
  Status status =
      ReadRuleTable(folder + "/added_words.tsv", kAddedWordsHeader, &tables->addedWords);
  if (status.ok())
    status = ReadRuleTable(folder + "/homograph_costs.tsv", kHomographCostsHeader,
                           &tables->homographCosts);
  if (status.ok())
    status = ReadRuleTable(folder + "/homograph_contexts.tsv", kHomographContextsHeader,
                           &tables->homographContexts);
  if (status.ok())
    status = ReadRuleTable(folder + "/join_rules.tsv", kJoinRulesHeader, &tables->joinRules);
  if (status.ok())
    status = ReadRuleTable(folder + "/suffix_accents.tsv", kSuffixAccentsHeader,
                           &tables->suffixAccents);
  return status;
}

}  // namespace dicbuild
}  // namespace yomiran
