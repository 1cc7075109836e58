// Connection costs changed between parts of speech (connection_costs.tsv).
//
// The source's matrix lets some sequences through that the language does
// not have, and where they are cheap the analysis reads them: the な of an
// adjectival noun stands only before a noun, yet 特別な + は + からい cost
// less than 特別な + はからい. A row names the ids before and after by
// feature patterns over their fields (as left-id.def has them, rule_table.h)
// and what the pair costs more:
//   connection_costs.tsv  preceding, following, cost, why
// The change holds for the source ids that match and for every id made from
// them (class variants, homographs' own contexts), so that no id leaves the
// range it is tested by. A row that matches no pair is an error.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_CONNECTION_COSTS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_CONNECTION_COSTS_H_

#include <vector>

#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/rule_table.h"
#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

inline constexpr char kConnectionCostsHeader[] = "preceding\tfollowing\tcost\twhy";

// Applies the rows to ids. Errors name the table and the line.
Status ApplyConnectionCosts(const std::vector<RuleRow>& rows, ContextIds* ids);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_CONNECTION_COSTS_H_
