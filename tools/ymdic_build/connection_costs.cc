/*
 * Expands each row into pairs of source ids and records the change for each pair in ContextIds,
 * which adds it to the costs only when MatrixCells builds the cells. An error stops at its row,
 * with the changes of earlier rows already recorded.
 */
#include "tools/ymdic_build/connection_costs.h"

#include <cstdint>
#include <string>

namespace yomiran {
namespace dicbuild {
namespace {

// The source ids whose fields pattern matches; an error naming the line
// for a pattern that does not parse or matches none.
Status Matching(const std::string& text, const RuleRow& row, const ContextIds& ids,
                std::vector<uint16_t>* matches) {
  const std::string where = "line " + std::to_string(row.line);
  FeaturePattern pattern;
  if (!pattern.Parse(text)) return Status::Error(where + ": no pattern " + text);
  matches->clear();
  // Source ids are enough here: MatrixCells compares the source ids behind each derived id, so a
  // derived id listed here would match nothing.
  for (size_t id = 0; id < ids.sourceCount(); ++id)
    if (pattern.Matches(ids.Fields(static_cast<uint16_t>(id))))
      matches->push_back(static_cast<uint16_t>(id));
  if (matches->empty()) return Status::Error(where + ": no id " + text);
  return Status::Ok();
}

}  // namespace

Status ApplyConnectionCosts(const std::vector<RuleRow>& rows, ContextIds* ids) {
  std::vector<uint16_t> preceding;
  std::vector<uint16_t> following;
  for (const RuleRow& row : rows) {
    int change;
    if (!ParseCostChange(row.fields[2], &change))
      return Status::Error("line " + std::to_string(row.line) + ": no cost " + row.fields[2])
          .Within("connection_costs.tsv");
    Status status = Matching(row.fields[0], row, *ids, &preceding);
    if (status.ok()) status = Matching(row.fields[1], row, *ids, &following);
    if (!status.ok()) return status.Within("connection_costs.tsv");
    // Two preceding and three following ids give six changes. A pair that several rows name gets
    // the sum of their costs.
    for (uint16_t before : preceding)
      for (uint16_t after : following) ids->ChangeCostBetween(before, after, change);
  }
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
