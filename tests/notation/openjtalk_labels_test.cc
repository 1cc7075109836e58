#include "notation/openjtalk_labels.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace yomiran {
namespace {

// A hand-made word: pron, the four part-of-speech levels and conjugation
// ("名詞,一般,*,*,*,*"), acc and chain_flag.
OpenJTalkFeature Word(const char* pron, const char* names, int acc = 0, int chainFlag = 0) {
  OpenJTalkFeature f;
  std::vector<std::string> parts(1);
  for (const char* c = names; *c != '\0'; ++c) {
    if (*c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += *c;
    }
  }
  parts.resize(6, "*");
  f.string = pron;
  f.pos = parts[0];
  f.posGroup1 = parts[1];
  f.posGroup2 = parts[2];
  f.posGroup3 = parts[3];
  f.ctype = parts[4];
  f.cform = parts[5];
  f.read = f.pron = pron;
  f.acc = acc;
  f.chainFlag = chainFlag;
  return f;
}

constexpr const char* kNoun = "名詞,一般,*,*,*,*";
constexpr const char* kParticle = "助詞,格助詞,一般,*,*,*";
constexpr const char* kVerb = "動詞,自立,*,*,一段,基本形";
OpenJTalkFeature Pause() { return Word("、", "記号,読点"); }
OpenJTalkFeature Question() { return Word("？", "記号,一般"); }

std::vector<std::string> Labels(const std::vector<OpenJTalkFeature>& features) {
  std::vector<std::string> labels;
  std::string error;
  EXPECT_TRUE(WriteOpenJTalkLabels(features, &labels, &error)) << error;
  return labels;
}

// The phonemes of labels (the centre of each), space-separated.
std::string Phonemes(const std::vector<std::string>& labels) {
  std::string out;
  for (const std::string& label : labels) {
    const size_t start = label.find('-') + 1;
    if (!out.empty()) out += ' ';
    out += label.substr(start, label.find('+') - start);
  }
  return out;
}

// The text of field name ("A", "E") of a label, up to the next '/'.
std::string Field(const std::string& label, const char* name) {
  const size_t start = label.find(std::string("/") + name + ":") + 3;
  return label.substr(start, label.find('/', start) - start);
}

// ネコ、イル？: two phrases parted by a pause, the second a question; the
// counts worked out by hand.
TEST(OpenJTalkLabels, TwoPhrasesPartedByAPauseWithTheSecondAQuestion) {
  const std::vector<std::string> labels =
      Labels({Word("ネコ", kNoun, 1, -1), Pause(), Word("イル", kVerb), Question()});
  ASSERT_EQ(Phonemes(labels), "sil n e k o pau i r u sil");
  EXPECT_EQ(labels[0],
            "xx^xx-sil+n=e/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:02+xx_xx/E:xx_xx!xx_xx-xx"
            "/F:xx_xx#xx_xx@xx_xx|xx_xx/G:2_1%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx"
            "/J:1_2/K:2+2-4");
  EXPECT_EQ(labels[1],
            "xx^sil-n+e=k/A:0+1+2/B:xx-xx_xx/C:02_xx+xx/D:20+3_2/E:xx_xx!xx_xx-xx"
            "/F:2_1#0_xx@1_1|1_2/G:2_2%1_xx_0/H:xx_xx/I:1-2@1+2&1-2|1+4/J:1_2/K:2+2-4");
  EXPECT_EQ(labels[5],
            "k^o-pau+i=r/A:xx+xx+xx/B:02-xx_xx/C:xx_xx+xx/D:20+3_2/E:2_1!0_xx-xx"
            "/F:xx_xx#xx_xx@xx_xx|xx_xx/G:2_2%1_xx_xx/H:1_2/I:xx-xx@xx+xx&xx-xx|xx+xx"
            "/J:1_2/K:2+2-4");
  EXPECT_EQ(labels[8],
            "i^r-u+sil=xx/A:0+2+1/B:02-xx_xx/C:20_3+2/D:xx+xx_xx/E:2_1!0_xx-0"
            "/F:2_2#1_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:1_2/I:1-2@2+1&2-1|3+2/J:xx_xx/K:2+2-4");
  EXPECT_EQ(labels[9],
            "r^u-sil+xx=xx/A:xx+xx+xx/B:20-3_2/C:xx_xx+xx/D:xx+xx_xx/E:2_2!1_xx-xx"
            "/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:1_2/I:xx-xx@xx+xx&xx-xx|xx+xx"
            "/J:xx_xx/K:2+2-4");
}

// A one-word text has no word before its closing silence (B) and none
// after its opening one (D).
TEST(OpenJTalkLabels, OneWordHasNoNeighbourAtEitherSilence) {
  const std::vector<std::string> labels = Labels({Word("ア", "感動詞", 1, -1)});
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0],
            "xx^xx-sil+a=sil/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx"
            "/F:xx_xx#xx_xx@xx_xx|xx_xx/G:1_1%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx"
            "/J:1_1/K:1+1-1");
  EXPECT_EQ(Field(labels[1], "A"), "0+1+1");
  EXPECT_EQ(Field(labels[1], "C"), "09_xx+xx");
  EXPECT_EQ(Field(labels[2], "B"), "xx-xx_xx");
  EXPECT_EQ(Field(labels[2], "E"), "1_1!0_xx-xx");
}

