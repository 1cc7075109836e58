#include "base/file_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace yomiran {
namespace {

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

// Appends what file holds after its reported size.
template <typename Buffer>
FileReadResult ReadRest(std::FILE* file, Buffer* bytes) {
  char piece[1 << 16];
  size_t count;
  while ((count = std::fread(piece, 1, sizeof piece, file)) > 0) {
    const size_t at = bytes->size();
    if (!Resize(bytes, at + count)) return FileReadResult::kNoMemory;
    std::memcpy(Data(bytes) + at, piece, count);
  }
  return std::ferror(file) != 0 ? FileReadResult::kShortRead : FileReadResult::kRead;
}

template <typename Buffer>
FileReadResult ReadInto(const std::string& path, Buffer* bytes) {
  Resize(bytes, 0);
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || status.st_size < 0)
    return Fail(FileReadResult::kNoFile, bytes);
  if (!Resize(bytes, static_cast<size_t>(status.st_size)))
    return Fail(FileReadResult::kNoMemory, bytes);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return Fail(FileReadResult::kNotOpened, bytes);
  const FileReadResult result = std::fread(Data(bytes), 1, bytes->size(), file) < bytes->size()
                                    ? FileReadResult::kShortRead
                                    : ReadRest(file, bytes);
  // The error of a failed read outlives the closing.
  const int error = errno;
  std::fclose(file);
  errno = error;
  return result == FileReadResult::kRead ? result : Fail(result, bytes);
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::string* bytes) {
  return ReadInto(path, bytes);
}

FileReadResult ReadWholeFile(const std::string& path, ImageBuffer* bytes) {
  return ReadInto(path, bytes);
}

}  // namespace yomiran
