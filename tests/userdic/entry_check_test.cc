#include "userdic/core/entry_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "Goiroku.h"
#include "base/utf8.h"

namespace yomiran {
namespace {

struct CheckCase {
  std::u16string surface;
  std::u16string reading;
  int32_t pos;
  int code;
};

// A text as the test list can show it: control characters as \uXXXX, so
// that a case's name stays on one line.
std::string Shown(std::u16string_view text) {
  std::string shown;
  size_t run = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool control = i < text.size() && (text[i] < 0x20 || (text[i] >= 0x7F && text[i] <= 0x9F));
    if (i < text.size() && !control) continue;
    AppendUtf8FromUtf16(text.data() + run, i - run, &shown);
    if (control) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(text[i]));
      shown += escape;
    }
    run = i + 1;
  }
  return shown;
}

// A case's name in the test list: its texts and the code it expects.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << Shown(c.surface) << ',' << Shown(c.reading) << ',' << c.pos << " -> " << c.code;
}

class CheckEntryTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckEntryTest, GivesTheFirstFailingCheck) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(CheckEntry(c.surface, c.reading, c.pos), c.code);
}

// A word is stored as the converter sees text, so that it matches what a
// user expects it to match.
TEST(StoredSurfaceTest, IsTheSurfaceAsTheConverterSeesText) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"東京", u"東京"},
      {u"AtCoder", u"ＡＴＣＯＤＥＲ"},
      {u"ＡｔＣｏｄｅｒ", u"ＡＴＣＯＤＥＲ"},
      {u"iPhone15", u"ＩＰＨＯＮＥ１５"},
      {u"Go", u"Ｇｏ"},  // two letters keep their case, as in a text
      {u"ｶﾞｲﾄﾞ", u"ガイド"},
      {u"カ－ド", u"カード"},
      {u"a\tb", u"ａｂ"},
  };
  for (const auto& [surface, stored] : cases) EXPECT_EQ(StoredSurface(surface), stored);
}

// What an export writes imports to the same word again.
TEST(ExportedSurfaceTest, ImportsToTheSurfaceItWasWrittenFrom) {
  const std::u16string cases[] = {u"東京タ~ワー", u"カ-ド", u"カ－ド", u"あ~~", u"A-B", u"Ａ～Ｂ",
                                  u"ｶ~ﾄﾞ", u"漢~字", u"東京"};
  for (const std::u16string& surface : cases) {
    const std::u16string stored = StoredSurface(surface);
    EXPECT_EQ(StoredSurface(ExportedSurface(stored)), stored) << Utf8(surface);
  }
  EXPECT_EQ(ExportedSurface(StoredSurface(u"東京タ~ワー")), u"東京タ~ワー");
}

// Each 字 is one UTF-16 unit, so count is also the length the limit applies to: 29 and a surrogate
// pair make 31 and pass, 30 and a pair make 32 and fail.
std::u16string Kanji(int count) { return std::u16string(count, u'字'); }

INSTANTIATE_TEST_SUITE_P(
    Entries, CheckEntryTest,
    ::testing::Values(
        CheckCase{u"東京", u"トーキョー", 0, GOIROKU_OK},
        // Empty texts, surface first; accent marks alone are no reading.
        CheckCase{u"", u"", 99, GOIROKU_ERR_NO_SURFACE},
        CheckCase{u"", u"'", 99, GOIROKU_ERR_NO_SURFACE},
        CheckCase{u"東京", u"", 99, GOIROKU_ERR_NO_READING},
        CheckCase{u"東京", u"'", 27, GOIROKU_ERR_NO_READING},
        CheckCase{u"東京", u"''", 27, GOIROKU_ERR_NO_READING},
        CheckCase{u"東京", u"\u2019'", 27, GOIROKU_ERR_NO_READING},
        CheckCase{Kanji(32), u"'", 0, GOIROKU_ERR_NO_READING},
        CheckCase{u"東京", u"'ｱ", 0, GOIROKU_ERR_READING_CHARACTER},
        // What no text carries to the analysis: invisible marks, and U+FFFD
        // for bytes of a list that are no UTF-8.
        CheckCase{u"\uFEFF東京", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"東\u200B京", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"東\uFFFD", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"東京", u"ト\uFFFD", 0, GOIROKU_ERR_READING_CHARACTER},
        // Any other placement of the marks stays as it was.
        CheckCase{u"東京", u"'ト'ーキョー'", 0, GOIROKU_OK},
        // 31 units at most; a character outside the basic plane is two.
        CheckCase{Kanji(31), u"ア", 0, GOIROKU_OK},
        CheckCase{Kanji(32), u"ア", 0, GOIROKU_ERR_SURFACE_TOO_LONG},
        CheckCase{Kanji(29) + u"\U0002000B", u"ア", 0, GOIROKU_OK},
        CheckCase{Kanji(30) + u"\U0002000B", u"ア", 0, GOIROKU_ERR_SURFACE_TOO_LONG},
        CheckCase{std::u16string(32, u'A'), u"ア", 0, GOIROKU_ERR_SURFACE_TOO_LONG},
        // The stored surface counts: ｶﾞ becomes one ガ.
        CheckCase{Kanji(30) + u"ｶﾞ", u"ア", 0, GOIROKU_OK},
        // Half-width ASCII and kana are widened as the converter widens
        // them; what stays half-width, control characters and the
        // ideographic space (an ASCII space too) are refused; the first decides.
        CheckCase{u"東京A", u"ア", 0, GOIROKU_OK},
        CheckCase{u"AtCoder", u"ア", 0, GOIROKU_OK},
        CheckCase{u"\u007E", u"ア", 0, GOIROKU_OK},
        CheckCase{u"ｱ", u"ア", 0, GOIROKU_OK},
        CheckCase{u"\uFF61", u"ア", 0, GOIROKU_OK},
        CheckCase{u"東 京", u"ア", 0, GOIROKU_ERR_SURFACE_SPACE},
        CheckCase{std::u16string(1, u'\0'), u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"東\t京", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"\u007F", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"東\u0085京", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"東\u009F", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"\u00A5", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"\u203E", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        CheckCase{u"\uFF60", u"ア", 0, GOIROKU_OK},
        CheckCase{u"\uFFA0", u"ア", 0, GOIROKU_OK},
        CheckCase{u"東\u3000京", u"ア", 0, GOIROKU_ERR_SURFACE_SPACE},
        CheckCase{u"\u3000\u00A5", u"ア", 0, GOIROKU_ERR_SURFACE_SPACE},
        CheckCase{u"\u00A5\u3000", u"ア", 0, GOIROKU_ERR_SURFACE_HALF_WIDTH},
        // The reading before the number.
        CheckCase{u"東京", u"ｱ", 99, GOIROKU_ERR_READING_CHARACTER},
        CheckCase{u"東京", std::u16string(32, u'ア'), 99, GOIROKU_ERR_READING_TOO_LONG},
        CheckCase{u"東京", u"ア", 28, GOIROKU_ERR_POS_NUMBER},
        CheckCase{u"東京", u"ア", -1, GOIROKU_ERR_POS_NUMBER},
        CheckCase{u"東京", u"ア", INT32_MIN, GOIROKU_ERR_POS_NUMBER}));

}  // namespace
}  // namespace yomiran
