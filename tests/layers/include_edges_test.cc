/*
 * Tests the include check in three settings: the project's own tree with its real table, small
 * trees written to a temporary folder, and table texts that Read must refuse. The SmallTree tests
 * share the table and files made in SetUp, add files of their own and compare all faults as one
 * joined text.
 */
#include "tests/layers/include_edges.h"

#include <gtest/gtest.h>

#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace layers {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeEdges, EveryIncludeOfTheTreeIsAnEdgeOfTheTable) {
  const std::string root = YOMIRAN_SOURCE_DIR;
  LayerTable table;
  std::string error;
  // Without a table that reads, the faults below would say nothing about the tree, so the test
  // stops here.
  ASSERT_TRUE(table.Read(testing::ReadFile(root + "/tests/layers/include_edges.tsv"), &error))
      << error;
  const std::vector<std::string> faults = CheckIncludes(root, table);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// A small tree: low at the bottom, high above it, and the public headers.
class SmallTree : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // "include" has a tab but no names after it: it uses nothing. Each other folder names just the
    // one below it, so anything further down is reachable only through the chain.
    ASSERT_TRUE(table_.Read("# bottom first\n"
                            "include\t\n"
                            "low\tinclude\n"
                            "high\tlow\n"
                            "high/deep\thigh\n",
                            &error))
        << error;
    tree_.Write("include/Api.h", "");
    tree_.Write("low/a.h", "#pragma once\n#include \"Api.h\"\n");
    tree_.Write("low/a.cc", "#include \"low/a.h\"\n#include <vector>\n");
  }
  std::vector<std::string> Check() { return CheckIncludes(tree_.path(), table_); }

  LayerTable table_;
  testing::TempFolder tree_;
};

TEST_F(SmallTree, AllowsItsOwnFolderWhatItNamesAndWhatThoseName) {
  tree_.Write("high/b.cc", "#include \"low/a.h\"\n#include \"Api.h\"\n#include \"b.h\"\n");
  tree_.Write("high/b.h", "");
  tree_.Write("high/deep/c.cc", "#include \"low/a.h\"\n#include \"high/b.h\"\n");
  EXPECT_EQ(Joined(Check()), "");
}

TEST_F(SmallTree, NamesTheFileAndLineOfEachWrongInclude) {
  tree_.Write("high/b.h", "");
  tree_.Write("high/deep/c.h", "");
  tree_.Write("low/wrong.cc", "// up\n#include \"low/a.h\"\n  #  include \"high/b.h\"\n");
  // Lying beneath high gives high/deep no special standing: high may include it only if the table
  // says so.
  tree_.Write("high/b.cc", "#include \"high/deep/c.h\"\n");
  tree_.Write("high/d.cc", "#include \"high/missing.h\"\n");
  tree_.Write("other/e.cc", "");
  EXPECT_EQ(Joined(Check()),
            "high/b.cc:1: \"high/deep/c.h\" is in high/deep, which high may not include\n"
            "high/d.cc:1: \"high/missing.h\" names no file of the tree\n"
            "low/wrong.cc:3: \"high/b.h\" is in high, which low may not include\n"
            "other/e.cc: in no folder of the table\n");
}

// Neither folder is in the table, so either file would be reported if it were visited.
TEST_F(SmallTree, SkipsBuildAndHiddenFolders) {
  tree_.Write("build-x/gen.cc", "#include \"high/b.h\"\n");
  tree_.Write(".git/x.cc", "");
  EXPECT_EQ(Joined(Check()), "");
}

TEST(LayerTable, RefusesAFaultyTable) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"low\n", "line 1: no tab after the folder"},
      {"low\t\nlow\t\n", "line 2: low has a line already"},
      {"high\tlow\n", "high uses low, which has no line of its own"},
      {"a\tb\nb\tc\nc\ta\n", "cycle: a -> b -> c -> a"},
  };
  // A new table for each case keeps one refused text from affecting the next.
  for (const auto& c : cases) {
    LayerTable table;
    std::string error;
    EXPECT_FALSE(table.Read(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace layers
}  // namespace yomiran
