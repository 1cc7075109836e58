#include "tools/ymdic_build/word_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "dictionary/accent_rule.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"
#include "tests/support/test_dictionary.h"
#include "tools/ymdic_build/added_words.h"
#include "tools/ymdic_build/chain_rule.h"
#include "tools/ymdic_build/feature_fields.h"
#include "tools/ymdic_build/homographs.h"
#include "tools/ymdic_build/rule_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The feature of a source word: pos, pos1, pos2, type, form, base,
// pronunciation (also the reading), accent field and chain rule.
std::vector<std::string> Feature(const char* pos, const char* pos1, const char* pos2,
                                 const char* type, const char* form, const char* base,
                                 const char* pronunciation = "*", const char* accent = "0/1",
                                 const char* rule = "*") {
  return {pos, pos1, pos2, "*", type, form, base, pronunciation, pronunciation, accent, rule};
}

// Rules from a table body under the header, which must read.
WordRules Rules(const std::string& body) {
  std::vector<RuleRow> rows;
  const std::string text = std::string(kWordRulesHeader) + "\n" + body;
  EXPECT_TRUE(ParseRuleTable(text, kWordRulesHeader, &rows).ok());
  WordRules rules;
  const Status status = rules.Set(rows, KanaReader());
  EXPECT_TRUE(status.ok()) << status.message();
  return rules;
}

TEST(WordRulesTest, EachActionTakesTheFirstRowThatMatches) {
  const WordRules rules = Rules(
      "名詞,非自立,一般,*,*,*,*,ノ|ン\tclass\t名詞,接尾,特殊,*\tnominalizer\n"
      "名詞,非自立,一般\tclass\t名詞,一般,*,*\tnever reached for の\n"
      "名詞,非自立,副詞可能\tid_class\t名詞,接尾,副詞可能,*\tadverbial\n"
      "動詞,*,*,*,*,基本形,*,*,イウ\treading\tユウ\tいう\n"
      "*,接尾,助数詞,*,*,*,*,*,ニン|ニチ\taccent\t0\tcounters\n"
      "名詞,非自立,*,*,*,*,こと\tjoin\tflat_phrase\truns on\n"
      "記号,句点\tmark\tperiod\tfull stop\n"
      "名詞,数,*,*,*,*,．|・\tmark\tsilent\tinside a number\n");
  const std::vector<std::string> no = Feature("名詞", "非自立", "一般", "*", "*", "の", "ノ");
  const std::vector<std::string> mono = Feature("名詞", "非自立", "一般", "*", "*", "もの", "モノ");
  const std::vector<std::string> koto = Feature("名詞", "非自立", "一般", "*", "*", "こと", "コト");
  EXPECT_EQ(rules.WordClass(no), kSpecialSuffixClass);
  EXPECT_EQ(rules.WordClass(mono), kCommonNounClass);
  EXPECT_EQ(rules.WordClass(Feature("名詞", "一般", "*", "*", "*", "の", "ノ")), kNoPosClass);

  // Id classes match the seven fields of left-id.def and nothing else.
  EXPECT_EQ(rules.IdClass({"名詞", "非自立", "副詞可能", "*", "*", "*", "*"}),
            kAdverbialSuffixClass);
  EXPECT_EQ(rules.IdClass({"名詞", "非自立", "一般", "*", "*", "*", "*"}), kNoPosClass);
  EXPECT_EQ(rules.WordClass({"名詞", "非自立", "副詞可能", "*", "*", "*", "*"}), kNoPosClass);

  const std::u16string* iu = rules.Reading(Feature("動詞", "自立", "*", "五段・ワ行促音便",
                                                    "基本形", "言う", "イウ"));
  ASSERT_NE(iu, nullptr);
  EXPECT_EQ(*iu, u"ユウ");
  EXPECT_EQ(rules.Reading(Feature("動詞", "自立", "*", "五段・ワ行促音便", "連用タ接続",
                                  "言う", "イッ")),
            nullptr);

  int accent = 5;
  EXPECT_TRUE(rules.Accent(Feature("名詞", "接尾", "助数詞", "*", "*", "人", "ニン", "1/2"),
                           &accent));
  EXPECT_EQ(accent, 0);
  EXPECT_FALSE(rules.Accent(Feature("名詞", "接尾", "助数詞", "*", "*", "本", "ホン", "1/2"),
                            &accent));

  EXPECT_EQ(rules.JoinMark(koto, kSuruFormMark), kJoinsFlatPhraseMark);
  EXPECT_EQ(rules.JoinMark(mono, kSuruFormMark), kSuruFormMark);

  EXPECT_EQ(rules.MarkCode(Feature("記号", "句点", "*", "*", "*", "。", "。")), kPeriodCode);
  EXPECT_EQ(rules.MarkCode(Feature("名詞", "数", "*", "*", "*", "・", "・")), kSilentCode);
  EXPECT_EQ(rules.MarkCode(Feature("記号", "一般", "*", "*", "*", "・", "・")), 0);
}

