// The reading of a homograph chosen by its cost and by the word after it.
//
// Where a spelling has several readings, the source's costs and context
// ids decide between them, and for some spellings they favour a reading
// that the context does not want: 日本 as ニッポン where ニホン is the
// ordinary reading, 何 as ナニ before の and で (ナンノ, ナンデモ). Two
// tables correct them:
//   homograph_costs.tsv     surface, reading, pos, cost, why: adds cost
//                           to the records of that surface, reading (as
//                           pronounced) and part of speech (a feature
//                           pattern over the id's fields, rule_table.h:
//                           "名詞,一般", "動詞,*,*,*,*,基本形")
//   homograph_contexts.tsv  surface, reading, pos, side, neighbour, cost,
//                           why: gives those records a context id of their
//                           own, a copy of theirs, whose connection to
//                           every id that neighbour matches (as
//                           "助詞,連体化") costs cost more, on the side
//                           next (the word after) or previous
// A row that matches no record is an error: the table would say something
// the dictionary no longer means.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_HOMOGRAPHS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_HOMOGRAPHS_H_

#include <vector>

#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/kana_reader.h"
#include "tools/ymdic_build/rule_table.h"
#include "tools/ymdic_build/status.h"
#include "tools/ymdic_build/word_mapping.h"

namespace yomiran {
namespace dicbuild {

inline constexpr char kHomographCostsHeader[] = "surface\treading\tpos\tcost\twhy";
inline constexpr char kHomographContextsHeader[] =
    "surface\treading\tpos\tside\tneighbour\tcost\twhy";

// Applies both tables to words. Errors name the table and the line.
Status ApplyHomographs(const std::vector<RuleRow>& costs, const std::vector<RuleRow>& contexts,
                       const KanaReader& reader, ContextIds* ids,
                       std::vector<MappedWord>* words);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_HOMOGRAPHS_H_
