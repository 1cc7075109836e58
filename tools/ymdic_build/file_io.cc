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

}  // namespace dicbuild
}  // namespace yomiran
