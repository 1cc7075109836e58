// Numbers of 10^16 and more written with digits and the kanji of their
// units (１００００兆, １万兆, ３京５０００兆): written again with each group of
// four digits before its unit (１京, ３京５０００兆), so that 京 and 垓 are
// read as units and every other group stays a quantity below 10^16.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_LARGE_NUMBERS_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_LARGE_NUMBERS_H_

#include <cstddef>
#include <string_view>

#include "converter/written_forms/spoken_writer.h"

namespace yomiran {

// At position i of the normalized text, where digits begin: when digits and
// unit kanji (万 億 兆 京 垓, falling) from there make a value of at least
// 10^16 and below 10^24, writes it in groups and returns the code units it
// covers; otherwise writes nothing and returns 0.
size_t SpellLargeNumber(std::u16string_view text, size_t i, SpokenWriter* out);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_LARGE_NUMBERS_H_
