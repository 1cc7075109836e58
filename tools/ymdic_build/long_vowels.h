// Lengthened vowels written as they are spoken.
//
// The readings of the source spell a long vowel in two ways: with the mark
// ー where the word is read with one (ケーサンキ, ショー) and with a second
// vowel kana where the reading joins two parts (ギイン, キイタ, ユウ) or
// follows the spelling (アタラシイ). Spoken, a vowel that repeats the vowel
// of the mora before it is one long vowel; the phonetic string writes it as
// ー, as speakers transcribe it (ギーン, キータ, ユー, アタラシー).
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_LONG_VOWELS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_LONG_VOWELS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/ymdic_build/kana_reader.h"

namespace yomiran {
namespace dicbuild {

// Replaces every vowel mora (ア イ ウ エ オ) whose mora before it ends in the
// same vowel by ー, within one word's codes, except a vowel that the mora
// after it lengthens (ー, or ウ after オ, イ after エ), a vowel inside the
// word after the second vowel of a diphthong (ダイイチ, カイイン; but
// カワイー) and a vowel at one of the indexes joins (CompoundJoins).
void MarkLongVowels(std::vector<uint8_t>* codes, const std::vector<size_t>& joins = {});

// The indexes of the codes of pronunciation that start a kanji written
// after kana in surface: the joins of a compound (手に|入れる, 焼き|芋,
// 生き|生き), where two vowels stay two morae (テニイレル, ヤキイモ). Empty
// when the kana of surface cannot be found in pronunciation in order.
std::vector<size_t> CompoundJoins(std::u16string_view surface,
                                  std::u16string_view pronunciation, const KanaReader& reader);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_LONG_VOWELS_H_
