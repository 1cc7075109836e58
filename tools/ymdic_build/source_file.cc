#include "tools/ymdic_build/source_file.h"

#include <cerrno>
#include <cstring>

#include "base/file_reader.h"

namespace yomiran {
namespace dicbuild {

Status ReadSourceFile(const std::string& path, std::string* bytes) {
  switch (ReadWholeFile(path, bytes)) {
    case FileReadResult::kRead:
      return Status::Ok();
    case FileReadResult::kNoFile:
    case FileReadResult::kNotOpened:
      return Status::Error(path + ": " + std::strerror(errno));
    case FileReadResult::kNoMemory:
      return Status::Error(path + ": out of memory");
    case FileReadResult::kShortRead:
      break;
  }
  return Status::Error(path + ": read error");
}

}  // namespace dicbuild
}  // namespace yomiran
