/*
 * Reads the tab-separated rule tables into rows and interprets two kinds of field in them, feature
 * patterns and cost changes. ReadWordRuleTables reads the tables one after another through
 * ReadRuleTable, which loads a file and hands its text to ParseRuleTable. The first failure ends
 * the chain and comes back as a Status, so the output may be partly filled then and is complete
 * only on success.
 */
#include "tools/ymdic_build/rule_table.h"

#include <algorithm>
#include <cstdlib>

#include "tools/ymdic_build/added_words.h"
#include "tools/ymdic_build/connection_costs.h"
#include "tools/ymdic_build/homographs.h"
#include "tools/ymdic_build/source_file.h"
#include "tools/ymdic_build/word_rules.h"

namespace yomiran {
namespace dicbuild {
namespace {

// Keeps empty parts, so that the callers can detect them: "a,,b" gives three parts and an empty
// text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

Status ParseRuleTable(const std::string& text, const std::string& header,
                      std::vector<RuleRow>* rows) {
  rows->clear();
  const size_t columns = Split(header, '\t').size();
  int number = 0;
  bool sawHeader = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // Done before the header is compared, so files with CRLF line ends are accepted.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = "line " + std::to_string(number);
    if (!sawHeader) {
      if (line != header) return Status::Error(where + ": the header must be \"" + header + "\"");
      sawHeader = true;
      continue;
    }
    // Skipped lines still count in number, so that messages give the line an editor shows. A
    // rule's first field cannot begin with #.
    if (line.empty() || line[0] == '#') continue;
    RuleRow row{number, Split(line, '\t')};
    if (row.fields.size() != columns)
      return Status::Error(where + ": " + std::to_string(row.fields.size()) + " fields, not " +
                           std::to_string(columns));
    for (const std::string& field : row.fields)
      if (field.empty()) return Status::Error(where + ": an empty field");
    rows->push_back(std::move(row));
  }
  // Reached only for an empty text, since a first line that differs has already failed.
  if (!sawHeader) return Status::Error("no header \"" + header + "\"");
  return Status::Ok();
}

Status ReadRuleTable(const std::string& path, const std::string& header,
                     std::vector<RuleRow>* rows) {
  std::string text;
  // Returned as it is, because ReadSourceFile has already put the path in the message.
  if (Status status = ReadSourceFile(path, &text); !status.ok()) return status;
  return ParseRuleTable(text, header, rows).Within(path);
}

// "名詞,*,本|当" becomes {名詞}, {}, {本, 当}. Split never gives an empty list, so an empty one can only
// mean "*". The result must be heeded: after an empty text the pattern has no fields and would
// match every word.
bool FeaturePattern::Parse(const std::string& text) {
  fields_.clear();
  if (text.empty()) return false;
  for (const std::string& field : Split(text, ',')) {
    std::vector<std::string> values;
    if (field != "*") values = Split(field, '|');
    for (const std::string& value : values)
      if (value.empty()) return false;
    fields_.push_back(std::move(values));
  }
  return true;
}

bool FeaturePattern::Matches(const std::vector<std::string>& fields) const {
  // Also keeps fields[i] below within bounds.
  if (fields_.size() > fields.size()) return false;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const std::vector<std::string>& values = fields_[i];
    if (!values.empty() && std::find(values.begin(), values.end(), fields[i]) == values.end())
      return false;
  }
  return true;
}

bool ParseCostChange(const std::string& text, int* change) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number: "12a" fails at the a, and a text without digits leaves end at
  // its start. strtol clamps what overflows to the limits of long, which the range test refuses.
  if (end == text.c_str() || *end != '\0' || value < -65535 || value > 65535) return false;
  *change = static_cast<int>(value);
  return true;
}

Status ReadWordRuleTables(const std::string& folder, WordRuleTables* tables) {
  Status status =
      ReadRuleTable(folder + "/added_words.tsv", kAddedWordsHeader, &tables->addedWords);
  if (status.ok())
    status = ReadRuleTable(folder + "/homograph_costs.tsv", kHomographCostsHeader,
                           &tables->homographCosts);
  if (status.ok())
    status = ReadRuleTable(folder + "/homograph_contexts.tsv", kHomographContextsHeader,
                           &tables->homographContexts);
  if (status.ok())
    status = ReadRuleTable(folder + "/word_rules.tsv", kWordRulesHeader, &tables->wordRules);
  if (status.ok())
    status = ReadRuleTable(folder + "/connection_costs.tsv", kConnectionCostsHeader,
                           &tables->connectionCosts);
  return status;
}

}  // namespace dicbuild
}  // namespace yomiran
