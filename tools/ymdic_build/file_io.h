// Whole-file reads and the atomic write of the finished dictionary.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_FILE_IO_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_FILE_IO_H_

#include <string>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// Reads the whole file at path into bytes.
Status ReadWholeFile(const std::string& path, std::string* bytes);

// Writes bytes to a temporary file beside path and renames it over path, so
// that a failed build never leaves a partial file under the final name.
Status WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_FILE_IO_H_
