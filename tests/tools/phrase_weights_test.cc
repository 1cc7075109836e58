/*
 * Checks that AddPhraseModel turns a tab-separated weights file into a phrase model inside a
 * dictionary image, and that it refuses malformed input. Each image starts as a TestDictionary
 * build; the good files are then read back through the section table and the tail of the POS
 * section, while the bad ones are judged by the Status message alone.
 */
#include "tools/ymdic_build/phrase_weights.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary/phrase_model.h"
#include "dictionary/pos_table.h"
#include "dictionary/system_dictionary.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace dicbuild {
namespace {

using testing::TempFolder;
using testing::TestDictionary;

// The phrase model of a ymdic.bin image.
PhraseModel ModelOf(const std::string& image) {
  SystemSectionBodies bodies;
  // EXPECT rather than ASSERT, since gtest's fatal assertions only compile in functions returning
  // void.
  EXPECT_EQ(FindSystemSections(ViewOf(image), &bodies), kSystemSectionCount);
  return PhraseModel::Find(PosTable(bodies[kPosSection]).Tail());
}

TEST(PhraseWeightsTest, TheWeightsGoBehindThePosClassesAndReplaceAnOlderModel) {
  TempFolder folder;
  folder.Write("a.tsv", "# a comment\nbias\t-12\nrule\t30\n0000000a\t5\nffffffff\t-6\n");
  folder.Write("b.tsv", "bias\t1\n00000001\t2\n");
  const std::string plain = TestDictionary().Build();
  std::string image = plain;
  ASSERT_TRUE(AddPhraseModel(folder.File("a.tsv"), &image).ok());
  PhraseModel model = ModelOf(image);
  ASSERT_TRUE(model.present());
  EXPECT_EQ(model.bias(), -12);
  EXPECT_EQ(model.ruleWeight(), 30);
  // Keys are hexadecimal: 0000000a in the file is looked up as 10.
  EXPECT_EQ(model.WeightOf(10), 5);
  EXPECT_EQ(model.WeightOf(0xFFFFFFFF), -6);

  ASSERT_TRUE(AddPhraseModel(folder.File("b.tsv"), &image).ok());
  model = ModelOf(image);
  EXPECT_EQ(model.bias(), 1);
  // b.tsv has no rule line, so the weight reads 0 and the 30 of a.tsv does not linger; key 10 is
  // gone likewise.
  EXPECT_EQ(model.ruleWeight(), 0);
  EXPECT_EQ(model.WeightOf(10), 0);
  EXPECT_EQ(model.WeightOf(1), 2);
  // Everything but the POS section's tail is as it was.
  EXPECT_EQ(image.size(), plain.size() + 8 + 16 + 2 * 8);
}

TEST(PhraseWeightsTest, AWrongLineNamesTheFileAndLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // The limits sit one past the range: hex 100000000 is 2^32, and 2147483648 is 2^31. The short
  // key 0a passes, as the complaint there is about the weight.
  const Case cases[] = {
      {"no bias", "0000000a\t5\n", "no bias line"},
      {"no tab", "bias\t1\n0000000a 5\n", "line 2: no tab"},
      {"a key that is no number", "bias\t1\nkey\t5\n", "line 2: the key"},
      {"a key beyond 32 bits", "bias\t1\n100000000\t5\n", "line 2: the key"},
      {"a weight beyond 32 bits", "bias\t1\n0a\t2147483648\n", "line 2: the weight"},
      {"a weight with more after it", "bias\t1x\n", "line 1: the weight"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("w.tsv", c.text);
    std::string image = TestDictionary().Build();
    const Status status = AddPhraseModel(folder.File("w.tsv"), &image);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(folder.File("w.tsv")), std::string::npos);
    EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
  }
  std::string image = TestDictionary().Build();
  EXPECT_FALSE(AddPhraseModel(folder.File("absent.tsv"), &image).ok());
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
