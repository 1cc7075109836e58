// Katakana spellings to mora codes.
//
// The reader knows the text of every mora code from 10 to 152 (taken from
// the mora-code table itself) and the respellings of the spellings that the
// table lacks (notation/kana_respellings.h), which the user dictionary
// applies too.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_KANA_READER_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_KANA_READER_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace yomiran {
namespace dicbuild {

class KanaReader {
 public:
  KanaReader();

  // Appends the codes of a pronunciation to codes. The text is cut into
  // units of one kana and the small kana or ゜ that follow it; each unit
  // must be a known spelling. A ’ after a unit marks it devoiced and gives
  // the unit's devoiced code when it has one (it is ignored otherwise); ':'
  // (between the parts of a compound entry) is skipped. Returns false, with
  // codes in an unspecified state, at the first unit it cannot read.
  bool Read(std::u16string_view text, std::vector<uint8_t>* codes) const;

  // Every spelling the reader knows, in katakana (and ゟ), with its codes.
  const std::map<std::u16string, std::vector<uint8_t>>& spellings() const {
    return spellings_;
  }

 private:
  std::map<std::u16string, std::vector<uint8_t>> spellings_;
  uint8_t devoiced_[256] = {};  // 0 where a code has no devoiced form
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_KANA_READER_H_
