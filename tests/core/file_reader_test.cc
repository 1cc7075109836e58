#include "converter/core/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TempFolder;

TEST(FileReaderTest, ReadsEveryByteOfTheFile) {
  TempFolder folder;
  const std::string content("\0\x01\xFF" "abc\n\r\n", 9);
  for (const std::string& bytes : {content, std::string()}) {
    folder.Write("file", bytes);
    std::string read = "old";
    EXPECT_EQ(ReadWholeFile(folder.File("file"), &read), FileReadResult::kRead);
    EXPECT_EQ(read, bytes);
  }
}

#if defined(__linux__)
TEST(FileReaderTest, ReadsOnPastTheSizeTheFileSystemReports) {
  // Files under /proc report a size of 0.
  std::string read;
  EXPECT_EQ(ReadWholeFile("/proc/self/status", &read), FileReadResult::kRead);
  EXPECT_NE(read.find("Name:"), std::string::npos);
}
#endif

TEST(FileReaderTest, FailuresLeaveNothingBehind) {
  TempFolder folder;
  ASSERT_EQ(mkdir(folder.File("folder").c_str(), 0755), 0);
  const struct {
    const char* name;
    FileReadResult result;
  } cases[] = {
      {"missing", FileReadResult::kNoFile},
      // A folder has a size but delivers no bytes.
      {"folder", FileReadResult::kShortRead},
  };
  for (const auto& c : cases) {
    std::string read = "old";
    EXPECT_EQ(ReadWholeFile(folder.File(c.name), &read), c.result) << c.name;
    EXPECT_EQ(read, "") << c.name;
  }
}

}  // namespace
}  // namespace yomiran
