/*
 * Builds the table of source texts beside the lexicon, storing a base form or reading only where
 * deriving it gives something else. A first pass over the entries counts, for each context id, the
 * rules that lead from key to base form, and the most frequent becomes the id's rule. A second
 * pass compares every word with what its id's rule and its mora codes derive. The passes cannot be
 * merged, as the comparison needs the final rules.
 */
#include "tools/ymdic_build/word_text_section.h"

#include <map>
#include <utility>

#include "base/utf8.h"
#include "converter/core/word_texts.h"
#include "dictionary/token_record.h"
#include "dictionary/word_text_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The rule that turns key into base: the units after their common start
// are cut and base's rest appended.
std::pair<uint32_t, std::string> RuleBetween(const std::u16string& key, const std::string& base) {
  const std::u16string target = Utf16(base);
  size_t common = 0;
  // Key 食べ and base 食べる share two units, giving cut 0 and る appended. With nothing in common the
  // whole key is cut.
  while (common < key.size() && common < target.size() && key[common] == target[common])
    ++common;
  return {static_cast<uint32_t>(key.size() - common), Utf8(target.substr(common))};
}

}  // namespace

Status BuildWordTextSection(const std::vector<LexiconEntry>& entries,
                            const std::vector<SourceTexts>& texts,
                            const std::vector<uint32_t>& offsets, size_t tokenAreaSize,
                            size_t ids, std::string* body, WordTextCounts* counts) {
  *counts = WordTextCounts();
  // The three vectors are parallel: index i means the same word in each.
  if (texts.size() != entries.size() || offsets.size() != entries.size())
    return Status::Error("the word texts do not match the lexicon's records");
  auto recordOf = [&](size_t i) {
    return TokenRecord(reinterpret_cast<const uint8_t*>(entries[i].value.data()));
  };
  std::vector<std::map<std::pair<uint32_t, std::string>, size_t>> uses(ids);
  for (size_t i = 0; i < entries.size(); ++i) {
    const uint16_t id = recordOf(i).posId();
    // Words without a base form have no vote, and an id outside the table is skipped because it
    // would index past uses.
    if (id < ids && !texts[i].baseForm.empty())
      ++uses[id][RuleBetween(entries[i].key, texts[i].baseForm)];
  }
  std::vector<BaseFormRuleText> rules(ids);
  for (size_t id = 0; id < ids; ++id) {
    size_t best = 0;
    for (const auto& [rule, count] : uses[id]) {
      // The strict comparison lets the first rule in map order win a tie: the smaller cut, then
      // the lesser appended text. An id without votes keeps the default rule.
      if (count > best) {
        best = count;
        rules[id] = BaseFormRuleText{rule.first, rule.second};
      }
    }
  }
  std::vector<WordTextRecord> records(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const TokenRecord record = recordOf(i);
    const SourceTexts& source = texts[i];
    WordTextRecord& out = records[i];
    out.offset = offsets[i];
    out.chainRule = source.chainRule;
    const BaseFormRuleText rule =
        record.posId() < ids ? rules[record.posId()] : BaseFormRuleText();
    // Words that follow their id's rule leave the field empty, and only the exceptions take space
    // and are counted.
    if (!source.baseForm.empty() &&
        source.baseForm != DerivedBaseForm(entries[i].key, BaseFormRule{rule.cut, rule.append})) {
      out.baseForm = source.baseForm;
      ++counts->baseForms;
    }
    if (!source.reading.empty() &&
        source.reading != DerivedReading(entries[i].key, record.moraCodes(), record.moraCount())) {
      out.reading = source.reading;
      ++counts->readings;
    }
  }
  std::string error;
  if (!EncodeWordTextTable(std::move(records), tokenAreaSize, rules, body, &error))
    return Status::Error(error);
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
