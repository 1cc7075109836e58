#include "base/narrow_path.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "Yomiran.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TempFolder;
using testing::TestDictionary;

TEST(NarrowPathTest, JoinsWithOneSeparator) {
  const std::pair<const char*, const char*> cases[] = {
#if defined(_WIN32)
      {"C:\\yomiran", "C:\\yomiran\\ymdic.bin"},
      {"C:\\yomiran\\", "C:\\yomiran\\ymdic.bin"},
      {"C:/yomiran/", "C:/yomiran/ymdic.bin"},
      {"dic", "dic\\ymdic.bin"},
#else
      {"/usr/share/yomiran", "/usr/share/yomiran/ymdic.bin"},
      {"/usr/share/yomiran/", "/usr/share/yomiran/ymdic.bin"},
      {"a\\", "a\\/ymdic.bin"},  // a name that ends in a backslash
      {"dic", "dic/ymdic.bin"},
#endif
      {"", "ymdic.bin"},
  };
  for (const auto& [folder, path] : cases) EXPECT_EQ(JoinPath(folder, "ymdic.bin"), path) << folder;
}

#if defined(_WIN32)
// Folder names whose last byte is 0x5C as the trail byte of a character of
// code page 932.
TEST(NarrowPathTest, TrailBytesOfDoubleByteCharactersSeparateNothing) {
  if (GetACP() != 932) GTEST_SKIP() << "the process's ANSI code page is not 932";
  const struct {
    const char* path;
    size_t last;
    const char* joined;
  } cases[] = {
      {"C:\\\x95\x5C", 2, "C:\\\x95\x5C\\ymdic.bin"},          // 表
      {"C:\\\x95\x5C\\", 5, "C:\\\x95\x5C\\ymdic.bin"},
      {"\x83\x5C\x83\x74\x83\x67", std::string::npos, "\x83\x5C\x83\x74\x83\x67\\ymdic.bin"},  // ソフト
      {"a\\\x81\x5C", 1, "a\\\x81\x5C\\ymdic.bin"},             // ―
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastPathSeparator(c.path), c.last) << c.path;
    EXPECT_EQ(JoinPath(c.path, "ymdic.bin"), c.joined) << c.path;
  }
}
#endif

// A dictionary in a folder named 表 (in the narrow encoding: UTF-8, or code
// page 932 on Windows, where its second byte is that of "\") is found.
TEST(NarrowPathTest, DictionaryFolderNamedWithATrailByteOf0x5COpens) {
#if defined(_WIN32)
  if (GetACP() != 932) GTEST_SKIP() << "the process's ANSI code page is not 932";
  const std::string name = "\x95\x5C";
#else
  const std::string name = "表";
#endif
  TempFolder folder;
  const std::string dictionaryFolder = JoinPath(folder.path(), name);
#if defined(_WIN32)
  ASSERT_TRUE(CreateDirectoryA(dictionaryFolder.c_str(), nullptr));
#else
  ASSERT_EQ(mkdir(dictionaryFolder.c_str(), 0755), 0);
#endif
  folder.Write(name + "/ymdic.bin", TestDictionary().Build());
  int code = -1;
  ConverterHandle* handle = Yomiran_Create(dictionaryFolder.c_str(), &code);
  EXPECT_EQ(code, 0);
  Yomiran_Release(handle);
}

}  // namespace
}  // namespace yomiran