TEST(WordRulesTest, AccentRuleValuesSetAddOrReplaceAttributes) {
  const uint8_t verbNoEffect = EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleNoEffect);
  const uint8_t nounNoEffect = EncodeRuleByte(kAfterNoun, kRuleNoEffect);
  const uint8_t alwaysNoEffect = EncodeRuleByte(kAlways, kRuleNoEffect);
  const uint8_t fallBefore = EncodeRuleByte(kAlways, kRuleFallBefore);
  const struct {
    const char* value;
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> changed;
  } kCases[] = {
      {"always:Flat", {verbNoEffect, fallBefore}, {EncodeRuleByte(kAlways, kRuleFlat)}},
      {"+noun:FallAtMinus1",
       {fallBefore},
       {EncodeRuleByte(kAfterNoun, kRuleFallAtMinus1), fallBefore}},
      {"?verb_or_auxiliary:IfAccentedFallAt1",
       {},
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt1)}},
      {"?verb_or_auxiliary:IfAccentedFallAt1", {fallBefore}, {fallBefore}},
      // A replacement keeps the condition and leaves other conditions and
      // rules alone.
      {"verb_or_auxiliary:NoEffect>IfFlatFallAt0",
       {verbNoEffect, nounNoEffect},
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt0), nounNoEffect}},
      // "*" is every condition but always.
      {"*:NoEffect>IfFlatFallAt1",
       {verbNoEffect, nounNoEffect, alwaysNoEffect},
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt1),
        EncodeRuleByte(kAfterNoun, kRuleIfFlatFallAt1), alwaysNoEffect}},
      {"always:FallBefore|Flat>OwnAccentIfFlat",
       {fallBefore},
       {EncodeRuleByte(kAlways, kRuleOwnAccentIfFlat)}},
      {"always:FallBefore|Flat>OwnAccentIfFlat", {alwaysNoEffect}, {alwaysNoEffect}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    const WordRules rules = Rules(std::string("名詞\taccent_rule\t") + c.value + "\tx\n");
    std::vector<uint8_t> bytes = c.bytes;
    rules.ApplyAccentRule(Feature("名詞", "接尾", "一般", "*", "*", "者"), 0, &bytes);
    EXPECT_EQ(bytes, c.changed);
    bytes = c.bytes;
    rules.ApplyAccentRule(Feature("動詞", "自立", "*", "*", "*", "する"), 0, &bytes);
    EXPECT_EQ(bytes, c.bytes);
  }
}

