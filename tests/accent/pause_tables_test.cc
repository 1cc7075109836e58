#include "converter/accent/pause_tables.h"

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

// What the stretch search needs of the tables: every cell a score of one
// byte, 0 where nothing is listed, and something listed in every particle
// row and for both forms of the left word; the cells themselves are checked
// one by one below.
TEST(PauseTablesTest, EveryCellIsAByteAndEveryRowListsSomething) {
  for (int row = 0; row < ParticlePauseTable::kRows; ++row) {
    int listed = 0;
    for (int right = 0; right < kPauseTableClasses; ++right) {
      const int score = ParticlePauseTable::Score(row, right);
      EXPECT_TRUE(score >= 0 && score <= 255) << "row " << row << " class " << right;
      if (score != 0) ++listed;
    }
    EXPECT_GT(listed, 0) << "row " << row;
  }
  for (const bool continuative : {false, true}) {
    int listed = 0;
    for (int left = 0; left < kPauseTableClasses; ++left) {
      for (int right = 0; right < kPauseTableClasses; ++right) {
        const int score = ClassPairPauseTable::Score(continuative, left, right);
        EXPECT_TRUE(score >= 0 && score <= 255)
            << "flag " << continuative << " left " << left << " right " << right;
        if (score != 0) ++listed;
      }
    }
    EXPECT_GT(listed, 0) << "flag " << continuative;
  }
}

TEST(PauseTablesTest, ParticleCells) {
  struct Case {
    int row;
    int right;
    int score;
  };
  const Case cases[] = {
      {4, 42, 152},  // デ before a person's name
      {0, 5, 5},   {0, 68, 26}, {1, 43, 79},  {2, 29, 8},  {3, 59, 41},
      {4, 4, 144}, {5, 38, 1},  {6, 14, 1},   {7, 67, 6},
      // Unlisted cells.
      {5, 37, 0},  {7, 68, 0},  {0, 0, 0},    {4, 69, 0},
      // Outside the table: a class past the list must not reach into the
      // next row (row 1 has class 5 = 42).
      {8, 5, 0},   {-1, 5, 0},  {4, 70, 0},   {4, -1, 0}, {0, 70 + 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParticlePauseTable::Score(c.row, c.right), c.score)
        << "row " << c.row << " class " << c.right;
  }
}

TEST(PauseTablesTest, ClassPairCells) {
  struct Case {
    bool continuative;
    int left;
    int right;
    int score;
  };
  const Case cases[] = {
      {false, 1, 38, 53},   {false, 6, 4, 66},    {false, 26, 68, 219},
      {false, 66, 56, 1},   {false, 68, 26, 2},   {false, 31, 68, 112},
      {true, 31, 68, 248},  {false, 10, 30, 94},  {true, 10, 30, 143},
      {true, 12, 36, 106},  {true, 33, 38, 240},  {true, 32, 43, 250},
      // Unlisted cells, among them listed ones of the other flag.
      {true, 1, 38, 0},     {false, 33, 31, 0},   {false, 0, 38, 0},
      {false, 69, 69, 0},
      // Outside the table: a left class past the list must not reach into
      // the cells of the other flag (flag 1, left 10, right 30 = 143).
      {false, 70 + 10, 30, 0}, {false, 70, 0, 0}, {false, -1, 38, 0},
      {false, 1, -1, 0},    {true, 31, 70, 0},    {false, 200, 200, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassPairPauseTable::Score(c.continuative, c.left, c.right), c.score)
        << "flag " << c.continuative << " left " << c.left << " right " << c.right;
  }
}

TEST(PauseTablesTest, ParticleRowComesFromTheWholeReading) {
  struct Case {
    std::u16string_view reading;
    int row;
  };
  const Case cases[] = {
      {u"ガ", 1},  {u"ニ", 2},   {u"オ", 3},    {u"デ", 4},   {u"エ", 5},  {u"カラ", 6},
      {u"ヨリ", 7}, {u"ア", 0},   {u"ラカ", 0},  {u"カラア", 0}, {u"ガガ", 0}, {u"デア", 0},
      {u"カ", 0},  {u"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParticlePauseTable::RowOf(testing::Codes(c.reading)), c.row)
        << Utf8(c.reading);
  }
}

}  // namespace
}  // namespace yomiran
