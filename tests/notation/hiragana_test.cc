/*
 * Checks HiraganaOf on short katakana spellings, including ヷ and ㇰ, for which it must return an
 * empty string.
 */
#include "notation/hiragana.h"

#include <gtest/gtest.h>

namespace yomiran {
namespace {

TEST(HiraganaTest, FormsOfKatakanaSpellings) {
  EXPECT_EQ(HiraganaOf(u"キャー"), u"きゃー");
  EXPECT_EQ(HiraganaOf(u"ヴ"), u"ゔ");
  EXPECT_EQ(HiraganaOf(u"キ゜"), u"き゜");
  EXPECT_EQ(HiraganaOf(u"ヷ"), u"");
  EXPECT_EQ(HiraganaOf(u"ㇰ"), u"");
}

}  // namespace
}  // namespace yomiran
