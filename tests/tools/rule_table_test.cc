/*
 * Checks the parser of tab-separated rule tables, the patterns that rows match against a word's
 * feature fields, and the reading of a whole folder of tables. Parsing runs on inline text with a
 * three-column header; the folder tests use an empty temporary folder and then the project's own
 * rules.
 */
#include "tools/ymdic_build/rule_table.h"

#include <gtest/gtest.h>

#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr char kHeader[] = "surface\tlike\twhy";

TEST(RuleTableTest, RowsFollowTheHeaderSkippingBlankAndCommentLines) {
  std::vector<RuleRow> rows;
  ASSERT_TRUE(ParseRuleTable("surface\tlike\twhy\r\n# note\n\n時間\t週間\thours\r\n分\t秒\tx",
                             kHeader, &rows)
                  .ok());
  ASSERT_EQ(rows.size(), 2u);
  // Line numbers count from 1 and include the header, comment and blank lines: header 1, note 2,
  // blank 3, so the first row is 4. The carriage returns are dropped from header and fields, and
  // the last row needs no newline.
  EXPECT_EQ(rows[0].line, 4);
  EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"時間", "週間", "hours"}));
  EXPECT_EQ(rows[1].line, 5);
  EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"分", "秒", "x"}));

  // The same vector is passed again, so a parse must discard the rows of the one before.
  ASSERT_TRUE(ParseRuleTable("surface\tlike\twhy\n", kHeader, &rows).ok());
  EXPECT_TRUE(rows.empty());
}

TEST(RuleTableTest, MalformedTablesFailNamingTheLine) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"", "no header"},
      {"surface\twhy\n時間\thours\n", "line 1: the header"},
      {"surface\tlike\twhy\n時間\thours\n", "line 2: 2 fields, not 3"},
      {"surface\tlike\twhy\n\n時間\t週間\thours\tmore\n", "line 3: 4 fields"},
      {"surface\tlike\twhy\n時間\t\thours\n", "line 2: an empty field"},
  };
  for (const auto& c : kCases) {
    std::vector<RuleRow> rows;
    const Status status = ParseRuleTable(c.text, kHeader, &rows);
    EXPECT_FALSE(status.ok()) << c.text;
    EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
  }
}

// A pattern is compared field by field from the left, and fields it leaves out match anything: 名詞
// alone matches all of koto's seven fields.
TEST(FeaturePatternTest, FieldsMatchAnyValueOneValueOrOneOfSeveral) {
  const std::vector<std::string> koto = {"名詞", "非自立", "一般", "*", "*", "*", "こと"};
  const struct {
    const char* pattern;
    bool matches;
  } kCases[] = {
      {"名詞", true},
      {"*,非自立", true},
      {"名詞,非自立,一般,*,*,*,こと", true},
      {"名詞,*,*,*,*,*,もの|こと|事", true},
      {"名詞,*,*,*,*,*,もの|事", false},
      {"名詞,自立", false},
      {"動詞|形容詞", false},
      {"名詞,非自立,一般,*,*,*,こと,*", false},  // more fields than the word has
  };
  for (const auto& c : kCases) {
    FeaturePattern pattern;
    ASSERT_TRUE(pattern.Parse(c.pattern)) << c.pattern;
    EXPECT_EQ(pattern.Matches(koto), c.matches) << c.pattern;
  }
  // An empty field or an empty alternative fails at Parse, so it cannot pass for a wildcard, which
  // is written as *.
  for (const char* broken : {"", "名詞,", ",非自立", "名詞,|こと", "名詞,こと|"}) {
    FeaturePattern pattern;
    EXPECT_FALSE(pattern.Parse(broken)) << broken;
  }
}

TEST(RuleTableTest, AFolderWithoutATableFailsNamingTheFile) {
  testing::TempFolder folder;
  WordRuleTables tables;
  const Status status = ReadWordRuleTables(folder.path(), &tables);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("added_words.tsv"), std::string::npos);
}

TEST(RuleTableTest, TheRulesOfTheSourcesParse) {
  WordRuleTables tables;
  const Status status = ReadWordRuleTables(YOMIRAN_RULES_DIR, &tables);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_FALSE(tables.addedWords.empty());
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
