// MeCab's compiled character table, char.bin: u32 n, n category names of 32
// bytes (zero-padded), then one u32 of category bits per code point
// U+0000-U+FFFE. The builder takes the category names and their order from
// it: unk.dic keys its entries by these names.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_CHAR_PROPERTY_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_CHAR_PROPERTY_H_

#include <string>
#include <vector>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// Decodes the category names of bytes; fails when the size does not match
// the name count or a name is not terminated.
Status ParseCharCategoryNames(const std::string& bytes, std::vector<std::string>* names);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_CHAR_PROPERTY_H_
