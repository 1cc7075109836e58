#include "converter/core/file_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace yomiran {
namespace {

// Empties bytes, its memory included, without touching errno.
FileReadResult Fail(FileReadResult result, std::string* bytes) {
  const int error = errno;
  std::string().swap(*bytes);
  errno = error;
  return result;
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::string* bytes) {
  bytes->clear();
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || status.st_size < 0)
    return Fail(FileReadResult::kNoFile, bytes);
  try {
    bytes->resize(static_cast<size_t>(status.st_size));
  } catch (const std::exception&) {
    return Fail(FileReadResult::kNoMemory, bytes);
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return Fail(FileReadResult::kNotOpened, bytes);
  const size_t read = std::fread(&(*bytes)[0], 1, bytes->size(), file);
  std::fclose(file);
  if (read < bytes->size()) return Fail(FileReadResult::kShortRead, bytes);
  return FileReadResult::kRead;
}

}  // namespace yomiran
