/*
 * Checks how PhraseRules turns table rows into join marks, accent rule bytes and a variant class
 * for source words. The tests parse rows from text, load them with SetJoinRules or
 * SetSuffixAccents, and then run Apply on a TokenFields with known starting values, so that both a
 * change and the lack of one show. VariantClass is asked separately, since it returns its answer
 * instead of writing to the fields. The last two tests read whole rule folders through
 * ReadWordRuleTables.
 */
#include "tools/ymdic_build/phrase_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/accent_rule.h"
#include "dictionary/token_record.h"
#include "tests/support/test_dictionary.h"
#include "tools/ymdic_build/added_words.h"
#include "tools/ymdic_build/feature_fields.h"
#include "tools/ymdic_build/homographs.h"
#include "tools/ymdic_build/rule_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

// Feature fields of a source word; the fields no table matches stay "*".
std::vector<std::string> Feature(const char* pos, const char* pos1, const char* pos2,
                                 const char* base, const char* pronunciation = "*") {
  // Eleven fields in the order of the source. A test that needs a conjugation type overwrites its
  // "*" afterwards.
  return {pos, pos1, pos2, "*", "*", "*", base, "*", pronunciation, "0/1", "*"};
}

// Starting values for Apply. Both fields are filled, so a rule that clears one by mistake is
// noticed as well as one that sets it.
TokenFields Untouched() {
  TokenFields fields;
  fields.joinMark = kSuruFormMark;
  fields.ruleBytes = {EncodeRuleByte(kAlways, kRuleFallOnFirstMora)};
  return fields;
}

// The rows of a table's text under header, which must parse.
std::vector<RuleRow> Rows(const std::string& header, const std::string& body) {
  std::vector<RuleRow> rows;
  const Status status = ParseRuleTable(header + "\n" + body, header, &rows);
  EXPECT_TRUE(status.ok()) << status.message();
  return rows;
}

TEST(PhraseRulesTest, JoinRowsSetTheJoinMarkOfMatchingWords) {
  PhraseRules rules;
  // The comment, the blank line and the CRLF ending are part of the test: the parser has to pass
  // over the first two and drop the carriage return. The word's 一般 is matched by the row's "*".
  ASSERT_TRUE(rules
                  .SetJoinRules(Rows(kJoinRulesHeader,
                                     "# joins\n"
                                     "\n"
                                     "名詞\t非自立\t*\t*\tこと\tflat_phrase\truns on\r\n"))
                  .ok());
  TokenFields koto = Untouched();
  rules.Apply(Feature("名詞", "非自立", "一般", "こと"), &koto);
  EXPECT_EQ(koto.joinMark, kJoinsFlatPhraseMark);
  // A join row leaves the accent rule alone.
  EXPECT_EQ(koto.ruleBytes, Untouched().ruleBytes);

  // Differs from the word above in its base form only, so the base column alone must refuse it.
  TokenFields mono = Untouched();
  rules.Apply(Feature("名詞", "非自立", "一般", "もの"), &mono);
  EXPECT_EQ(mono.joinMark, kSuruFormMark);
}

TEST(PhraseRulesTest, DependentVerbRowsGiveTheClassAndNoMark) {
  PhraseRules rules;
  // Both kinds of join row are loaded together, to show that a dependent_verb row answers through
  // VariantClass and a flat_phrase row does not.
  ASSERT_TRUE(rules
                  .SetJoinRules(Rows(kJoinRulesHeader,
                                     "動詞\t*\t*\t五段・ラ行\tよる\tdependent_verb\tleans on に\n"
                                     "名詞\t*\t*\t*\tこと\tflat_phrase\truns on\n"))
                  .ok());
  std::vector<std::string> yoru = Feature("動詞", "自立", "*", "よる");
  yoru[kConjugationType] = "五段・ラ行";
  EXPECT_EQ(rules.VariantClass(yoru), kDependentVerbClass);
  TokenFields fields = Untouched();
  rules.Apply(yoru, &fields);
  EXPECT_EQ(fields.joinMark, kSuruFormMark);

  // With only the conjugation type changed the row no longer applies, although the base form still
  // matches.
  std::vector<std::string> otherType = yoru;
  otherType[kConjugationType] = "一段";
  EXPECT_EQ(rules.VariantClass(otherType), kNoPosClass);
  EXPECT_EQ(rules.VariantClass(Feature("名詞", "非自立", "一般", "こと")), kNoPosClass);
}

TEST(PhraseRulesTest, FirstMatchingAccentRowReplacesTheRuleBytes) {
  PhraseRules rules;
  // シャ fits both rows, so the expected FallAtMinus1 proves that the earlier one wins; モノ fails the
  // first row's reading and falls through to the second. Swapping the rows would give シャ the flat
  // rule.
  ASSERT_TRUE(rules
                  .SetSuffixAccents(Rows(kSuffixAccentsHeader,
                                         "*\t接尾\t*\t者\tシャ\tnoun\tFallAtMinus1\tperson\n"
                                         "*\t接尾\t*\t者\t*\talways\tFlat\tany other reading\n"))
                  .ok());
  const struct {
    const char* pronunciation;
    uint8_t ruleByte;
  } cases[] = {
      {"シャ", EncodeRuleByte(kAfterNoun, kRuleFallAtMinus1)},
      {"モノ", EncodeRuleByte(kAlways, kRuleFlat)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pronunciation);
    TokenFields fields = Untouched();
    rules.Apply(Feature("名詞", "接尾", "一般", "者", c.pronunciation), &fields);
    EXPECT_EQ(fields.ruleBytes, std::vector<uint8_t>{c.ruleByte});
    // Accent rows must not touch the join mark.
    EXPECT_EQ(fields.joinMark, kSuruFormMark);
  }
  // No row has this base form, so the starting rule bytes have to survive.
  TokenFields other = Untouched();
  rules.Apply(Feature("名詞", "接尾", "一般", "家"), &other);
  EXPECT_EQ(other.ruleBytes, Untouched().ruleBytes);
}