TEST(OpenJTalkLabels, NoMoraWritesNoLabel) {
  EXPECT_TRUE(Labels({}).empty());
  EXPECT_TRUE(Labels({Pause(), Word("*", "記号,一般"), Question()}).empty());
}

// Cases that come down to the phonemes and a few fields.
struct PhonemeCase {
  const char* name;
  std::vector<OpenJTalkFeature> features;
  const char* phonemes;
  const char* lastPhraseF;  // F of the last phoneme before the closing silence
};

class OpenJTalkLabelPhonemes : public testing::TestWithParam<PhonemeCase> {};

TEST_P(OpenJTalkLabelPhonemes, Reads) {
  const std::vector<std::string> labels = Labels(GetParam().features);
  EXPECT_EQ(Phonemes(labels), GetParam().phonemes);
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(Field(labels[labels.size() - 2], "F"), GetParam().lastPhraseF);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenJTalkLabelPhonemes,
    testing::Values(
        // A symbol read as nothing changes nothing.
        PhonemeCase{"SilentSymbol",
                    {Word("ネコ", kNoun, 1, -1), Word("*", "記号,括弧開"), Word("ガ", kParticle, 0, 1)},
                    "sil n e k o g a sil", "3_1#0_xx@1_1|1_3"},
        // A pause before the first mora or after the last is not written,
        // nor is a second one in a row.
        PhonemeCase{"PausesAtTheEnds",
                    {Pause(), Word("ネコ", kNoun, 1), Pause(), Pause(), Word("ガ", kParticle, 0, 0),
                     Pause()},
                    "sil n e k o pau g a sil", "1_1#0_xx@1_1|1_1"},
        // ー repeats the phoneme before it, devoiced or not; ’ devoices the
        // vowel before it, but not across the start of a word.
        PhonemeCase{"LongVowelAndDevoicing",
                    {Word("キ’ー", kNoun, 1, -1), Word("’ス", kNoun, 0, 1), Word("ンー", kNoun, 0, 1)},
                    "sil k I I s u N N sil", "5_1#0_xx@1_1|1_5"},
        // ー at the start of a word lengthens the word before; after a pause
        // it has nothing to lengthen.
        PhonemeCase{"LongVowelAtAWordStart",
                    {Word("ア", kNoun, 1, -1), Word("ーイ", kNoun, 0), Pause(), Word("ーウ", kNoun, 0)},
                    "sil a a i pau u sil", "1_1#0_xx@1_1|1_1"},
        // chain_flag 1 joins the phrase before even across a pause; 0 opens
        // a phrase.
        PhonemeCase{"ChainFlag",
                    {Word("ア", kNoun, 1, -1), Pause(), Word("イ", kNoun, 0, 1), Word("ウ", kNoun, 0, 0)},
                    "sil a pau i u sil", "1_1#0_xx@2_1|3_1"},
        // Every mora of the katakana, the small kana and the old ones too.
        PhonemeCase{"KanaSpellings",
                    {Word("ヴョクヮヂヅディトゥヶヰヲァッ", kNoun, 0, -1)},
                    "sil by o kw a j i z u d i t u k e i o a cl sil", "11_11#0_xx@1_1|1_11"},
        // The nasal g-row a user dictionary may give a reading (U+309C
        // after a k-row kana) is g and gy, as in the phonemes form.
        PhonemeCase{"NasalRow",
                    {Word("カ゜キ゜ャ’ク゜", kNoun, 0, -1)},
                    "sil g a gy A g u sil", "3_3#0_xx@1_1|1_3"}),
    [](const testing::TestParamInfo<PhonemeCase>& info) { return info.param.name; });

