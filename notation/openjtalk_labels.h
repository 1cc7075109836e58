// OpenJTalk's full-context labels written from word features, as its label
// writer writes them from its text analysis' nodes: one label a phoneme,
// "sil" before the first and after the last, "pau" for a pause between
// words, in the format HTS voices for Japanese are trained on
//   p1^p2-p3+p4=p5/A:a1+a2+a3/B:b1-b2_b3/C:c1_c2+c3/D:d1+d2_d3
//   /E:e1_e2!e3_e4-e5/F:f1_f2#f3_f4@f5_f6|f7_f8/G:g1_g2%g3_g4_g5/H:h1_h2
//   /I:i1-i2@i3+i4&i5-i6|i7+i8/J:j1_j2/K:k1+k2-k3
// (one line; "xx" where a field has nothing to say). Thread-safe: the
// function keeps no state.
//
// What each feature gives, read as OpenJTalk reads its nodes:
//   - pron "、" is a pause before the next word that has morae, "？" the
//     same and marks the accent phrase before it a question; a pause before
//     the first mora or after the last is not written;
//   - any other pron is read mora by mora: katakana, ー lengthening the
//     phoneme before it, ’ devoicing the vowel before it; a word without a
//     mora of its own (pron "*", or only marks) writes nothing, and ー or ’
//     at its start belong to the word before;
//   - a word with morae opens an accent phrase unless its chain_flag is 1;
//     the phrase's nucleus is the acc of the word that opens it (0 flat);
//     a pause before a word that opens a phrase also opens a breath group;
//   - pos, pos_group1-3, ctype and cform give the codes of B, C and D
//     (openjtalk_label_codes.h); string, orig, read, mora_size and
//     chain_rule are not read.
// Counts are written within OpenJTalk's bounds (49 morae or phrases, 99
// morae of a breath group, 199 of the utterance, 19 breath groups).
#ifndef YOMIRAN_NOTATION_OPENJTALK_LABELS_H_
#define YOMIRAN_NOTATION_OPENJTALK_LABELS_H_

#include <string>
#include <string_view>
#include <vector>

#include "notation/openjtalk_features.h"

namespace yomiran {

// Replaces *labels with the labels of features; none when no feature has a
// mora (an empty text, a text of symbols alone). Fails, leaving *labels
// empty and naming the feature (0-based) in *error, when a pron holds text
// that is neither katakana of a mora nor a mark above: OpenJTalk would drop
// the rest of that word.
bool WriteOpenJTalkLabels(const std::vector<OpenJTalkFeature>& features,
                          std::vector<std::string>* labels, std::string* error);

// The labels of sentence, which the converter made from input (UTF-16)
// with its words: WriteOpenJTalkLabels of its DescribeOpenJTalkFeatures,
// the one way from a conversion to its labels. Fails, with the reason in
// *error, as either of them does.
bool SentenceLabels(std::u16string_view input, const PhoneticSentence& sentence,
                    std::vector<std::string>* labels, std::string* error);

// SentenceLabels' labels as one text in *out (replaced), a '\n' between
// two labels and none after the last: the form a program writes out, made
// without a string for each label.
bool SentenceLabelText(std::u16string_view input, const PhoneticSentence& sentence,
                       std::string* out, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_OPENJTALK_LABELS_H_
