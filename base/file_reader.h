// Reading a file whole into memory: the one file reader of the libraries,
// the tools and the tests.
#ifndef YOMIRAN_BASE_FILE_READER_H_
#define YOMIRAN_BASE_FILE_READER_H_

#include <string>

#include "base/image_buffer.h"

namespace yomiran {

// How a read ended.
enum class FileReadResult {
  kRead,
  kNoFile,     // the file system gives the path no size (typically: no such file)
  kNoMemory,   // no buffer for the file's bytes could be had
  kNotOpened,  // the file exists but does not open for reading; errno tells why
  kShortRead,  // the file delivered fewer bytes than its size, or a read failed
};

// Reads the file at path into bytes: its size from the file system, a buffer
// of exactly that size, one read request of that size, then on to the end of
// the file for what a file that reports no size or has grown holds (a pipe,
// a file under /proc). On failure bytes is empty, and errno is as the
// failing step left it.
FileReadResult ReadWholeFile(const std::string& path, std::string* bytes);

// The same into a buffer for a dictionary image, whose bytes are not set
// before the read fills them.
FileReadResult ReadWholeFile(const std::string& path, ImageBuffer* bytes);

}  // namespace yomiran

#endif  // YOMIRAN_BASE_FILE_READER_H_
