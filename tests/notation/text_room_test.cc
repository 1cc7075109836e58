/*
 * Checks JSON escaping against hand-written results, then against a computed result for a special
 * byte at each of twenty positions, then against itself for a text escaped in two pieces.
 * JsonString escapes a whole text for the three tests, and the last one takes its result as the
 * reference.
 */
#include "notation/text_room.h"

#include <string>

#include <gtest/gtest.h>

namespace yomiran {
namespace {

std::string JsonString(std::string_view text) {
  // The room starts on a string that already holds text. If it overwrote instead of appending,
  // substr(1) would cut off the opening quote and the comparison would fail.
  std::string out = "<";
  {
    TextRoom room(&out, TextRoom::MostEscaped(text.size()));
    room.PutString(text);
  }
  return out.substr(1);
}

struct EscapeCase {
  const char* name;
  std::string text;
  std::string json;
};

TEST(TextRoomTest, JsonStringsEscapeQuotesBackslashesAndControlCharacters) {
  const EscapeCase cases[] = {
      {"empty", "", "\"\""},
      {"plain kana, more than eight bytes", "カタカナです", "\"カタカナです\""},
      {"quote", "a\"b", "\"a\\\"b\""},
      {"backslash", "\\", "\"\\\\\""},
      {"line break and the last control character", "\n\x1F", "\"\\u000a\\u001f\""},
      {"space and bytes above 0x7F are plain", " \x7F\xE3\x81\x82", "\" \x7F\xE3\x81\x82\""},
      {"quote as the ninth byte", "12345678\"", "\"12345678\\\"\""},
      {"tab as the eighth byte", "1234567\t9", "\"1234567\\u00099\""},
      {"quote after sixteen plain bytes and text after it", "あいうえお漢\"字",
       "\"あいうえお漢\\\"字\""},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(JsonString(c.text), c.json) << c.name;
    // IsPlain must hold exactly when escaping adds nothing but the two quotes, so the empty text
    // counts as plain.
    EXPECT_EQ(TextRoom::IsPlain(c.text), c.json == "\"" + c.text + "\"") << c.name;
  }
}

// Every position of a byte that needs escaping in a text longer than two
// blocks of eight bytes, and every such byte.
TEST(TextRoomTest, AnEscapedByteIsFoundWhereverItStands) {
  for (const char special : {'"', '\\', '\0', '\x1F'}) {
    for (size_t at = 0; at < 20; ++at) {
      std::string text(20, 'x');
      text[at] = special;
      const std::string escaped = special == '"'    ? "\\\""
                                  : special == '\\' ? "\\\\"
                                  : special == '\0' ? "\\u0000"
                                                    : "\\u001f";
      EXPECT_EQ(JsonString(text),
                "\"" + std::string(at, 'x') + escaped + std::string(19 - at, 'x') + "\"")
          << int{special} << " at " << at;
      EXPECT_FALSE(TextRoom::IsPlain(text)) << int{special} << " at " << at;
    }
  }
}

// A text escaped in pieces cut anywhere, even inside a character, reads as
// the text escaped whole.
TEST(TextRoomTest, PiecesEscapedApartJoinAsTheWhole) {
  const std::string text = "漢字\"です\\\nカナ";
  // The text has 21 bytes. Cuts 0 and 21 pair an empty piece with the whole text, and cut 1 splits
  // 漢 after its first byte.
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    std::string out;
    for (std::string_view piece : {std::string_view(text).substr(0, cut),
                                   std::string_view(text).substr(cut)}) {
      // Each piece gets its own room on the same string, sized for that piece alone.
      TextRoom room(&out, TextRoom::MostEscaped(piece.size()));
      room.PutEscaped(piece);
    }
    EXPECT_EQ("\"" + out + "\"", JsonString(text)) << cut;
  }
}

}  // namespace
}  // namespace yomiran
