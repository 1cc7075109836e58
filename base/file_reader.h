// Reading a file whole into memory: the one file reader of the libraries,
// the tools and the tests.
#ifndef YOMIRAN_BASE_FILE_READER_H_
#define YOMIRAN_BASE_FILE_READER_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/image_buffer.h"

namespace yomiran {

// How a read ended.
enum class FileReadResult {
  kRead,
  kNoFile,      // the file system gives the path no size (typically: no such file)
  kNoMemory,    // no buffer for the file's bytes could be had
  kNotOpened,   // the file exists but does not open for reading; errno tells why
  kShortRead,   // the file delivered fewer bytes than its size, or a read failed
  kNotRegular,  // ReadLimits::regularOnly, and the file is no regular file
  kTooLarge,    // the file holds more than ReadLimits::maxBytes
};

// What a read takes. By default any file the path opens, to its end.
struct ReadLimits {
  // Only a regular file: anything else (a FIFO, a device such as /dev/zero,
  // a folder) gives kNotRegular, and a FIFO is not waited on.
  bool regularOnly = false;
  // The most bytes taken: a file that holds more gives kTooLarge.
  size_t maxBytes = SIZE_MAX;
};

// Reads the file at path into bytes: its size from the open file, a buffer
// of exactly that size, one read request of that size, then on to the end of
// the file for what a file that reports no size or has grown holds (a pipe,
// a file under /proc). On failure bytes is empty, and errno is as the
// failing step left it.
FileReadResult ReadWholeFile(const std::string& path, std::string* bytes,
                             const ReadLimits& limits = {});

// The same into a buffer for a dictionary image, whose bytes are not set
// before the read fills them.
FileReadResult ReadWholeFile(const std::string& path, ImageBuffer* bytes,
                             const ReadLimits& limits = {});

// Opens the regular file at path for reading in binary mode, as a
// dictionary file is read a piece at a time: a FIFO is not waited on. Null,
// with *result kNoFile, kNotOpened (errno tells why) or kNotRegular, when it
// cannot be had.
std::FILE* OpenRegularFile(const std::string& path, FileReadResult* result);

// What went wrong with a read, for a person (error: the errno the failed
// read left, which kNotOpened and kShortRead are told by).
const char* ReadFailureCause(FileReadResult result, int error);

}  // namespace yomiran

#endif  // YOMIRAN_BASE_FILE_READER_H_
