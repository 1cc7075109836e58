#include "base/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <exception>

namespace yomiran {
namespace {

#if defined(_WIN32)
constexpr int kOpenFlags = O_RDONLY | O_BINARY;
constexpr int kNoWait = 0;
#else
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC;
constexpr int kNoWait = O_NONBLOCK;
#endif

// The most bytes one read request asks for (the C runtime's read takes an
// unsigned count on Windows).
constexpr size_t kReadChunk = size_t{1} << 30;

// The two kinds of buffer a file is read into, seen alike by the reader.
bool Resize(std::string* bytes, size_t size) {
  try {
    bytes->resize(size);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}
bool Resize(ImageBuffer* bytes, size_t size) { return bytes->Resize(size); }
void Empty(std::string* bytes) { std::string().swap(*bytes); }
void Empty(ImageBuffer* bytes) { bytes->Release(); }
char* Data(std::string* bytes) { return &(*bytes)[0]; }
char* Data(ImageBuffer* bytes) { return reinterpret_cast<char*>(bytes->data()); }

// Empties bytes, its memory included, without touching errno.
template <typename Buffer>
FileReadResult Fail(FileReadResult result, Buffer* bytes) {
  const int error = errno;
  Empty(bytes);
  errno = error;
  return result;
}

// Reads up to size bytes into data; returns how many arrived (fewer at the
// end of the file), or -1 when a read fails.
ptrdiff_t ReadSome(int fd, char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const size_t chunk = size - done < kReadChunk ? size - done : kReadChunk;
    const auto got = ::read(fd, data + done, static_cast<unsigned>(chunk));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ptrdiff_t>(done);
}

// Appends what the file holds after its reported size, up to maxBytes in all.
template <typename Buffer>
FileReadResult ReadRest(int fd, size_t maxBytes, Buffer* bytes) {
  char piece[1 << 16];
  for (;;) {
    const ptrdiff_t count = ReadSome(fd, piece, sizeof piece);
    if (count < 0) return FileReadResult::kShortRead;
    if (count == 0) return FileReadResult::kRead;
    const size_t at = bytes->size();
    if (static_cast<size_t>(count) > maxBytes - at) return FileReadResult::kTooLarge;
    if (!Resize(bytes, at + static_cast<size_t>(count))) return FileReadResult::kNoMemory;
    std::memcpy(Data(bytes) + at, piece, static_cast<size_t>(count));
  }
}

template <typename Buffer>
FileReadResult ReadOpen(int fd, const ReadLimits& limits, Buffer* bytes) {
  struct stat status;
  if (fstat(fd, &status) != 0 || status.st_size < 0) return FileReadResult::kShortRead;
  if (limits.regularOnly && !S_ISREG(status.st_mode)) return FileReadResult::kNotRegular;
  if (static_cast<uint64_t>(status.st_size) > limits.maxBytes) return FileReadResult::kTooLarge;
  if (!Resize(bytes, static_cast<size_t>(status.st_size))) return FileReadResult::kNoMemory;
  if (ReadSome(fd, Data(bytes), bytes->size()) != static_cast<ptrdiff_t>(bytes->size()))
    return FileReadResult::kShortRead;
  return ReadRest(fd, limits.maxBytes, bytes);
}

// Opens path for reading; -1 with *result set when it does not open. Only
// a regular file is waited on: a FIFO refused for not being one must not
// hold the caller up first.
int OpenFile(const std::string& path, bool regularOnly, FileReadResult* result) {
  const int fd = ::open(path.c_str(), kOpenFlags | (regularOnly ? kNoWait : 0));
  if (fd >= 0) return fd;
  // A path without a file, or one that does not open.
  struct stat status;
  const int error = errno;
  *result = stat(path.c_str(), &status) != 0 ? FileReadResult::kNoFile : FileReadResult::kNotOpened;
  errno = error;
  return -1;
}

template <typename Buffer>
FileReadResult ReadInto(const std::string& path, const ReadLimits& limits, Buffer* bytes) {
  Resize(bytes, 0);
  FileReadResult opened = FileReadResult::kRead;
  const int fd = OpenFile(path, limits.regularOnly, &opened);
  if (fd < 0) return Fail(opened, bytes);
  const FileReadResult result = ReadOpen(fd, limits, bytes);
  // The error of a failed read outlives the closing.
  const int error = errno;
  ::close(fd);
  errno = error;
  return result == FileReadResult::kRead ? result : Fail(result, bytes);
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::string* bytes,
                             const ReadLimits& limits) {
  return ReadInto(path, limits, bytes);
}

FileReadResult ReadWholeFile(const std::string& path, ImageBuffer* bytes,
                             const ReadLimits& limits) {
  return ReadInto(path, limits, bytes);
}

std::FILE* OpenRegularFile(const std::string& path, FileReadResult* result) {
  const int fd = OpenFile(path, true, result);
  if (fd < 0) return nullptr;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    *result = FileReadResult::kNotRegular;
    return nullptr;
  }
#if !defined(_WIN32)
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#endif
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    errno = error;
    *result = FileReadResult::kNotOpened;
  }
  return file;
}

const char* ReadFailureCause(FileReadResult result, int error) {
  switch (result) {
    case FileReadResult::kRead:
      return "read";
    case FileReadResult::kNoFile:
      return std::strerror(error != 0 ? error : ENOENT);
    case FileReadResult::kNoMemory:
      return std::strerror(ENOMEM);
    case FileReadResult::kNotOpened:
    case FileReadResult::kShortRead:
      return error != 0 ? std::strerror(error) : "the file ended before its size";
    case FileReadResult::kNotRegular:
      return "not a regular file";
    case FileReadResult::kTooLarge:
      return "larger than such a file may be";
  }
  return "";
}

}  // namespace yomiran
