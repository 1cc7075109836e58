// Profile strings in an INI file.
#include "base/utf8.h"
#include "demo/ui/profile.h"

#include <gtest/gtest.h>

#include "tests/demo/demo_folder.h"
#include "tests/demo/scripted_user.h"

namespace yomiran {
namespace ui {
namespace {

using testing::DemoFolder;

// Every case looks up the same key in the same section with the same default, so only the file's
// text decides the outcome. A key with nothing after "=" counts as found and gives "", while a key
// that is absent or stands in another section gives "fallback".
TEST(ProfileTest, GetStringFindsTheKeyOfTheSection) {
  const struct {
    const char* name;
    const char* file;  // nullptr: no file
    const char* value;
  } cases[] = {
      {"no file", nullptr, "fallback"},
      {"plain", "[set]\npathsysdic=/a/ymdic.bin\n", "/a/ymdic.bin"},
      {"case, blanks and CR LF", "[SET]\r\n  PathSysDic = /a b/ymdic.bin  \r\n", "/a b/ymdic.bin"},
      {"UTF-8", "[set]\npathsysdic=/辞書/ymdic.bin", "/辞書/ymdic.bin"},
      {"empty value", "[set]\npathsysdic=\n", ""},
      {"key of another section", "[other]\npathsysdic=/a\n[set]\nx=1\n", "fallback"},
      {"no key", "[set]\nother=1\n", "fallback"},
      {"section ends at the next one", "[set]\n[next]\npathsysdic=/b\n", "fallback"},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case; otherwise a demo.INI left by one case would still be there for
    // another that expects none.
    DemoFolder folder;
    if (c.file != nullptr) folder.Write("demo.INI", c.file);
    const Profile profile(folder.File("demo.INI"));
    EXPECT_EQ(Utf8(profile.GetString(u"set", u"pathsysdic", u"fallback")), c.value) << c.name;
  }
}

// A replaced line stays in its place but takes the caller's spelling of the key: PathSysDic=/old
// becomes pathsysdic=/new. A new key goes after the last key of its section, before the blank line
// that separates it from [next].
TEST(ProfileTest, WriteStringChangesOnlyTheKey) {
  const struct {
    const char* name;
    const char* before;  // nullptr: no file
    const char* after;
  } cases[] = {
      {"no file", nullptr, "[set]\npathsysdic=/new\n"},
      {"replaced", "[set]\nPathSysDic=/old\nother=1\n", "[set]\npathsysdic=/new\nother=1\n"},
      {"added to its section", "[set]\nother=1\n\n[next]\nk=v\n",
       "[set]\nother=1\npathsysdic=/new\n\n[next]\nk=v\n"},
      {"section added", "[other]\nk=v\n", "[other]\nk=v\n[set]\npathsysdic=/new\n"},
  };
  for (const auto& c : cases) {
    DemoFolder folder;
    if (c.before != nullptr) folder.Write("demo.INI", c.before);
    const Profile profile(folder.File("demo.INI"));
    EXPECT_TRUE(profile.WriteString(u"set", u"pathsysdic", u"/new")) << c.name;
    EXPECT_EQ(folder.Read("demo.INI"), c.after) << c.name;
  }
}

TEST(ProfileTest, WriteStringFailsWithoutAWritableFile) {
  DemoFolder folder;
  // WriteString creates a file but not its folder.
  EXPECT_FALSE(Profile(folder.File("missing/demo.INI")).WriteString(u"set", u"k", u"v"));
  // A Profile without a path refuses to write, yet still reads as if every key were absent.
  EXPECT_FALSE(Profile().WriteString(u"set", u"k", u"v"));
  EXPECT_EQ(Utf8(Profile().GetString(u"set", u"k", u"fallback")), "fallback");
}

}  // namespace
}  // namespace ui
}  // namespace yomiran
