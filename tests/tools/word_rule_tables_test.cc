/*
 * Feeds WordRuleTables small tables as text, then the shipped ones from their folder, and asks
 * them about hand-built feature fields. A join row shows its effect either as a join mark written
 * by Apply or as a class returned by VariantClass, while an accent row replaces the rule bytes
 * through Apply. Columns are found by their header names, so the tables here differ in which
 * fields they match on. Lookups start from a TokenFields with known values, and the cases without
 * a match compare against those values again.
 */
#include "tools/ymdic_build/word_rule_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/core/accent_rule.h"
#include "converter/core/token_record.h"
#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

// Feature fields of a source word; the fields no table matches stay "*".
std::vector<std::string> Feature(const char* pos, const char* pos1, const char* pos2,
                                 const char* base, const char* pronunciation = "*") {
  // Position gives a field its meaning: base is the seventh and pronunciation the ninth. Tests
  // that need a conjugation type set it afterwards through kConjugationType.
  return {pos, pos1, pos2, "*", "*", "*", base, "*", pronunciation, "0/1", "*"};
}

TokenFields Untouched() {
  TokenFields fields;
  fields.joinMark = kSuruFormMark;
  fields.ruleBytes = {EncodeRuleByte(kAlways, kRuleFallOnFirstMora)};
  return fields;
}

TEST(WordRuleTablesTest, JoinRowsSetTheJoinMarkOfMatchingWords) {
  WordRuleTables tables;
  // The comment and the blank line may stand before the header, and the \r\n does not spoil the
  // row. pos2 is no column of this table, so 一般 plays no part in the match; もの below fails on the
  // base alone.
  ASSERT_TRUE(tables
                  .ParseJoinRules("# joins\n"
                                  "pos\tpos1\tbase\tjoin\twhy\n"
                                  "\n"
                                  "名詞\t非自立\tこと\tflat_phrase\truns on\r\n")
                  .ok());
  TokenFields koto = Untouched();
  tables.Apply(Feature("名詞", "非自立", "一般", "こと"), &koto);
  EXPECT_EQ(koto.joinMark, kJoinsFlatPhraseMark);
  EXPECT_EQ(koto.ruleBytes, Untouched().ruleBytes);

  TokenFields mono = Untouched();
  tables.Apply(Feature("名詞", "非自立", "一般", "もの"), &mono);
  EXPECT_EQ(mono.joinMark, kSuruFormMark);
}

TEST(WordRuleTablesTest, DependentVerbRowsGiveTheClassAndNoMark) {
  WordRuleTables tables;
  // The two joins answer through different calls: dependent_verb gives a class from VariantClass
  // and leaves the mark as it was, and flat_phrase sets a mark in Apply and gives kNoPosClass.
  ASSERT_TRUE(tables
                  .ParseJoinRules("pos\ttype\tbase\tjoin\twhy\n"
                                  "動詞\t五段・ラ行\tよる\tdependent_verb\tleans on に\n"
                                  "名詞\t*\tこと\tflat_phrase\truns on\n")
                  .ok());
  std::vector<std::string> yoru = Feature("動詞", "自立", "*", "よる");
  yoru[kConjugationType] = "五段・ラ行";
  EXPECT_EQ(tables.VariantClass(yoru), kDependentVerbClass);
  TokenFields fields = Untouched();
  tables.Apply(yoru, &fields);
  EXPECT_EQ(fields.joinMark, kSuruFormMark);

  std::vector<std::string> otherType = yoru;
  // The base still matches, but one cell that differs is enough to rule the row out.
  otherType[kConjugationType] = "一段";
  EXPECT_EQ(tables.VariantClass(otherType), kNoPosClass);
  EXPECT_EQ(tables.VariantClass(Feature("名詞", "非自立", "一般", "こと")), kNoPosClass);
}

