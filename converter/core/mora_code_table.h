// The mora codes: the one definition of the phonetic notation.
//
// A mora code is one byte: 0-9 symbols and pauses, 10-152 morae, 153-169
// devoiced morae. Readings are stored and carried as these codes everywhere:
// in token records, reading fragments and compiled user dictionaries.
#ifndef YOMIRAN_CONVERTER_CORE_MORA_CODE_TABLE_H_
#define YOMIRAN_CONVERTER_CORE_MORA_CODE_TABLE_H_

#include <cstdint>
#include <string_view>

namespace yomiran {

constexpr int kMoraCodeCount = 170;
constexpr uint8_t kFirstMoraCode = 10;
constexpr uint8_t kLastMoraCode = 169;

// The text of a code: empty for 0, 1, 2, 3 and 5, a mark for 4 and 6-9, one
// to three UTF-16 units for 10-169. A code from 170 on is no part of the
// notation (only a damaged dictionary holds one) and has the empty text.
std::u16string_view MoraText(uint8_t code);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_MORA_CODE_TABLE_H_
