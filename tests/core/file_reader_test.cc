#include "base/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/image_buffer.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TempFolder;

// The reader fills either kind of buffer alike.
std::string Bytes(const std::string& buffer) { return buffer; }
std::string Bytes(const ImageBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size());
}
void Fill(std::string* buffer) { *buffer = "old"; }
void Fill(ImageBuffer* buffer) {
  ASSERT_TRUE(buffer->Resize(3));
  buffer->data()[0] = 'o';
}

template <typename Buffer>
class FileReaderTest : public ::testing::Test {};
using BufferKinds = ::testing::Types<std::string, ImageBuffer>;
TYPED_TEST_SUITE(FileReaderTest, BufferKinds);

TYPED_TEST(FileReaderTest, ReadsEveryByteOfTheFile) {
  TempFolder folder;
  const std::string content("\0\x01\xFF" "abc\n\r\n", 9);
  // Past the size that image buffers take in large pages, and past it by
  // less than a page.
  const std::string large((size_t{5} << 20) + 100, 'x');
  for (const std::string& bytes : {content, std::string(), large}) {
    folder.Write("file", bytes);
    TypeParam read;
    Fill(&read);
    EXPECT_EQ(ReadWholeFile(folder.File("file"), &read), FileReadResult::kRead);
    EXPECT_EQ(Bytes(read), bytes);
  }
}

#if defined(__linux__)
TYPED_TEST(FileReaderTest, ReadsOnPastTheSizeTheFileSystemReports) {
  // Files under /proc report a size of 0.
  TypeParam read;
  EXPECT_EQ(ReadWholeFile("/proc/self/status", &read), FileReadResult::kRead);
  EXPECT_NE(Bytes(read).find("Name:"), std::string::npos);
}
#endif

TYPED_TEST(FileReaderTest, FailuresLeaveNothingBehind) {
  TempFolder folder;
  ASSERT_TRUE(std::filesystem::create_directory(folder.File("folder")));
  const struct {
    const char* name;
    FileReadResult result;
  } cases[] = {
      {"missing", FileReadResult::kNoFile},
#if defined(_WIN32)
      // Windows opens no folder for reading.
      {"folder", FileReadResult::kNotOpened},
#else
      // A folder has a size but delivers no bytes.
      {"folder", FileReadResult::kShortRead},
#endif
  };
  for (const auto& c : cases) {
    TypeParam read;
    Fill(&read);
    EXPECT_EQ(ReadWholeFile(folder.File(c.name), &read), c.result) << c.name;
    EXPECT_EQ(Bytes(read), "") << c.name;
  }
}

#if !defined(_WIN32)
// FIFOs and /dev/zero are POSIX files.
TYPED_TEST(FileReaderTest, LimitsTakeOnlyRegularFilesUpToTheirSize) {
  TempFolder folder;
  folder.Write("four", "1234");
  folder.Write("five", "12345");
  ASSERT_EQ(mkdir(folder.File("folder").c_str(), 0755), 0);
  // No writer ever opens it: a read that waited would never end.
  ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("/dev/zero", folder.File("zero").c_str()), 0);
  const ReadLimits dictionary{true, 4};
  const ReadLimits anyFile{false, 4};
  const struct {
    std::string path;
    ReadLimits limits;
    FileReadResult result;
  } cases[] = {
      {folder.File("four"), dictionary, FileReadResult::kRead},
      {folder.File("five"), dictionary, FileReadResult::kTooLarge},
      {folder.File("folder"), dictionary, FileReadResult::kNotRegular},
      {folder.File("fifo"), dictionary, FileReadResult::kNotRegular},
      {folder.File("zero"), dictionary, FileReadResult::kNotRegular},
      // What a file reporting no size holds counts against the bound too.
      {folder.File("zero"), anyFile, FileReadResult::kTooLarge},
#if defined(__linux__)
      {"/proc/self/status", anyFile, FileReadResult::kTooLarge},
#endif
  };
  for (const auto& c : cases) {
    TypeParam read;
    Fill(&read);
    EXPECT_EQ(ReadWholeFile(c.path, &read, c.limits), c.result) << c.path;
    EXPECT_EQ(Bytes(read), c.result == FileReadResult::kRead ? "1234" : "") << c.path;
  }
}
#else
TYPED_TEST(FileReaderTest, LimitsTakeOnlyRegularFilesUpToTheirSize) {
  GTEST_SKIP() << "FIFOs and links to /dev/zero are POSIX things";
}
#endif

}  // namespace
}  // namespace yomiran
