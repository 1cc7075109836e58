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
#include <vector>

namespace yomiran {
namespace dicbuild {

// The vowel (the code of ア, イ, ウ, エ or オ) that a mora code ends in, or 0
// for codes without one (marks, ン, ッ, ー). Devoiced morae keep the vowel
// of their mora.
uint8_t VowelOf(uint8_t code);

// Replaces every vowel mora (ア イ ウ エ オ) whose mora before it ends in the
// same vowel by ー, within one word's codes, except a vowel that the mora
// after it lengthens (ー, or ウ after オ, イ after エ).
void MarkLongVowels(std::vector<uint8_t>* codes);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_LONG_VOWELS_H_
