/*
 * Runs AlignDerivedText over pairs of a source and a text derived from it, and compares the two
 * vectors it fills: where in the source each derived unit comes from, and whether that unit was
 * matched. A table covers short edits, and a second test covers long texts with no unit in common.
 * Origins hold one entry more than the derived text, the source's length, while matched has no
 * entry for the end.
 */
#include "converter/core/text_origins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yomiran {
namespace {

TEST(AlignDerivedTextTest, ReplacedStretchesComeFromWhereTheyBegin) {
  const struct {
    const char* name;
    std::u16string source;
    std::u16string derived;
    // Offsets count UTF-16 units: in "a unit dropped" the emoji fills 1 and 2, so い comes from 3.
    std::vector<uint32_t> origins;  // without the end
    std::vector<bool> matched;
  } cases[] = {
      {"the same text", u"あいう", u"あいう", {0, 1, 2}, {true, true, true}},
      {"a symbol spelled out", u"∞と", u"無限大と", {0, 0, 0, 1}, {false, false, false, true}},
      {"a unit inserted", u"３０に", u"３０分に", {0, 1, 2, 2}, {true, true, false, true}},
      {"a unit dropped", u"あ😊い", u"あい", {0, 3}, {true, true}},
      {"a unit replaced", u"10：30", u"10時30", {0, 1, 2, 3, 4}, {true, true, false, true, true}},
      {"a new end", u"あ", u"あいう", {0, 1, 1}, {true, false, false}},
      {"empty", u"", u"", {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> origins;
    std::vector<bool> matched;
    AlignDerivedText(c.source, c.derived, &origins, &matched);
    std::vector<uint32_t> expected = c.origins;
    expected.push_back(static_cast<uint32_t>(c.source.size()));
    EXPECT_EQ(origins, expected) << c.name;
    EXPECT_EQ(matched, c.matched) << c.name;
  }
}

// Beyond the window nothing agrees again: the rest comes from where the
// last match ended, and the walk stays linear.
TEST(AlignDerivedTextTest, TextsThatNeverAgreeAgain) {
  const std::u16string source(100, u'あ');
  const std::u16string derived(100, u'い');
  std::vector<uint32_t> origins;
  std::vector<bool> matched;
  AlignDerivedText(source, derived, &origins, &matched);
  ASSERT_EQ(origins.size(), 101u);
  EXPECT_EQ(origins[0], 0u);
  EXPECT_EQ(origins[99], 0u);
  EXPECT_EQ(origins[100], 100u);
}

}  // namespace
}  // namespace yomiran
