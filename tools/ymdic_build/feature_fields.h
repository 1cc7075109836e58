// The comma-separated fields of a MeCab feature string.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_FEATURE_FIELDS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_FEATURE_FIELDS_H_

#include <string>
#include <string_view>
#include <vector>

namespace yomiran {
namespace dicbuild {

// Splits feature at commas into fields (resized to the field count; the
// strings are reused between calls). A field in double quotes may hold
// commas, and "" inside it is one quote, as in MeCab's CSV. Returns false
// for a quote that is never closed.
bool SplitFeature(std::string_view feature, std::vector<std::string>* fields);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_FEATURE_FIELDS_H_
