// The small source files: matrix.bin, char.bin, left-id.def, pos-id.def and
// the feature fields.
#include <gtest/gtest.h>

#include "tests/tools/mecab_source.h"
#include "tools/ymdic_build/feature_fields.h"
#include "tools/ymdic_build/id_definitions.h"
#include "tools/ymdic_build/mecab_char_property.h"
#include "tools/ymdic_build/mecab_matrix.h"

namespace yomiran {
namespace dicbuild {
namespace {

using yomiran::testing::MecabSource;

// Cell(3, 7) is 307 and Cell(7, 3) is 703, so a reader that swapped the two ids would be noticed.
TEST(MecabMatrixTest, CostIsIndexedByPrecedingRightIdAndFollowingLeftId) {
  const std::string bytes = MecabSource().Files()["matrix.bin"];
  MecabMatrix matrix;
  ASSERT_TRUE(ParseMecabMatrix(bytes, &matrix).ok());
  EXPECT_EQ(matrix.leftSize, 11);
  EXPECT_EQ(matrix.Cost(3, 7), MecabSource::Cell(3, 7));
  EXPECT_EQ(matrix.Cost(10, 0), MecabSource::Cell(10, 0));

  // Nothing at all, a cut inside the second size, a last cell cut in half, and one cell too many.
  for (const std::string& damaged : {std::string(), bytes.substr(0, 3),
                                     bytes.substr(0, bytes.size() - 1), bytes + "xx"})
    EXPECT_FALSE(ParseMecabMatrix(damaged, &matrix).ok()) << damaged.size();
}

TEST(MecabCharPropertyTest, ReadsTheCategoryNamesInOrder) {
  const std::string bytes = MecabSource().Files()["char.bin"];
  std::vector<std::string> names;
  ASSERT_TRUE(ParseCharCategoryNames(bytes, &names).ok());
  EXPECT_EQ(names, (std::vector<std::string>{"DEFAULT", "SPACE", "KANJI", "KATAKANA",
                                              "HIRAGANA", "ALPHA"}));

  std::string unterminated = bytes;
  // The names start after the 4-byte count in slots of 32 bytes. Filling the first slot completely
  // leaves no zero byte to end its name.
  unterminated.replace(4, 32, std::string(32, 'A'));
  std::string twice = bytes;
  // The second slot holds "SPACE" followed by zeros. Five letters replace the name and two more go
  // into the padding, which makes it a second "DEFAULT".
  twice.replace(4 + 32, 5, "DEFAU");
  twice.replace(4 + 32 + 5, 2, "LT");
  for (const std::string& damaged :
       {std::string(), bytes.substr(0, bytes.size() - 4), unterminated, twice})
    EXPECT_FALSE(ParseCharCategoryNames(damaged, &names).ok());
}

TEST(IdDefinitionsTest, ContextIdsNeedEveryIdOnceWithSevenFields) {
  std::vector<std::vector<std::string>> ids;
  // The lines are out of order and one ends in \r\n; the results must still be placed by id,
  // without the \r.
  ASSERT_TRUE(ParseContextIds("1 名詞,一般,*,*,*,*,*\r\n0 BOS/EOS,*,*,*,*,*,BOS/EOS\n", &ids).ok());
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[1][0], "名詞");
  EXPECT_EQ(ids[0][6], "BOS/EOS");

  // Among these are id 1 without id 0, which leaves a gap, and id 0 given twice.
  for (const char* damaged : {"", "0 a,b,c\n", "x a,b,c,d,e,f,g\n", "1 a,b,c,d,e,f,g\n",
                              "0 a,b,c,d,e,f,g\n0 a,b,c,d,e,f,g\n", "99999 a,b,c,d,e,f,g\n"})
    EXPECT_FALSE(ParseContextIds(damaged, &ids).ok()) << damaged;
}

TEST(IdDefinitionsTest, PosIdsMapFourFieldsToTheirNumber) {
  std::map<std::string, int> classes;
  ASSERT_TRUE(ParsePosIds("名詞,一般,*,* 38\n助動詞,*,*,* 25\n", &classes).ok());
  EXPECT_EQ(classes.at("名詞,一般,*,*"), 38);
  EXPECT_EQ(classes.at("助動詞,*,*,*"), 25);
  // The damage covers a missing number, one that is no number, a name given twice, and 256, which
  // is one more than a byte holds.
  for (const char* damaged : {"", "名詞,一般,*,*\n", "名詞,一般,*,* x\n",
                              "a 1\na 2\n", "a 256\n"})
    EXPECT_FALSE(ParsePosIds(damaged, &classes).ok()) << damaged;
}

// An empty feature is one empty field, and a comma at the end opens another empty one. Inside
// quotes a doubled quote stands for a single one, and a quote left open is an error.
TEST(FeatureFieldsTest, SplitsAtCommasOutsideQuotes) {
  const struct {
    const char* feature;
    bool ok;
    std::vector<std::string> fields;
  } kCases[] = {
      {"名詞,一般,*", true, {"名詞", "一般", "*"}},
      {"", true, {""}},
      {"a,,b,", true, {"a", "", "b", ""}},
      {"\"1,000\",数", true, {"1,000", "数"}},
      {"\"say \"\"hi\"\"\",x", true, {"say \"hi\"", "x"}},
      {"\"open,x", false, {}},
  };
  // Starts with more entries than any case yields and is reused from case to case, so leftovers
  // show up if SplitFeature appends instead of replacing.
  std::vector<std::string> fields = {"left", "over", "from", "before", "x", "y"};
  for (const auto& c : kCases) {
    EXPECT_EQ(SplitFeature(c.feature, &fields), c.ok) << c.feature;
    // After a failure the contents of fields are left open, so they are compared on success only.
    if (c.ok) {
      EXPECT_EQ(fields, c.fields) << c.feature;
    }
  }
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
