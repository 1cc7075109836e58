/*
 * Serialises id ranges and class bytes into the layout that PosTable reads in place.
 */
#include "dictionary/pos_table.h"

#include "base/byte_writer.h"

namespace yomiran {

std::string EncodePosTable(const PosTable::Ranges& ranges, const std::vector<uint8_t>& classes) {
  std::string out = "POS1";
  AppendU32(&out, 0);
  for (const std::array<uint16_t, 2>& range : ranges) {
    AppendU16(&out, range[0]);
    AppendU16(&out, range[1]);
  }
  // At most 65535 classes fit the 16-bit count.
  AppendU16(&out, static_cast<uint16_t>(classes.size()));
  out.append(classes.begin(), classes.end());
  return out;
}

}  // namespace yomiran