// A conditional byte cannot hold OwnAccentIfFlat: under a condition it is
// the IfFlatFallAt rule of the word's own accent.
TEST(WordRulesTest, OwnAccentIfFlatUnderAConditionFollowsTheWordsAccent) {
  const std::vector<std::string> kuru = Feature("動詞", "非自立", "*", "*", "連用形", "くる");
  const struct {
    const char* value;
    int accent;
    std::vector<uint8_t> bytes;
  } kCases[] = {
      {"?particle:OwnAccentIfFlat", 1, {EncodeRuleByte(kAfterParticle, kRuleIfFlatFallAt1)}},
      {"?particle:OwnAccentIfFlat", 2, {EncodeRuleByte(kAfterParticle, kRuleIfFlatFallAt2)}},
      {"?particle:OwnAccentIfFlat", 6, {EncodeRuleByte(kAfterParticle, kRuleIfFlatFallAt6)}},
      {"?particle:OwnAccentIfFlat", 0, {EncodeRuleByte(kAfterParticle, kRuleNoEffect)}},
      {"?particle:OwnAccentIfFlat", 7, {}},
      {"always:OwnAccentIfFlat", 3, {EncodeRuleByte(kAlways, kRuleOwnAccentIfFlat)}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.value) + " accent " + std::to_string(c.accent));
    const WordRules rules = Rules(std::string("動詞,非自立\taccent_rule\t") + c.value + "\tx\n");
    std::vector<uint8_t> bytes;
    rules.ApplyAccentRule(kuru, c.accent, &bytes);
    EXPECT_EQ(bytes, c.bytes);
  }
  // A replacement writes it per attribute, keeping the attribute's condition.
  const WordRules rules = Rules("動詞,非自立\taccent_rule\t*:NoEffect>OwnAccentIfFlat\tx\n");
  std::vector<uint8_t> bytes = {EncodeRuleByte(kAfterNoun, kRuleNoEffect),
                                EncodeRuleByte(kAfterVerb, kRuleIfFlatFallAt0)};
  rules.ApplyAccentRule(kuru, 2, &bytes);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{EncodeRuleByte(kAfterNoun, kRuleIfFlatFallAt2),
                                         EncodeRuleByte(kAfterVerb, kRuleIfFlatFallAt0)}));
}

TEST(WordRulesTest, RowsThatSayNothingKnownNameTheLine) {
  const struct {
    const char* row;
    const char* message;
  } kCases[] = {
      {"名詞,,一般\tclass\t名詞,一般,*,*\tx", "line 2: unreadable feature pattern"},
      {"名詞,a||b\tclass\t名詞,一般,*,*\tx", "line 2: unreadable feature pattern"},
      {"名詞\trename\tx\tx", "line 2: unknown action \"rename\""},
      {"名詞\tclass\t名詞,一般\tx", "line 2: unknown class \"名詞,一般\""},
      {"名詞\treading\tabc\tx", "line 2: unreadable reading \"abc\""},
      {"名詞\taccent\t32\tx", "line 2: accent \"32\" is no number from 0 to 31"},
      {"名詞\taccent\t-1\tx", "line 2: accent \"-1\""},
      {"名詞\tjoin\ttight\tx", "line 2: unknown join \"tight\""},
      {"記号\tmark\tdash\tx", "line 2: unknown mark \"dash\""},
      {"名詞\taccent_rule\tFlat\tx", "line 2: no condition:rule in \"Flat\""},
      {"名詞\taccent_rule\tsometimes:Flat\tx", "line 2: no condition:rule"},
      {"名詞\taccent_rule\talways:Loud\tx", "line 2: unknown rule \"Loud\""},
      {"名詞\taccent_rule\talways:Loud>Flat\tx", "line 2: unknown rule \"Loud\""},
      {"名詞\taccent_rule\tnoun:Flat\tx", "line 2: rule Flat cannot have condition noun"},
      {"名詞\taccent_rule\t*:Flat\tx", "line 2: only a replacement takes any condition"},
      {"名詞\taccent_rule\t+noun:NoEffect>Flat\tx", "line 2: a replacement takes no + or ?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    std::vector<RuleRow> rows;
    ASSERT_TRUE(ParseRuleTable(std::string(kWordRulesHeader) + "\n" + c.row, kWordRulesHeader,
                               &rows)
                    .ok());
    WordRules rules;
    const Status status = rules.Set(rows, KanaReader());
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message().rfind(c.message, 0), 0u) << status.message();
  }
}

