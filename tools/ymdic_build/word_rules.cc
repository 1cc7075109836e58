#include "tools/ymdic_build/word_rules.h"

#include "dictionary/accent_rule.h"
#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The suffix 者 read シャ (研究者, 運転者): its compounds with a noun fall on
// the last but one mora of the noun (ケンキュ'ーシャ, ウンテ'ンシャ), while
// the source's rule makes them flat.
bool IsPersonSha(const std::vector<std::string>& fields) {
  return fields[kPos] == "名詞" && fields[kPos1] == "接尾" && fields[kBase] == "者" &&
         fields[kPronunciation] == "シャ";
}

// The copula's past form だっ (だった) and the ある of である (with its
// forms): the source lets them change nothing after a noun or an
// auxiliary, but after a flat phrase they fall on their first mora, as
// です does after a noun (ムダダ'ッタ, ジューヨーデア'ル).
bool IsCopulaFallingInFlatPhrase(const std::vector<std::string>& fields) {
  return fields[kPos] == "助動詞" &&
         (fields[kConjugationType] == "五段・ラ行アル" ||
          (fields[kConjugationType] == "特殊・ダ" && fields[kConjugationForm] == "連用タ接続"));
}

// The quotative particle と (と言う, と思う, という): the source lets it
// change nothing after a verb or an auxiliary, but a flat predicate before
// it falls on its last mora (セーコーシタ'トユー, オボレル'トユー).
bool IsQuotativeTo(const std::vector<std::string>& fields) {
  return fields[kPos] == "助詞" && fields[kPos1] == "格助詞" && fields[kPos2] == "引用" &&
         fields[kBase] == "と";
}

// The prefixes that single out what the noun after them names (本論文,
// 当事務所, 現段階, 元会長, 前首相, 故山田氏, 某連盟, 各部署, 両首脳, 同会社):
// they stand as a phrase of their own before the noun (ホ'ン/ロンブン,
// ゲ'ン/ダンカイ), unlike the prefixes that make one word with it
// (新製品, 再検討, 不確実).
bool IsDeterminerPrefix(const std::vector<std::string>& fields) {
  static const char* const kPrefixes[] = {"本", "当", "現", "元", "前",
                                          "故", "某", "各", "両", "同"};
  if (fields[kPos] != "接頭詞" || fields[kPos1] != "名詞接続") return false;
  for (const char* prefix : kPrefixes)
    if (fields[kBase] == prefix) return true;
  return false;
}

}  // namespace

std::vector<uint8_t> WordRuleBytes(const std::vector<std::string>& fields, int accent,
                                   int moraCount, ChainRuleCounts* counts) {
  std::vector<uint8_t> bytes = EncodeChainRule(fields[kChainRule], accent, counts);
  const std::string& form = fields[kConjugationForm];
  if (IsPersonSha(fields)) {
    bytes.insert(bytes.begin(), EncodeRuleByte(kAfterNoun, kRuleFallAtMinus1));
  } else if (fields[kPos] == "名詞" && fields[kPos1] == "非自立") {
    if (bytes.size() == 1 && RuleConditionOf(bytes[0]) == kAlways)
      bytes[0] = EncodeRuleByte(kAlways, kRuleOwnAccentIfFlat);
  } else if (fields[kPos] == "動詞" && fields[kPos1] == "接尾") {
    // The fall of an accented phrase on the form's last but one mora.
    if (bytes.empty() && StartsWith(fields[kConjugationType], "一段") && moraCount >= 1 &&
        moraCount <= 3)
      bytes.push_back(
          EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt0 + moraCount - 1));
  } else if (IsDeterminerPrefix(fields)) {
    bytes.assign(1, EncodeRuleByte(kAlways, kRuleNextOpensPhrase));
  } else if (IsQuotativeTo(fields)) {
    for (uint8_t& byte : bytes)
      if (RuleConditionOf(byte) == kAfterVerbOrAuxiliary && RuleCodeOf(byte) == kRuleNoEffect)
        byte = EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt0);
  } else if (IsCopulaFallingInFlatPhrase(fields)) {
    for (uint8_t& byte : bytes)
      if (RuleConditionOf(byte) != kAlways && RuleCodeOf(byte) == kRuleNoEffect)
        byte = EncodeRuleByte(RuleConditionOf(byte), kRuleIfFlatFallAt1);
  } else if (fields[kPos] == "助動詞" && accent != 0 &&
             (form == "連用タ接続" || form == "連用テ接続" || form == "仮定形")) {
    for (uint8_t& byte : bytes)
      if (RuleConditionOf(byte) != kAlways && RuleCodeOf(byte) == kRuleIfAccentedFallAt0)
        byte = EncodeRuleByte(RuleConditionOf(byte), kRuleFallBeforeOrOwnAccent);
  }
  return bytes;
}

}  // namespace dicbuild
}  // namespace yomiran
