/*
 * Turns the entries of unk.dic into unknown-word entries, each with a category mask. Every
 * category name is first checked against char.bin; then the tokens are walked category by
 * category, given their context id and flags, and either kept with an adjusted cost or counted as
 * omitted.
 */
#include "tools/ymdic_build/unknown_words.h"

#include <algorithm>

namespace yomiran {
namespace dicbuild {
namespace {

struct CategoryMapping {
  const char* name;
  uint16_t mask;  // 0: omitted
  int costOffset;
};

constexpr CategoryMapping kCategories[] = {
    {"DEFAULT", 0, 0},           {"SPACE", 0, 0},
    {"KANJI", 0x002, kKanjiCostOffset}, {"SYMBOL", 0x004, 0},
    {"NUMERIC", 0x008, 0},       {"ALPHA", 0x010, 0},
    {"HIRAGANA", 0, 0},          {"KATAKANA", 0x040, kKatakanaCostOffset},
    {"KANJINUMERIC", 0x080, 0},  {"GREEK", 0x100, 0},
    {"CYRILLIC", 0x200, 0},
};

const CategoryMapping* FindCategory(const std::string& name) {
  for (const CategoryMapping& category : kCategories)
    if (name == category.name) return &category;
  return nullptr;
}

// Saturates instead of wrapping: 32000 + 2000 becomes 32767, where a plain cast would give -31536
// and make the word very cheap.
int16_t ClampCost(int cost) {
  return static_cast<int16_t>(std::clamp(cost, INT16_MIN, INT16_MAX));
}

}  // namespace

Status BuildUnknownWords(const MecabDictionary& unk, const std::vector<std::string>& categories,
                         ContextIds* ids, UnknownWords* out) {
  *out = UnknownWords();
  // The loop below looks tokens up by the names in categories, so without this check an entry
  // under another name would vanish without being counted.
  for (const std::string& surface : unk.surfaces()) {
    if (std::find(categories.begin(), categories.end(), surface) == categories.end())
      return Status::Error("category \"" + surface + "\" is not in char.bin");
  }
  for (const std::string& name : categories) {
    const CategoryMapping* category = FindCategory(name);
    // Scanning all tokens for each category gives char.bin's order outside and unk.dic's order
    // inside.
    for (const MecabToken& token : unk.tokens()) {
      if (token.surface == kNoSurface || unk.surfaces()[token.surface] != name) continue;
      if (token.leftId >= ids->sourceCount() || token.rightId >= ids->sourceCount())
        return Status::Error("a " + name + " entry has an id beyond the context ids");
      TokenFields fields;
      if (!ids->IdFor(token.leftId, token.rightId, &fields.posId))
        return Status::Error("a " + name + " entry needs a pair id beyond the limit");
      fields.wordCost = token.cost;
      fields.continuative = ids->IsContinuative(fields.posId);
      fields.joinMark = ids->JoinMark(fields.posId);
      // Must stay ahead of the omission test: HIRAGANA has mask 0, so its tokens never get past
      // the continue below.
      if (name == "HIRAGANA" && !out->hasHiraganaWord) {
        out->hiraganaWord = fields;
        out->hasHiraganaWord = true;
      }
      // A char.bin category missing from kCategories is treated like one with mask 0: left out but
      // counted.
      if (category == nullptr || category->mask == 0) {
        ++out->omitted[name];
        continue;
      }
      fields.wordCost = ClampCost(token.cost + category->costOffset);
      out->entries.push_back({category->mask, fields});
    }
  }
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
