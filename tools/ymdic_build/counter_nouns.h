// Nouns that a number before them counts, made counters.
//
// The number step joins a number and the counter after it into one
// quantity, read with the counter's accent (イチジ'カン, ニジューヨジ'カン).
// It knows a counter by its class, and the source files a few nouns that
// count (時間) only as common nouns, so that ２時間 reads as a number and a
// noun apart (ニ'/ジカン). Each row of the table adds a counter word of
// that surface: a copy of the record of a counter of the source (like),
// whose context id makes it the candidate after a number and not
// elsewhere, with the row's reading and accent. The noun stays as it was.
//
// Table columns: surface, reading (katakana, as pronounced), accent (the
// nucleus in morae, 0 flat), like (a counter of the source), why.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_COUNTER_NOUNS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_COUNTER_NOUNS_H_

#include <vector>

#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/kana_reader.h"
#include "tools/ymdic_build/rule_table.h"
#include "tools/ymdic_build/status.h"
#include "tools/ymdic_build/word_mapping.h"

namespace yomiran {
namespace dicbuild {

inline constexpr char kCounterNounsHeader[] = "surface\treading\taccent\tlike\twhy";

// Appends one counter word per row to words, which hold the source words.
// Fails, naming the line, for an unreadable reading, an accent beyond it,
// or a like that is no counter among words.
Status AppendCounterNouns(const std::vector<RuleRow>& rows, const KanaReader& reader,
                          const ContextIds& ids, std::vector<MappedWord>* words);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_COUNTER_NOUNS_H_
