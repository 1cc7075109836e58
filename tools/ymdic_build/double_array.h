// Enumeration of every key of a MeCab double array (Darts).
//
// The array is a sequence of 8-byte units {int32 base, uint32 check}. From a
// node whose base is b, the child for key byte c sits at unit b + c + 1 when
// that unit's check equals b; the key ends at unit b when its check equals b
// and its base is negative, and the key's value is -base - 1. The root is
// unit 0. The lookup interface of libmecab cannot list the keys, so the
// builder walks the array itself.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_DOUBLE_ARRAY_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_DOUBLE_ARRAY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

struct DoubleArrayKey {
  std::string key;  // the key bytes
  uint32_t value;
};

// Appends every key of the unitCount units at units (little-endian, 8 bytes
// each) to keys, in byte order of the keys. Fails when the array is empty or
// damaged so that a unit would be reached twice (which could make the walk
// endless). Units that no walk reaches are ignored.
Status EnumerateDoubleArray(const uint8_t* units, size_t unitCount,
                            std::vector<DoubleArrayKey>* keys);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_DOUBLE_ARRAY_H_
