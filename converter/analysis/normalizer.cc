#include "converter/analysis/normalizer.h"

namespace yomiran {

void NormalizeText(const char16_t* input, std::u16string* output) {
  output->assign(input);
}

}  // namespace yomiran