TEST(WordRuleTablesTest, FirstMatchingAccentRowReplacesTheRuleBytes) {
  WordRuleTables tables;
  // A "*" cell matches any value, so シャ fits both rows and takes FallAtMinus1 because that row
  // comes first. モノ fails the first row and falls through to Flat. In a table, a special row
  // therefore has to stand above the general one.
  ASSERT_TRUE(tables
                  .ParseSuffixAccents("pos1\tbase\tpronunciation\tcondition\trule\twhy\n"
                                      "接尾\t者\tシャ\tnoun\tFallAtMinus1\tperson\n"
                                      "接尾\t者\t*\talways\tFlat\tany other reading\n")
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
    tables.Apply(Feature("名詞", "接尾", "一般", "者", c.pronunciation), &fields);
    // One byte is left: the row's byte takes the place of the old one and is not added to it.
    EXPECT_EQ(fields.ruleBytes, std::vector<uint8_t>{c.ruleByte});
    EXPECT_EQ(fields.joinMark, kSuruFormMark);
  }
  TokenFields other = Untouched();
  tables.Apply(Feature("名詞", "接尾", "一般", "家"), &other);
  EXPECT_EQ(other.ruleBytes, Untouched().ruleBytes);
}

TEST(WordRuleTablesTest, MalformedTablesNameTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "no header line"},
      {"pos\tcondition\trule\n", "line 1: no column \"why\""},
      {"pos\trule\twhy\n", "line 1: no column \"condition\""},
      {"pos\tcolour\tcondition\trule\twhy\n", "line 1: unknown column \"colour\""},
      {"pos\tcondition\trule\twhy\n名詞\talways\tFlat\n",
       "line 2: 3 cells, the header has 4"},
      {"pos\tcondition\trule\twhy\n名詞\talways\tFlat\t\n", "line 2: no reason in \"why\""},
      {"pos\tcondition\trule\twhy\n名詞\tsometimes\tFlat\tx\n",
       "line 2: unknown condition \"sometimes\""},
      {"pos\tcondition\trule\twhy\n名詞\talways\tLoud\tx\n", "line 2: unknown rule \"Loud\""},
      {"pos\tcondition\trule\twhy\n名詞\tnoun\tFlat\tx\n",
       "line 2: rule Flat cannot have condition noun"},
  };
  // The messages are compared whole, so a change of wording in the parser has to be made here as
  // well. In the last case noun and Flat are each known words and the pair is what is refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WordRuleTables tables;
    const Status status = tables.ParseSuffixAccents(c.text);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), c.message);
  }
  WordRuleTables tables;
  EXPECT_EQ(tables.ParseJoinRules("base\tjoin\twhy\nこと\ttight\tx\n").message(),
            "line 2: unknown join \"tight\"");
}

// The tables the build uses load, and a few of their rows say what they
// should.
TEST(WordRuleTablesTest, TheShippedTablesLoadAndDecide) {
  // These expectations rest on the table files in that folder, so an edit to the rows for そう, 的,
  // たち, こと or よる can fail this test without any change to the code.
  WordRuleTables tables;
  const Status status = tables.Load(YOMIRAN_WORD_RULES_DIR);
  ASSERT_TRUE(status.ok()) << status.message();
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
    tables.Apply(c.fields, &fields);
    EXPECT_EQ(fields.ruleBytes, std::vector<uint8_t>{c.ruleByte});
  }
  // Another adjectival suffix keeps its rule.
  TokenFields ge = Untouched();
  // 気 has the same pos, pos1 and pos2 as 的 above, so a row for 的 that matched on those fields
  // alone would change this word too.
  tables.Apply(Feature("名詞", "接尾", "形容動詞語幹", "気", "ゲ"), &ge);
  EXPECT_EQ(ge.ruleBytes, Untouched().ruleBytes);
  TokenFields koto = Untouched();
  tables.Apply(Feature("名詞", "非自立", "一般", "こと", "コト"), &koto);
  EXPECT_EQ(koto.joinMark, kJoinsFlatPhraseMark);
  // The pronunciation ヨッ is that of an inflected form; the base よる still leads it to the class.
  std::vector<std::string> yotte = Feature("動詞", "自立", "*", "よる", "ヨッ");
  yotte[kConjugationType] = "五段・ラ行";
  EXPECT_EQ(tables.VariantClass(yotte), kDependentVerbClass);
}

TEST(WordRuleTablesTest, LoadNamesTheMissingFile) {
  WordRuleTables tables;
  const Status status = tables.Load("/nonexistent-rules");
  ASSERT_FALSE(status.ok());
  // None of the tables exists there; the message gives the full path of the join table.
  EXPECT_NE(status.message().find("/nonexistent-rules/join_rules.tsv"), std::string::npos);
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
