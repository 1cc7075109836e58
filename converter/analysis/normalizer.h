// Input normalization: the canonical form every text is analysed in.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_NORMALIZER_H_
#define YOMIRAN_CONVERTER_ANALYSIS_NORMALIZER_H_

#include <cstdint>
#include <string>
#include <vector>

namespace yomiran {

// Rewrites the zero-terminated input into output (emptied first): turns a
// line break inside the text into a pause (、) unless a pause or a space
// stands before it, drops the other control characters, widens printable ASCII and half-width katakana (a
// half-width kana and the half-width sound mark after it become one voiced
// or semi-voiced letter where one exists), turns a dash after kana into
// U+30FC and runs of three or more Latin letters into upper case. The output
// is never longer than the input.
// With origins, *origins (emptied first) gets the input position each unit
// of output comes from: the first of a combined pair.
void NormalizeText(const char16_t* input, std::u16string* output,
                   std::vector<uint32_t>* origins = nullptr);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_NORMALIZER_H_
