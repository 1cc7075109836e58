// Input normalization: the canonical form every text is analysed in.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_NORMALIZER_H_
#define YOMIRAN_CONVERTER_ANALYSIS_NORMALIZER_H_

#include <string>

namespace yomiran {

// Rewrites the zero-terminated input into output (emptied first): drops
// control characters, widens printable ASCII and half-width katakana (a
// half-width kana and the half-width sound mark after it become one voiced
// or semi-voiced letter where one exists), turns a dash after kana into
// U+30FC and runs of three or more Latin letters into upper case. The output
// is never longer than the input.
void NormalizeText(const char16_t* input, std::u16string* output);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_NORMALIZER_H_
