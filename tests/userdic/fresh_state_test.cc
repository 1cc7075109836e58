// The last-error text of a freshly loaded library; its own program, so that
// no other test has failed a call before.
#include <gtest/gtest.h>

#include <string>

#include "Goiroku.h"

namespace {

TEST(GoirokuFreshStateTest, LastErrorIsEmptyUntilACallFailsAndOutlivesSuccess) {
  EXPECT_EQ(std::string(Goiroku_GetLastError()), "");
  EXPECT_EQ(Goiroku_Check("東京", "トーキョー", 0), GOIROKU_OK);
  EXPECT_EQ(std::string(Goiroku_GetLastError()), "");
  EXPECT_EQ(Goiroku_Check("東京", "トーキョー", 28), GOIROKU_ERR_POS_NUMBER);
  EXPECT_EQ(std::string(Goiroku_GetLastError()), "0:品詞コードの不正");
  EXPECT_EQ(Goiroku_Check("東京", "トーキョー", 27), GOIROKU_OK);
  EXPECT_EQ(std::string(Goiroku_GetLastError()), "0:品詞コードの不正");
}

}  // namespace