// Codes of B, C and D: each level must match; an unknown name is xx.
TEST(OpenJTalkLabels, PartOfSpeechAndConjugationCodes) {
  struct CodeCase {
    const char* names;
    const char* c;
  };
  const CodeCase cases[] = {
      {"名詞,固有名詞,人名,姓,*,*", "18_xx+xx"},
      {"名詞,固有名詞,人名,*,*,*", "xx_xx+xx"},
      {"名詞,接尾,助数詞,*,*,*", "15_xx+xx"},
      {"助詞,副助詞／並立助詞／終助詞,*,*,*,*", "23_xx+xx"},
      {"フィラー,*,*,*,*,*", "09_xx+xx"},
      {"動詞,自立,*,*,五段・カ行イ音便,連用タ接続", "20_1+1"},
      {"動詞,自立,*,*,サ変・−スル,仮定縮約１", "20_4+4"},
      {"形容詞,接尾,*,*,形容詞・アウオ段,ガル接続", "15_7+6"},
      {"助動詞,*,*,*,特殊・マス,命令ｙｏ", "10_7+5"},
      {"助動詞,*,*,*,文語・ベシ,体言接続", "10_6+3"},
      {"動詞,自立,*,*,一段,未知の形", "20_3+xx"},
      {"未知,*,*,*,*,*", "xx_xx+xx"},
  };
  for (const CodeCase& c : cases)
    EXPECT_EQ(Field(Labels({Word("ア", c.names, 1, -1)})[1], "C"), c.c) << c.names;
}

// Counts past OpenJTalk's bounds are written at the bound.
TEST(OpenJTalkLabels, CountsStopAtTheirBounds) {
  std::string long_pron;
  for (int i = 0; i < 60; ++i) long_pron += "ア";
  const std::vector<std::string> labels = Labels({Word(long_pron.c_str(), kNoun, 0, -1)});
  EXPECT_EQ(Field(labels[1], "A"), "-49+1+49");
  EXPECT_EQ(Field(labels[60], "A"), "0+49+1");
  EXPECT_EQ(Field(labels[1], "K"), "1+1-60");
  // An acc of any int, as a caller's features may hold.
  for (const int acc : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    const std::vector<std::string> extreme = Labels({Word("アイ", kNoun, acc, -1)});
    EXPECT_EQ(Field(extreme[1], "A"), acc < 0 ? "49+1+2" : "-49+1+2");
    EXPECT_EQ(Field(extreme[1], "F"), acc < 0 ? "2_1#0_xx@1_1|1_2" : "2_49#0_xx@1_1|1_2");
  }
}

TEST(OpenJTalkLabels, RefusesAPronThatIsNoKatakana) {
  std::vector<std::string> labels{"old"};
  std::string error;
  EXPECT_FALSE(WriteOpenJTalkLabels({Word("ネコ", kNoun, 1, -1), Word("ネ☆", kNoun)}, &labels,
                                    &error));
  EXPECT_TRUE(labels.empty());
  EXPECT_NE(error.find("feature 1"), std::string::npos) << error;
}

}  // namespace
}  // namespace yomiran
