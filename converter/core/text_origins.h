// Where the units of the text the analysis read came from in the caller's
// text, so that words can be given their spans there.
#ifndef YOMIRAN_CONVERTER_CORE_TEXT_ORIGINS_H_
#define YOMIRAN_CONVERTER_CORE_TEXT_ORIGINS_H_

#include <cstdint>
#include <string_view>
#include <vector>

namespace yomiran {

// Aligns derived, a text made from source by replacing some stretches of
// it, with source: (*origins)[j] (replaced) is the position in source that
// unit j of derived comes from, (*origins)[derived.size()] is source.size(),
// and (*matched)[j] says unit j is a unit of source rather than part of a
// replacement. Units equal in both are matched one to one; a replaced
// stretch is found as the nearest place where a unit agrees again, and
// its units all come from where the source stretch begins. Linear in the
// length of the texts for a bounded stretch (32 units on either side);
// beyond that the rest of derived comes from where the last match ended.
void AlignDerivedText(std::u16string_view source, std::u16string_view derived,
                      std::vector<uint32_t>* origins, std::vector<bool>* matched);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_TEXT_ORIGINS_H_
