// Words that the source lacks, each a copy of a source record with a
// reading of its own.
//
// The source files some words only under another part of speech or
// another reading than the one text needs:
// - nouns that count (時間) only as common nouns, so that ２時間 reads as a
//   number and a noun apart (ニ'/ジカン), while the number step joins a
//   number and a counter after it into one quantity (ニジ'カン); a copy of
//   a counter's record (like 週間) is a counter, and its context id makes
//   it the candidate after a number and not elsewhere;
// - readings missing from a noun (黄色 has only オーショク as a noun): a
//   copy of the noun's own record.
// Each row copies the first record of like whose id matches like_pos (a
// feature pattern over the id's fields, rule_table.h: "名詞,接尾,助数詞"),
// with its context id, cost and rules, and gives it the row's surface, reading (katakana, as
// pronounced) and accent (the nucleus in morae, 0 flat). The record it was
// copied from stays. homograph_costs.tsv can then change the copy's cost.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_ADDED_WORDS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_ADDED_WORDS_H_

#include <vector>

#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/kana_reader.h"
#include "tools/ymdic_build/rule_table.h"
#include "tools/ymdic_build/status.h"
#include "tools/ymdic_build/word_mapping.h"

namespace yomiran {
namespace dicbuild {

inline constexpr char kAddedWordsHeader[] = "surface\treading\taccent\tlike\tlike_pos\twhy";

// Appends one word per row to words, which hold the source words. Fails,
// naming the line, for an unreadable reading, an accent beyond it, or a
// like and like_pos that name no word.
Status AppendAddedWords(const std::vector<RuleRow>& rows, const KanaReader& reader,
                        const ContextIds& ids, std::vector<MappedWord>* words);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_ADDED_WORDS_H_
