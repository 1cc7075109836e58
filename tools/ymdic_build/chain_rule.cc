#include "tools/ymdic_build/chain_rule.h"

#include <algorithm>
#include <string>

#include "dictionary/accent_rule.h"

namespace yomiran {
namespace dicbuild {
namespace {

// A rule that changes nothing becomes kRuleNoEffect, so that the word's
// part still stops the search for an applying part. kNoRule stands for a
// rule or condition that no code expresses.
constexpr int kNoRule = -1;

// The condition of a part-of-speech name before "%". The source tests that
// the name occurs in the top part of speech of the word before, so "動詞"
// also holds after an auxiliary (助動詞).
int ConditionOf(std::string_view pos) {
  if (pos == "名詞") return kAfterNoun;
  if (pos == "動詞") return kAfterVerbOrAuxiliary;
  if (pos == "形容詞") return kAfterAdjective;
  if (pos == "助詞") return kAfterParticle;
  return kNoRule;
}

struct Rule {
  char letter = 0;
  int number = 0;
  int offset = 0;
};

// Reads a rule (letter, digits, optional "@" and signed digits) at the start
// of text; returns its length, or 0 when there is none.
size_t ReadRule(std::string_view text, Rule* rule) {
  if (text.empty() || text[0] < 'A' || text[0] > 'Z') return 0;
  size_t i = 1;
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return 0;
  rule->letter = text[0];
  rule->number = 0;
  rule->offset = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && rule->number < 100)
    rule->number = rule->number * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '@') {
    size_t j = i + 1;
    const bool negative = j < text.size() && text[j] == '-';
    if (negative) ++j;
    if (j >= text.size() || text[j] < '0' || text[j] > '9') return 0;
    int offset = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && offset < 100)
      offset = offset * 10 + (text[j++] - '0');
    rule->offset = negative ? -offset : offset;
    i = j;
  }
  return i;
}

// The code of a rule for an entry with the given own accent; kNoRule when
// no code expresses it.
int CodeOf(const Rule& rule, int ownAccent, ChainRuleCounts* counts) {
  const int n = rule.offset;
  switch (rule.letter) {
    case 'F':
      switch (rule.number) {
        case 1:
          return kRuleNoEffect;
        case 2: {  // if the phrase is flat, fall after mora a + n
          // A fall inside a word that is itself unaccented (た, だら): its
          // accent field wins, a flat phrase stays flat (カンジタ).
          if (n >= 1 && ownAccent == 0) return kRuleNoEffect;
          return n >= -2 && n <= 6 ? IfFlatFallAtRule(n) : kNoRule;
        }
        case 3:  // if the phrase is accented, fall after mora a + n
          if (n >= 0 && n <= 2) return kRuleIfAccentedFallAt0 + n;
          if (n == -1) {  // the approximation matches it when a = 2, the usual case
            ++counts->approximated;
            return kRuleIfAccentedFallAtMinus1;
          }
          return kNoRule;
        case 4:  // fall after mora a + n
          if (n >= -1 && n <= 9) return kRuleFallAt0 + n;
          if (n == -2) {  // matched whenever the phrase is flat
            ++counts->approximated;
            return kRuleIfFlatFallAtMinus2;
          }
          return kNoRule;
        case 5:
          return kRuleFlatWithCondition;
        default:
          return kNoRule;
      }
    case 'C':
      switch (rule.number) {
        case 1:
          return ownAccent != 0 ? kRuleOwnAccent : kRuleFallBefore;
        case 2:
          return kRuleFallOnFirstMora;
        case 3:
          return kRuleFallBefore;
        case 4:
          return kRuleFlat;
        case 5:
          return kRuleNoEffect;
        default:
          return kNoRule;
      }
    case 'P':
      switch (rule.number) {
        // A prefix's rule decides the accent of the word after it.
        case 1:  // that word's own accent, flat when it is flat or falls last
          return kRuleOwnAccentOrFlat;
        case 2:  // its own accent, its first mora when it is flat or falls last
          return kRuleOwnAccentOrFirstMora;
        case 6:
          return kRuleFlat;
        case 14:
          return ownAccent != 0 ? kRuleOwnAccent : kRuleNoEffect;
        default:
          return kNoRule;
      }
    default:
      return kNoRule;
  }
}

// One part: a condition kind and a code.
struct Part {
  int condition;
  int code;
  bool operator==(const Part& other) const {
    return condition == other.condition && code == other.code;
  }
};

// Splits text at "/" and also before every further "POS%" that a missing
// "/" glued to the part before ("形容詞%F2@-1動詞%F2@0").
std::vector<std::string_view> SplitParts(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t slash = text.find('/', start);
    if (slash == std::string_view::npos) slash = text.size();
    std::string_view piece = text.substr(start, slash - start);
    // A conditional part ends where its rule ends.
    while (true) {
      const size_t percent = piece.find('%');
      Rule rule;
      const size_t ruleLength =
          percent == std::string_view::npos ? 0 : ReadRule(piece.substr(percent + 1), &rule);
      const size_t end = percent + 1 + ruleLength;
      if (ruleLength == 0 || end >= piece.size()) break;
      parts.push_back(piece.substr(0, end));
      piece.remove_prefix(end);
    }
    parts.push_back(piece);
    start = slash + 1;
  }
  return parts;
}

}  // namespace

std::vector<uint8_t> EncodeChainRule(std::string_view rule, int ownAccent,
                                     ChainRuleCounts* counts) {
  std::vector<Part> parts;
  for (std::string_view text : SplitParts(rule)) {
    if (text.empty() || text == "*") continue;
    int condition = kAlways;
    const size_t percent = text.find('%');
    if (percent != std::string_view::npos) {
      condition = ConditionOf(text.substr(0, percent));
      text.remove_prefix(percent + 1);
    }
    Rule parsed;
    if (ReadRule(text, &parsed) != text.size()) {
      ++counts->unreadable;
      continue;
    }
    if (condition == kNoRule) {
      ++counts->noCondition;
      continue;
    }
    const int code = CodeOf(parsed, ownAccent, counts);
    if (code == kNoRule || !RuleByteHolds(condition, code)) {
      ++counts->unencodable;
      continue;
    }
    const Part part{condition, code};
    if (std::find(parts.begin(), parts.end(), part) != parts.end()) continue;
    parts.push_back(part);
    if (condition == kAlways) break;
  }
  // When no part applies, the converter's fallback lets an accented word
  // show its own accent in a flat phrase; the rule means no change.
  if (ownAccent != 0 && !parts.empty() && parts.size() < 3 && parts.back().condition != kAlways)
    parts.push_back(Part{kAlways, kRuleNoEffect});
  if (parts.size() > 3) {
    counts->beyondThree += static_cast<int>(parts.size() - 3);
    parts.resize(3);
  }
  std::vector<uint8_t> bytes;
  for (const Part& part : parts) bytes.push_back(EncodeRuleByte(part.condition, part.code));
  return bytes;
}

}  // namespace dicbuild
}  // namespace yomiran
