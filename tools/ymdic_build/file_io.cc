#include "tools/ymdic_build/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace yomiran {
namespace dicbuild {
namespace {

std::string SystemError(const std::string& path) {
  return path + ": " + std::strerror(errno);
}

}  // namespace

Status ReadWholeFile(const std::string& path, std::string* bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return Status::Error(SystemError(path));
  // Reserve the size the file has now, then read to the end, whatever it
  // turns out to be.
  bytes->clear();
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0) bytes->reserve(static_cast<size_t>(size));
    std::rewind(file);
  }
  char buffer[1 << 16];
  size_t read;
  while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes->append(buffer, read);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return Status::Error(path + ": read error");
  return Status::Ok();
}

Status WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return Status::Error(SystemError(temporary));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::remove(temporary.c_str());
    return Status::Error(temporary + ": write error");
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const Status error = Status::Error(SystemError(path));
    std::remove(temporary.c_str());
    return error;
  }
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