TEST(PhraseRulesTest, RowsThatSayNothingKnownNameTheLine) {
  // These rows parse, as Rows expects, and are refused only when SetSuffixAccents interprets their
  // words. In the third, condition and rule are each known but not allowed together.
  const struct {
    const char* row;
    const char* message;
  } cases[] = {
      {"名詞\t*\t*\t*\t*\tsometimes\tFlat\tx", "line 2: unknown condition \"sometimes\""},
      {"名詞\t*\t*\t*\t*\talways\tLoud\tx", "line 2: unknown rule \"Loud\""},
      {"名詞\t*\t*\t*\t*\tnoun\tFlat\tx", "line 2: rule Flat cannot have condition noun"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    PhraseRules rules;
    const Status status = rules.SetSuffixAccents(Rows(kSuffixAccentsHeader, c.row));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), c.message);
  }
  // Join rows report an unknown word in the same form, with the line number first.
  PhraseRules rules;
  EXPECT_EQ(rules.SetJoinRules(Rows(kJoinRulesHeader, "*\t*\t*\t*\tこと\ttight\tx\n")).message(),
            "line 2: unknown join \"tight\"");
}

// The tables the build uses read, and a few of their rows say what they
// should.
TEST(PhraseRulesTest, TheShippedTablesReadAndDecide) {
  // Reads the real tables, so a change to one of the rows relied on below can fail this test
  // without any change in the code.
  WordRuleTables tables;
  const Status status = ReadWordRuleTables(YOMIRAN_RULES_DIR, &tables);
  ASSERT_TRUE(status.ok()) << status.message();
  PhraseRules rules;
  ASSERT_TRUE(rules.SetJoinRules(tables.joinRules).ok());
  ASSERT_TRUE(rules.SetSuffixAccents(tables.suffixAccents).ok());
  const struct {
    std::vector<std::string> fields;
    uint8_t ruleByte;
  } cases[] = {
      // そう of appearance on its own first mora; 的 compounds flat; たち
      // keeps an accented noun's fall.
      {Feature("名詞", "接尾", "助動詞語幹", "そう", "ソー"),
       EncodeRuleByte(kAlways, kRuleFallOnFirstMora)},
      {Feature("名詞", "接尾", "形容動詞語幹", "的", "テキ"), EncodeRuleByte(kAlways, kRuleFlat)},
      {Feature("名詞", "接尾", "一般", "たち", "タチ"),
       EncodeRuleByte(kAfterNoun, kRuleIfFlatFallAt0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields[kBase]);
    TokenFields fields = Untouched();
    rules.Apply(c.fields, &fields);
    EXPECT_EQ(fields.ruleBytes, std::vector<uint8_t>{c.ruleByte});
  }
  // Another adjectival suffix keeps its rule.
  TokenFields ge = Untouched();
  // Shares its three part-of-speech fields with 的 above, so the table has to tell them apart by
  // something narrower than word class.
  rules.Apply(Feature("名詞", "接尾", "形容動詞語幹", "気", "ゲ"), &ge);
  EXPECT_EQ(ge.ruleBytes, Untouched().ruleBytes);
  TokenFields koto = Untouched();
  rules.Apply(Feature("名詞", "非自立", "一般", "こと", "コト"), &koto);
  EXPECT_EQ(koto.joinMark, kJoinsFlatPhraseMark);
  // The reading is that of an inflected form while the base stays よる; the class must still be
  // found.
  std::vector<std::string> yotte = Feature("動詞", "自立", "*", "よる", "ヨッ");
  yotte[kConjugationType] = "五段・ラ行";
  EXPECT_EQ(rules.VariantClass(yotte), kDependentVerbClass);
}

TEST(PhraseRulesTest, AFolderWithoutTheJoinTableFailsNamingIt) {
  testing::TempFolder folder;
  // These tables hold a header and no rows, which must count as valid; otherwise the failure would
  // name one of them.
  folder.Write("added_words.tsv", std::string(kAddedWordsHeader) + "\n");
  folder.Write("homograph_costs.tsv", std::string(kHomographCostsHeader) + "\n");
  folder.Write("homograph_contexts.tsv", std::string(kHomographContextsHeader) + "\n");
  WordRuleTables tables;
  const Status status = ReadWordRuleTables(folder.path(), &tables);
  ASSERT_FALSE(status.ok());
  // Only the file name is looked for, which leaves the wording free. No suffix accent table was
  // written either, yet the message must name the join table.
  EXPECT_NE(status.message().find("join_rules.tsv"), std::string::npos) << status.message();
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
