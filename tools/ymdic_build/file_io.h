// Whole-file reads.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_FILE_IO_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_FILE_IO_H_

#include <string>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// Reads the whole file at path into bytes.
Status ReadWholeFile(const std::string& path, std::string* bytes);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_FILE_IO_H_
