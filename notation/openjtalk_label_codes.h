// The vocabulary of OpenJTalk's full-context labels: the codes its label
// writer gives a word's part of speech, conjugation type and conjugation
// form (fields B, C and D), and the phonemes of the katakana of its
// pronunciations. Tables only: every function may run on any thread.
#ifndef YOMIRAN_NOTATION_OPENJTALK_LABEL_CODES_H_
#define YOMIRAN_NOTATION_OPENJTALK_LABEL_CODES_H_

#include <cstddef>
#include <string_view>

namespace yomiran {

// The two-digit code of a part of speech named by its four levels
// ("名詞", "一般", "*", "*" → "02"), "xx" for a symbol, an interjection of
// the "その他" kind and any name the labels have no code for.
std::string_view OpenJTalkPosCode(std::string_view pos, std::string_view group1,
                                  std::string_view group2, std::string_view group3);

// The one-digit code of a conjugation type ("五段・カ行イ音便" → "1"), "xx"
// for "*" and a name the labels have no code for.
std::string_view OpenJTalkCtypeCode(std::string_view ctype);

// The one-digit code of a conjugation form ("連用タ接続" → "1"), "xx" for "*"
// and a name the labels have no code for.
std::string_view OpenJTalkCformCode(std::string_view cform);

// One mora of a pronunciation: its UTF-8 length in the text (0 when no
// mora starts there) and its phonemes, a consonant and a vowel ("ky", "o")
// or one phoneme alone ("a", "N", "cl"; vowel then empty).
struct PronMora {
  size_t length = 0;
  std::string_view first;
  std::string_view vowel;
};

// The longest mora of OpenJTalk's katakana at the start of pron (UTF-8):
// the small kana and the old ヰ ヱ ヲ included, the long-vowel mark ー and
// the devoicing mark ’ not (they are no morae of their own). The nasal
// g-row of the notation (カ゜, キ゜ャ) is a mora too, of the phonemes g and gy.
PronMora MatchPronMora(std::string_view pron);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_OPENJTALK_LABEL_CODES_H_
