/*
 * Corrects mapped words in place from two rule tables. Both passes find their words through
 * Matching, which scans the whole list for each row and yields pointers into it, so the list must
 * not grow or be reordered while a row is applied. The cost pass runs first and still sees the ids
 * as passed in; the context pass then moves matched words to ids of their own and changes
 * connection costs in ContextIds. The first bad row ends the run, and changes made before it stay.
 */
#include "tools/ymdic_build/homographs.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "base/utf8.h"
#include "converter/analysis/normalizer.h"
#include "tools/ymdic_build/long_vowels.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The words that a row's surface, reading and pos name.
Status Matching(const RuleRow& row, const KanaReader& reader, const ContextIds& ids,
                std::vector<MappedWord>* words, std::vector<MappedWord*>* matches) {
  const std::string where = "line " + std::to_string(row.line);
  std::u16string key;
  NormalizeText(Utf16(row.fields[0]).c_str(), &key);
  std::vector<uint8_t> codes;
  // Read accepts an empty text and yields no codes, so an empty reading needs its own test.
  if (!reader.Read(Utf16(row.fields[1]), &codes) || codes.empty())
    return Status::Error(where + ": unreadable reading " + row.fields[1]);
  // Brings the row's reading to its spoken form, so that ギイン and ギーン in a table give the same
  // codes.
  MarkLongVowels(&codes);
  const std::string& pos = row.fields[2];
  FeaturePattern pattern;
  if (!pattern.Parse(pos)) return Status::Error(where + ": no pattern " + pos);
  matches->clear();
  for (MappedWord& word : *words) {
    if (word.key == key && word.fields.moraCodes == codes &&
        pattern.Matches(ids.Fields(word.fields.posId)))
      matches->push_back(&word);
  }
  if (matches->empty())
    return Status::Error(where + ": no word " + row.fields[0] + " " + row.fields[1] + " " + pos);
  return Status::Ok();
}

Status ApplyCosts(const std::vector<RuleRow>& rows, const KanaReader& reader,
                  const ContextIds& ids, std::vector<MappedWord>* words) {
  std::vector<MappedWord*> matches;
  for (const RuleRow& row : rows) {
    int change;
    if (!ParseCostChange(row.fields[3], &change))
      return Status::Error("line " + std::to_string(row.line) + ": no cost " + row.fields[3]);
    if (Status status = Matching(row, reader, ids, words, &matches); !status.ok()) return status;
    // The sum is taken as int and then clamped: 32000 plus 1000 gives 32767 instead of wrapping to
    // a negative cost. Several rows that match one word add up.
    for (MappedWord* word : matches)
      word->fields.wordCost = static_cast<int16_t>(
          std::clamp(word->fields.wordCost + change, SHRT_MIN, SHRT_MAX));
  }
  return Status::Ok();
}

Status ApplyContexts(const std::vector<RuleRow>& rows, const KanaReader& reader,
                     ContextIds* ids, std::vector<MappedWord>* words) {
  // The own id of each word (surface, reading) and id it had, so that the
  // rows of one word change one id and no other word's.
  std::map<std::tuple<std::string, std::string, uint16_t>, uint16_t> ownIds;
  // The ids handed out below. A word that already has one keeps it, so further rows for that word
  // add their changes to the same id.
  std::set<uint16_t> owned;
  std::vector<MappedWord*> matches;
  for (const RuleRow& row : rows) {
    const std::string where = "line " + std::to_string(row.line);
    const std::string& side = row.fields[3];
    if (side != "next" && side != "previous")
      return Status::Error(where + ": side " + side + " is neither next nor previous");
    int change;
    if (!ParseCostChange(row.fields[5], &change))
      return Status::Error(where + ": no cost " + row.fields[5]);
    if (Status status = Matching(row, reader, *ids, words, &matches); !status.ok()) return status;
    FeaturePattern neighbour;
    if (!neighbour.Parse(row.fields[4]))
      return Status::Error(where + ": no pattern " + row.fields[4]);
    std::vector<uint16_t> neighbours;
    for (size_t id = 0; id < ids->sourceCount(); ++id)
      if (neighbour.Matches(ids->Fields(static_cast<uint16_t>(id))))
        neighbours.push_back(static_cast<uint16_t>(id));
    // Without a matching id the row would change nothing, so it is reported like a row without
    // words.
    if (neighbours.empty()) return Status::Error(where + ": no id " + row.fields[4]);
    for (MappedWord* word : matches) {
      uint16_t& id = word->fields.posId;
      if (owned.count(id) == 0) {
        // Two matches that both had id 5 share one new id: the first creates the entry, the second
        // finds it and skips OwnContext. A match that had id 6 gets another.
        auto [entry, added] = ownIds.emplace(std::make_tuple(row.fields[0], row.fields[1], id), 0);
        if (added && !ids->OwnContext(id, &entry->second))
          return Status::Error(where + ": no context ids left");
        id = entry->second;
        owned.insert(id);
      }
      for (uint16_t neighbour : neighbours) {
        // With next, the neighbour follows the matched word, so the word's id is the one that
        // stands before.
        if (side == "next") {
          ids->ChangeCostBefore(id, neighbour, change);
        } else {
          ids->ChangeCostAfter(id, neighbour, change);
        }
      }
    }
  }
  return Status::Ok();
}

}  // namespace

Status ApplyHomographs(const std::vector<RuleRow>& costs, const std::vector<RuleRow>& contexts,
                       const KanaReader& reader, ContextIds* ids,
                       std::vector<MappedWord>* words) {
  if (Status status = ApplyCosts(costs, reader, *ids, words); !status.ok())
    return status.Within("homograph_costs.tsv");
  return ApplyContexts(contexts, reader, ids, words).Within("homograph_contexts.tsv");
}

}  // namespace dicbuild
}  // namespace yomiran
