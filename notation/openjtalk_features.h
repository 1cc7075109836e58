// The words of a sentence as OpenJTalk's text analysis describes its nodes
// (the word features pyopenjtalk's run_frontend gives), so that programs
// written for those features read ours. Thread-safe: the function keeps no
// state.
//
// The conventions, OpenJTalk's after its accent-phrase and accent-type
// steps:
//   - "*" for a name or a text the word does not have;
//   - read and pron in katakana; pron writes each devoiced mora with "’"
//     after it and long vowels as ー, as the sentence speaks them, but ヲ
//     and a long イ after イ (いい イイ) as the dictionary's reading spells
//     them; read is
//     the reading the dictionary writes (ガッコウ where pron is ガッコー, ハ
//     for the particle は), or pron without the marks for a word the
//     dictionary does not describe;
//   - orig is the dictionary's base form (行く for 行き); a word it does
//     not describe is its own base form unless it conjugates ("*");
//   - chain_rule is the dictionary's accent-combination rule ("C1",
//     "名詞%F1/動詞%F2@0"), "*" where it has none;
//   - a word that carries a pause of the sentence reads "、" ("？" for the
//     pause of a question); a symbol read as nothing reads "*";
//   - acc of the first word of an accent phrase is the phrase's nucleus,
//     counted in the phrase's morae (0 flat); any other word's acc is its
//     own; mora_size counts the morae of pron;
//   - chain_flag is -1 for the first word, 1 for a word that joins the
//     accent phrase before it (a silent symbol joins), 0 otherwise.
//
// Every word of the sentence is one feature, and the strings tile the text.
// A pause that no word of the text carries (one the converter inserted, or
// one made by a character the analysis never saw) is a feature of its own
// with an empty string, 記号,読点 and pron "、", so that the features hold
// every pause of the sentence.
#ifndef YOMIRAN_NOTATION_OPENJTALK_FEATURES_H_
#define YOMIRAN_NOTATION_OPENJTALK_FEATURES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "notation/phonetic_sentence.h"
#include "notation/sentence_words.h"

namespace yomiran {

// The pron (and read) of a word that carries a pause, and of one that
// carries the pause of a question.
constexpr std::string_view kOpenJTalkPausePron = "、";
constexpr std::string_view kOpenJTalkQuestionPron = "？";

// One word's features; Text is std::string for features a caller keeps,
// std::string_view for the views a reader takes while the texts they point
// into live.
template <typename Text>
struct BasicOpenJTalkFeature {
  Text string;  // the word's text, UTF-8
  Text pos;
  Text posGroup1;
  Text posGroup2;
  Text posGroup3;
  Text ctype;
  Text cform;
  Text orig;
  Text read;
  Text pron;
  int32_t acc = 0;
  int32_t moraSize = 0;
  Text chainRule;
  int32_t chainFlag = 0;
};
using OpenJTalkFeature = BasicOpenJTalkFeature<std::string>;
using OpenJTalkFeatureView = BasicOpenJTalkFeature<std::string_view>;

// The features of sentence, whose words the converter made; input is the
// text converted (UTF-16), which the words' spans index. Fails, with an
// English message in *error, when a number of the sentence cannot be
// spoken.
bool DescribeOpenJTalkFeatures(std::u16string_view input, const PhoneticSentence& sentence,
                               std::vector<OpenJTalkFeature>* out, std::string* error);

// The same features as views, for a reader that needs them only once: they
// point into the dictionary, static text and *texts, which the call fills
// with the sentence's word texts; *texts must stay as it is (neither
// changed, moved nor destroyed) while the views are read.
bool DescribeOpenJTalkFeatureViews(std::u16string_view input, const PhoneticSentence& sentence,
                                   std::vector<WordText>* texts,
                                   std::vector<OpenJTalkFeatureView>* out, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_OPENJTALK_FEATURES_H_
