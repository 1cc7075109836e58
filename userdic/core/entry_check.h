// The check every word passes before it is stored or compiled.
#ifndef YOMIRAN_USERDIC_CORE_ENTRY_CHECK_H_
#define YOMIRAN_USERDIC_CORE_ENTRY_CHECK_H_

#include <cstdint>
#include <string_view>

namespace yomiran {

// A surface holds at most this many UTF-16 units.
constexpr size_t kMaxSurfaceUnits = 31;

// Checks one entry; the first failing test decides, in this order: 301 empty
// surface, 303 reading without a mora (empty, or accent marks alone), 315
// surface longer than kMaxSurfaceUnits, then for each surface unit in turn
// 312 (half-width: U+0000-U+007E, U+00A5, U+203E, U+FF61-U+FF9F) or 313
// (U+3000), 310 or 311 from the reading conversion, 314 posNumber outside
// 0..27. Returns 0 when all pass.
int CheckEntry(std::u16string_view surface, std::u16string_view reading,
               int32_t posNumber);

}  // namespace yomiran

#endif  // YOMIRAN_USERDIC_CORE_ENTRY_CHECK_H_