// The table the build uses reads, and its rows decide as their why says.
class ShippedWordRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WordRuleTables tables;
    const Status read = ReadWordRuleTables(YOMIRAN_RULES_DIR, &tables);
    ASSERT_TRUE(read.ok()) << read.message();
    const Status set = rules_.Set(tables.wordRules, KanaReader());
    ASSERT_TRUE(set.ok()) << set.message();
  }

  // The rule bytes of a word: its chain rule as the rules change it.
  std::vector<uint8_t> RuleBytes(const std::vector<std::string>& fields, int accent) const {
    ChainRuleCounts counts;
    std::vector<uint8_t> bytes = EncodeChainRule(fields[kChainRule], accent, &counts);
    rules_.ApplyAccentRule(fields, accent, &bytes);
    return bytes;
  }

  WordRules rules_;
};

TEST_F(ShippedWordRulesTest, AccentRulesAdjustTheChainRule) {
  const struct {
    std::vector<std::string> fields;
    int accent;
    std::vector<uint8_t> bytes;
  } kCases[] = {
      // A dependent noun's compound rule: own accent in a flat phrase (1).
      {Feature("名詞", "非自立", "一般", "*", "*", "こと", "コト", "2/2", "C3"),
       2,
       {EncodeRuleByte(kAlways, kRuleOwnAccentIfFlat)}},
      {Feature("名詞", "非自立", "一般", "*", "*", "もの", "モノ", "0/2", "動詞%F2@0/形容詞%F2@-1"),
       0,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt0),
        EncodeRuleByte(kAfterAdjective, kRuleIfFlatFallAtMinus1)}},
      {Feature("名詞", "一般", "*", "*", "*", "人", "ヒト", "2/2", "C3"),
       2,
       {EncodeRuleByte(kAlways, kRuleFallBefore)}},
      // Forms of suffix verbs of the 一段 type without a rule: F3 on their
      // last but one mora.
      {Feature("動詞", "接尾", "*", "一段", "連用形", "れる", "レ"),
       0,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt0)}},
      {Feature("動詞", "接尾", "*", "一段", "連用形", "られる", "ラレ"),
       2,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt1)}},
      {Feature("動詞", "接尾", "*", "一段", "基本形", "られる", "ラレル", "0/3", "動詞%F3@2"),
       0,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt2)}},
      {Feature("動詞", "接尾", "*", "五段・サ行", "連用形", "す", "シ"), 1, {}},
      // Forms of the negative ない before た, て, ば: own accent in a flat
      // phrase (49); its end form and other auxiliaries keep their rule.
      {Feature("助動詞", "*", "*", "特殊・ナイ", "連用タ接続", "ない", "ナカッ", "1/3",
               "動詞%F3@0"),
       1,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleFallBeforeOrOwnAccent),
        EncodeRuleByte(kAlways, kRuleNoEffect)}},
      {Feature("助動詞", "*", "*", "特殊・ナイ", "基本形", "ない", "ナイ", "1/2",
               "動詞%F3@0/形容詞%F2@1"),
       1,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt0),
        EncodeRuleByte(kAfterAdjective, kRuleIfFlatFallAt1),
        EncodeRuleByte(kAlways, kRuleNoEffect)}},
      {Feature("助動詞", "*", "*", "下二・タ行", "仮定形", "つ", "ツレ", "0/2", "動詞%F3@0"),
       0,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt0)}},
      // A dependent verb without a rule: after a particle (て), its own
      // accent only in a flat phrase; directly after a verb, the verbs'
      // default (no byte). The dependent くる has a row of its own.
      {Feature("動詞", "非自立", "*", "一段", "連用形", "みる", "ミ", "1/1"),
       1,
       {EncodeRuleByte(kAfterParticle, kRuleIfFlatFallAt1)}},
      {Feature("動詞", "非自立", "*", "カ変・クル", "連用形", "くる", "キ", "1/1"),
       1,
       {EncodeRuleByte(kAlways, kRuleOwnAccentIfFlat)}},
      {Feature("動詞", "非自立", "*", "一段", "連用形", "いる", "イ", "0/1"),
       0,
       {EncodeRuleByte(kAfterParticle, kRuleNoEffect)}},
      // The attributive の after a noun: a fall on the noun's last mora goes.
      {Feature("助詞", "連体化", "*", "*", "*", "の", "ノ", "0/1", "動詞%F2@0/形容詞%F1"),
       0,
       {EncodeRuleByte(kAfterNoun, kRuleFlatIfFallBefore),
        EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt0),
        EncodeRuleByte(kAfterAdjective, kRuleNoEffect)}},
      // The suffix 者 シャ after a noun: the last but one mora of the noun
      // (35), flat after anything else; 者 モノ keeps its rule.
      {Feature("名詞", "接尾", "一般", "*", "*", "者", "シャ", "1/1", "C4"),
       1,
       {EncodeRuleByte(kAfterNoun, kRuleFallAtMinus1), EncodeRuleByte(kAlways, kRuleFlat)}},
      {Feature("名詞", "接尾", "一般", "*", "*", "者", "モノ", "2/2", "C4"),
       2,
       {EncodeRuleByte(kAlways, kRuleFlat)}},
      // The copula's past and the ある of である: after a flat phrase, a + 1
      // (24); the continuative で still changes nothing.
      {Feature("助動詞", "*", "*", "特殊・ダ", "連用タ接続", "だ", "ダッ", "0/2", "名詞%F1"),
       0,
       {EncodeRuleByte(kAfterNoun, kRuleIfFlatFallAt1)}},
      {Feature("助動詞", "*", "*", "五段・ラ行アル", "基本形", "ある", "アル", "1/2", "動詞%F1"),
       1,
       {EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt1),
        EncodeRuleByte(kAlways, kRuleNoEffect)}},
      {Feature("助動詞", "*", "*", "特殊・ダ", "連用形", "だ", "デ", "1/1", "名詞%F1"),
       1,
       {EncodeRuleByte(kAfterNoun, kRuleNoEffect), EncodeRuleByte(kAlways, kRuleNoEffect)}},
      // Prefixes that single out what the noun names open a phrase before
      // it (15); other prefixes keep their rule (14).
      {Feature("接頭詞", "名詞接続", "*", "*", "*", "本", "ホン", "1/2", "P2"),
       1,
       {EncodeRuleByte(kAlways, kRuleNextOpensPhrase)}},
      {Feature("接頭詞", "名詞接続", "*", "*", "*", "元", "モト", "2/2", "P2"),
       2,
       {EncodeRuleByte(kAlways, kRuleNextOpensPhrase)}},
      {Feature("接頭詞", "名詞接続", "*", "*", "*", "再", "サイ", "1/2", "P2"),
       1,
       {EncodeRuleByte(kAlways, kRuleOwnAccentOrFirstMora)}},
      {Feature("接頭詞", "数接続", "*", "*", "*", "前", "ゼン", "1/2", "P2"),
       1,
       {EncodeRuleByte(kAlways, kRuleOwnAccentOrFirstMora)}},
      // The quotative と after a verb or an auxiliary: a flat phrase falls on
      // the mora before it (23); the conditional と keeps its rule.
      {Feature("助詞", "格助詞", "引用", "*", "*", "と", "ト", "0/1", "形容詞%F1/動詞%F1"),
       0,
       {EncodeRuleByte(kAfterAdjective, kRuleNoEffect),
        EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt0)}},
      {Feature("助詞", "接続助詞", "*", "*", "*", "と", "ト", "0/1", "形容詞%F1/動詞%F1"),
       0,
       {EncodeRuleByte(kAfterAdjective, kRuleNoEffect),
        EncodeRuleByte(kAfterVerbOrAuxiliary, kRuleNoEffect)}},
      // Suffixes whose compounds take one rule: そう of appearance on its
      // own first mora, 的 flat, たち keeping an accented noun's fall;
      // another adjectival suffix keeps its rule.
      {Feature("名詞", "接尾", "助動詞語幹", "*", "*", "そう", "ソー", "0/2", "C3"),
       0,
       {EncodeRuleByte(kAlways, kRuleFallOnFirstMora)}},
      {Feature("名詞", "接尾", "形容動詞語幹", "*", "*", "的", "テキ", "0/2", "C3"),
       0,
       {EncodeRuleByte(kAlways, kRuleFlat)}},
      {Feature("名詞", "接尾", "一般", "*", "*", "たち", "タチ", "0/2", "C3"),
       0,
       {EncodeRuleByte(kAfterNoun, kRuleIfFlatFallAt0)}},
      {Feature("名詞", "接尾", "形容動詞語幹", "*", "*", "気", "ゲ", "0/1", "C3"),
       0,
       {EncodeRuleByte(kAlways, kRuleFallBefore)}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fields[kBase] + " " + c.fields[kPronunciation] + " " + c.fields[kChainRule]);
    EXPECT_EQ(RuleBytes(c.fields, c.accent), c.bytes);
  }
}

