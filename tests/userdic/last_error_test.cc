/*
 * Checks the text composed for an error code, and the system dictionary path derived from a user
 * dictionary path. A message case sets a code and a position and then reads the text back from
 * stored state, so the set must come before the read. A path case passes in a string that already
 * holds a value, which shows whether a refusal writes to it.
 */
#include "userdic/core/last_error.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "wordlist/user_dictionary_path.h"

namespace yomiran {
namespace {

struct MessageCase {
  int code;
  int32_t position;
  std::string message;
};

// A case's name in the test list: the code and the position.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.code << " at " << c.position; }

class LastErrorTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(LastErrorTest, ComposesTheMessage) {
  const MessageCase& c = GetParam();
  SetLastError(c.code, c.position);
  EXPECT_EQ(std::string(LastError()), c.message);
}

// Messages for codes 300 to 315 open with the position in decimal, so 303 at 12 begins with 12 and
// a colon. The other codes pass 7 and expect no 7 in the text. The largest int32_t and -1 show
// that the position is printed whole and with its sign.
INSTANTIATE_TEST_SUITE_P(
    Codes, LastErrorTest,
    ::testing::Values(
        MessageCase{100, 7, "ym_user.dic以外のユーザ辞書のファイル名が指定された"},
        MessageCase{201, 7, "システム辞書(ymdic.bin)が無いかOpen出来ない"},
        MessageCase{211, 7, "ymdic.bin ファイルのロードエラー"},
        MessageCase{212, 7, "ymdic.bin ファイルが不正(posIDが見つからない)"},
        MessageCase{300, 0, "0:表記の後に ',' が無い"},
        MessageCase{301, 0, "0:表記がない"},
        MessageCase{302, 0, "0:読みの後に ',' が無い"},
        MessageCase{303, 12, "12:読みがない"},
        MessageCase{305, 0, "0:品詞がない"},
        MessageCase{310, 3, "3:読みに定義外の文字が指定されている"},
        MessageCase{311, 0, "0:読みが長すぎる (32音節未満)"},
        MessageCase{312, 0, "0:表記に半角文字が使われている"},
        MessageCase{313, 0, "0:表記に空白が含まれている"},
        MessageCase{314, 2147483647, "2147483647:品詞コードの不正"},
        MessageCase{315, -1, "-1:表記が長すぎる(32文字未満)"},
        MessageCase{401, 7, "ym_user.dic ファイルが読めない"},
        MessageCase{402, 7, "ym_user.dic が壊れている"},
        MessageCase{403, 7, "ym_user.dic に保存できない(データが多すぎる？）"},
        MessageCase{404, 7, "ym_user.dic がOpen(w)出来ない"},
        MessageCase{405, 7, "内部エラー"},
        MessageCase{500, 7, "ym_user.csv がOpen(w)できない"},
        MessageCase{501, 7, "ym_user.csv がOpen(r)できない"},
        MessageCase{502, 7, "内部エラー"}));

// systemPath is compared only when accepted is true; refused cases leave it empty.
struct PathCase {
  const char* dicPath;
  bool accepted;
  std::string systemPath;
};

class UserDictionaryPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(UserDictionaryPathTest, ReplacesTheLast11Bytes) {
  const PathCase& c = GetParam();
  std::string systemPath = "untouched";
  ASSERT_EQ(SystemDictionaryPathFor(c.dicPath, &systemPath), c.accepted);
  EXPECT_EQ(systemPath, c.accepted ? c.systemPath : "untouched");
}

// The match is on the ending alone, so my_ym_user.dic keeps its my_ in the result. Letter case
// counts, the 10 bytes of m_user.dic are one too few, and a null path is refused like an empty
// one.
INSTANTIATE_TEST_SUITE_P(
    Paths, UserDictionaryPathTest,
    ::testing::Values(PathCase{"C:\\dic\\ym_user.dic", true, "C:\\dic\\ymdic.bin"},
                      PathCase{"/srv/dic/ym_user.dic", true, "/srv/dic/ymdic.bin"},
                      PathCase{"ym_user.dic", true, "ymdic.bin"},
                      PathCase{"C:\\dic\\my_ym_user.dic", true, "C:\\dic\\my_ymdic.bin"},
                      PathCase{"C:\\dic\\ym_user.dic.bak", false, ""},
                      PathCase{"C:\\DIC\\YM_USER.DIC", false, ""},
                      PathCase{"m_user.dic", false, ""},
                      PathCase{"", false, ""},
                      PathCase{nullptr, false, ""}));

}  // namespace
}  // namespace yomiran
