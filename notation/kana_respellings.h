// The kana spellings the mora-code table lacks, each with the kana of the
// table it is read as: ヅ and ヂ as ズ and ジ, the v-row as the b-row, kw- and
// gw- as k- and g-, ヲ as オ, small kana alone as their large forms, and the
// rare combinations of dictionary readings. The system dictionary's builder
// and the user dictionary store readings respelled by this one list.
#ifndef YOMIRAN_NOTATION_KANA_RESPELLINGS_H_
#define YOMIRAN_NOTATION_KANA_RESPELLINGS_H_

#include <string_view>
#include <vector>

namespace yomiran {

struct KanaRespelling {
  std::u16string_view spelling;  // katakana (or ゟ)
  std::u16string_view reading;   // katakana texts of the mora-code table
};

// Every respelling, in a fixed order.
const std::vector<KanaRespelling>& KanaRespellings();

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_KANA_RESPELLINGS_H_
