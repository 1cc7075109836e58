/*
 * Reads a whole file into a string, sized in advance from the file's reported length and then
 * extended with whatever follows. Failures come back as a result code with the string emptied, and
 * errno is carried past the cleanup so that the caller can still report the cause.
 */
#include "converter/core/file_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace yomiran {
namespace {

// Empties bytes, its memory included, without touching errno.
FileReadResult Fail(FileReadResult result, std::string* bytes) {
  // Freeing the old buffer may change errno, hence the save and restore. The swap hands the buffer
  // to a temporary that frees it, while clear() could keep the capacity.
  const int error = errno;
  std::string().swap(*bytes);
  errno = error;
  return result;
}

// Appends what file holds after its reported size.
FileReadResult ReadRest(std::FILE* file, std::string* bytes) {
  char piece[1 << 16];
  size_t count;
  while ((count = std::fread(piece, 1, sizeof piece, file)) > 0) {
    try {
      bytes->append(piece, count);
    } catch (const std::exception&) {
      return FileReadResult::kNoMemory;
    }
  }
  // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
  return std::ferror(file) != 0 ? FileReadResult::kShortRead : FileReadResult::kRead;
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
  // A reported size of 0 asks for no bytes, so the comparison is 0 < 0 and the content is left to
  // ReadRest. Fewer bytes than reported, as when the file shrank after stat, count as a short
  // read.
  const FileReadResult result = std::fread(&(*bytes)[0], 1, bytes->size(), file) < bytes->size()
                                    ? FileReadResult::kShortRead
                                    : ReadRest(file, bytes);
  // The error of a failed read outlives the closing.
  const int error = errno;
  std::fclose(file);
  errno = error;
  return result == FileReadResult::kRead ? result : Fail(result, bytes);
}

}  // namespace yomiran
