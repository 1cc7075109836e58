// The morae of the mora-code table found in written text.
#ifndef YOMIRAN_NOTATION_MORA_SPELLING_H_
#define YOMIRAN_NOTATION_MORA_SPELLING_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace yomiran {

struct MoraMatch {
  size_t length = 0;      // UTF-16 units taken; 0 when no mora starts there
  uint8_t code = 0;       // 10-152; a devoiced mora by its voiced code
  bool devoiced = false;  // written "_" and the mora (codes 153-169)
};

// The longest mora text of the table (codes 10-169) at the start of text.
MoraMatch MatchMora(std::u16string_view text);

// The text of mora code (10-152): "キャ", "カ゜"; with devoiced, the text of
// its devoiced form ("_キ") when it has one. Empty for another code.
std::u16string_view MoraSpelling(uint8_t code, bool devoiced);

// The same in UTF-8, from a table made once.
std::string_view MoraSpellingUtf8(uint8_t code, bool devoiced);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_MORA_SPELLING_H_
