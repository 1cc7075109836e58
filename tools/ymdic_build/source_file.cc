/*
 * Reads a whole file and turns any failure into one message made of the path and the cause.
 */
#include "tools/ymdic_build/source_file.h"

#include <cerrno>

#include "base/file_reader.h"

namespace yomiran {
namespace dicbuild {

Status ReadSourceFile(const std::string& path, std::string* bytes) {
  const FileReadResult read = ReadWholeFile(path, bytes);
  if (read == FileReadResult::kRead) return Status::Ok();
  return Status::Error(path + ": " + ReadFailureCause(read, errno));
}

}  // namespace dicbuild
}  // namespace yomiran
