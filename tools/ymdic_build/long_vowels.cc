#include "tools/ymdic_build/long_vowels.h"

#include "converter/core/mora_code_table.h"

namespace yomiran {
namespace dicbuild {

void MarkLongVowels(std::vector<uint8_t>* codes) {
  for (size_t i = 1; i < codes->size(); ++i) {
    uint8_t& code = (*codes)[i];
    if (code >= kMoraA && code <= kMoraO && MoraVowel((*codes)[i - 1]) == code)
      code = kLongVowelCode;
  }
}

}  // namespace dicbuild
}  // namespace yomiran
