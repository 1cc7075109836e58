#include "converter/accent/latin_reader.h"

namespace yomiran {

std::vector<uint8_t> ReadLatinWord(std::u16string_view) { return {}; }

}  // namespace yomiran