TEST_F(ShippedWordRulesTest, ClassesReadingsAccentsAndJoins) {
  // Words that take another class than their id's.
  const struct {
    std::vector<std::string> fields;
    PosClass posClass;
  } kClasses[] = {
      {Feature("名詞", "非自立", "一般", "*", "*", "の", "ノ"), kSpecialSuffixClass},
      {Feature("動詞", "非自立", "*", "一段", "基本形", "いる", "イル"), kVerbSuffixClass},
      {Feature("動詞", "非自立", "*", "一段", "連用形", "いる", "イ"), kNoPosClass},
      {Feature("動詞", "非自立", "*", "一段", "未然形", "いける", "イケ"), kVerbClass},
      {Feature("動詞", "自立", "*", "五段・ラ行", "連用タ接続", "よる", "ヨッ"),
       kDependentVerbClass},
      {Feature("動詞", "自立", "*", "一段", "連用タ接続", "寄る", "ヨッ"), kNoPosClass},
  };
  for (const auto& c : kClasses)
    EXPECT_EQ(rules_.WordClass(c.fields), c.posClass) << c.fields[kBase];
  EXPECT_EQ(rules_.IdClass({"動詞", "非自立", "*", "*", "五段・ラ行", "未然形", "なる"}),
            kVerbClass);
  EXPECT_EQ(rules_.IdClass({"名詞", "非自立", "副詞可能", "*", "*", "*", "*"}),
            kAdverbialSuffixClass);

  const std::u16string* u =
      rules_.Reading(Feature("助動詞", "*", "*", "不変化型", "基本形", "う", "ウ"));
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(*u, u"ー");
  int accent = 1;
  EXPECT_TRUE(rules_.Accent(Feature("名詞", "接尾", "助数詞", "*", "*", "日", "ニチ", "1/2"),
                            &accent));
  EXPECT_EQ(accent, 0);
  // The forms before the う of でしょう and だろう fall on their last mora.
  EXPECT_TRUE(rules_.Accent(Feature("助動詞", "*", "*", "特殊・デス", "未然形", "です", "デショ",
                                    "1/2"),
                            &accent));
  EXPECT_EQ(accent, 2);
  EXPECT_EQ(rules_.JoinMark(Feature("名詞", "非自立", "一般", "*", "*", "事", "コト"), 0),
            kJoinsFlatPhraseMark);
}

TEST(WordRulesTest, AFolderWithoutTheWordRulesFailsNamingThem) {
  testing::TempFolder folder;
  folder.Write("added_words.tsv", std::string(kAddedWordsHeader) + "\n");
  folder.Write("homograph_costs.tsv", std::string(kHomographCostsHeader) + "\n");
  folder.Write("homograph_contexts.tsv", std::string(kHomographContextsHeader) + "\n");
  WordRuleTables tables;
  const Status status = ReadWordRuleTables(folder.path(), &tables);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("word_rules.tsv"), std::string::npos) << status.message();
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
