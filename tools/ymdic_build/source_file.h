// Reading the builder's input files: the source dictionary and the rule
// tables.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_SOURCE_FILE_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_SOURCE_FILE_H_

#include <string>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// Reads the file at path whole into bytes; the message names the file and
// what failed.
Status ReadSourceFile(const std::string& path, std::string* bytes);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_SOURCE_FILE_H_
