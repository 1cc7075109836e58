#include "converter/analysis/normalizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"

namespace yomiran {
namespace {

std::string Normalized(const std::u16string& input) {
  std::u16string output = u"stale";
  NormalizeText(input.c_str(), &output);
  EXPECT_LE(output.size(), input.size());
  return Utf8(output);
}

TEST(NormalizerTest, Examples) {
  struct Case {
    std::u16string input;
    const char* expected;
  };
  const Case cases[] = {
      // Latin letters: runs of three or more become upper case.
      {u"abc", u8"ＡＢＣ"},
      {u"ab", u8"ａｂ"},
      {u"a b c", u8"ａ\u3000ｂ\u3000ｃ"},
      {u"abcＤe", u8"ＡＢＣＤＥ"},
      {u"x1yz", u8"ｘ１ｙｚ"},
      {u"ａｂｃ ab", u8"ＡＢＣ\u3000ａｂ"},
      // Half-width katakana; a sound mark combines with the kana before it
      // where a voiced or semi-voiced letter exists, else stays a mark.
      {u"ｱｲｳ", u8"アイウ"},
      {u"ﾊﾟｿｺﾝ", u8"パソコン"},
      {u"ｶﾞｷﾞｸﾞ", u8"ガギグ"},
      {u"ﾃﾞｰﾀﾍﾞｰｽ", u8"データベース"},
      {u"ｳﾞｧｲｵﾘﾝ", u8"ヴァイオリン"},
      {u"ﾊﾞﾋﾟﾌﾞﾍﾟﾎﾞ", u8"バピブペボ"},
      {u"ｶﾟ", u8"カ\u309C"},            // no semi-voiced KA
      {u"ｱﾞ", u8"ア\u309B"},            // no voiced A
      {u"ﾞｶ", u8"\u309Bカ"},            // a mark before the kana
      {u"ｶﾞﾞ", u8"ガ\u309B"},          // only one mark combines
      {u"ｶ\u3099", u8"カ\u3099"},       // the combining mark is left alone
      {u"カﾞ", u8"カ\u309B"},           // a full-width kana does not combine
      {u"ｶ\tﾞ", u8"カ\u309B"},          // nor across a dropped control character
      {u"ﾞ\uFF5E", u8"\u309Bー"},       // the mark counts as kana for a dash
      // A dash after raw kana becomes the prolonged sound mark.
      {u"あ\uFF5E", u8"あー"},
      {u"ア\u301C", u8"アー"},
      {u"ｱ\uFF0D", u8"アー"},
      {u"あ-", u8"あ\uFF0D"},  // the ASCII hyphen is no dash
      {u"あ~", u8"あ\uFF5E"},  // nor the ASCII tilde
      {u"あ\uFF5E\uFF5E", u8"あーー"},
      {u"あ\uFF0D\uFF0D", u8"あー\uFF0D"},
      {u"漢\uFF5E", u8"漢\uFF5E"},
      {u"\uFF5Eあ", u8"\uFF5Eあ"},
      {u"あ\t\uFF5E", u8"あ\uFF5E"},  // the raw predecessor is the tab
      // Control characters go; ASCII widens; the rest stays.
      {u"\r\n\t", u8""},
      // A line break inside the text is a pause; at its ends, after a pause
      // or a space, and after other line breaks it adds none.
      {u"a\r\nb", u8"ａ、ｂ"},
      {u"雨\n雪", u8"雨、雪"},
      {u"雨\r雪", u8"雨、雪"},
      {u"雨\n\n\r\n雪", u8"雨、雪"},
      {u"雨。\n雪", u8"雨。雪"},
      {u"雨 \n雪", u8"雨\u3000雪"},
      {u"\n雨\n", u8"雨"},
      {u"雨\n \n", u8"雨\u3000"},
      {u"雨\u2028雪", u8"雨、雪"},
      {u"", u8""},
      {u"!~", u8"！\uFF5E"},
      {u"\u007F\u00A0東京", u8"\u007F\u00A0東京"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Normalized(c.input), c.expected) << Utf8(c.input);
}

TEST(NormalizerTest, SoundMarksMakeTheLettersOfCompatibilityComposition) {
  // Every half-width kana with each mark: 23 pairs combine, as NFKC has it.
  std::u16string kana;
  for (char16_t unit = u'\uFF66'; unit <= u'\uFF9D'; ++unit) kana += unit;
  std::u16string voiced;
  std::u16string semiVoiced;
  for (char16_t unit : kana) {
    voiced += {unit, u'\uFF9E'};
    semiVoiced += {unit, u'\uFF9F'};
  }
  EXPECT_EQ(Normalized(voiced),
            u8"ヺ\u30A1\u309B\u30A3\u309B\u30A5\u309B\u30A7\u309B\u30A9\u309B"
            u8"\u30E3\u309B\u30E5\u309B\u30E7\u309B\u30C3\u309B\u30FC\u309B"
            u8"ア\u309Bイ\u309Bヴエ\u309Bオ\u309Bガギグゲゴザジズゼゾダヂヅデド"
            u8"ナ\u309Bニ\u309Bヌ\u309Bネ\u309Bノ\u309Bバビブベボ"
            u8"マ\u309Bミ\u309Bム\u309Bメ\u309Bモ\u309Bヤ\u309Bユ\u309Bヨ\u309B"
            u8"ラ\u309Bリ\u309Bル\u309Bレ\u309Bロ\u309Bヷン\u309B");
  EXPECT_EQ(Normalized(semiVoiced),
            u8"ヲ\u309Cァ\u309Cィ\u309Cゥ\u309Cェ\u309Cォ\u309Cャ\u309Cュ\u309Cョ\u309C"
            u8"ッ\u309Cー\u309Cア\u309Cイ\u309Cウ\u309Cエ\u309Cオ\u309Cカ\u309Cキ\u309C"
            u8"ク\u309Cケ\u309Cコ\u309Cサ\u309Cシ\u309Cス\u309Cセ\u309Cソ\u309Cタ\u309C"
            u8"チ\u309Cツ\u309Cテ\u309Cト\u309Cナ\u309Cニ\u309Cヌ\u309Cネ\u309Cノ\u309C"
            u8"パピプペポマ\u309Cミ\u309Cム\u309Cメ\u309Cモ\u309Cヤ\u309Cユ\u309C"
            u8"ヨ\u309Cラ\u309Cリ\u309Cル\u309Cレ\u309Cロ\u309Cワ\u309Cン\u309C");
}

TEST(NormalizerTest, EveryHalfwidthKanaHasItsFullwidthForm) {
  std::u16string halfwidth;
  for (char16_t unit = u'\uFF61'; unit <= u'\uFF9F'; ++unit) halfwidth += unit;
  EXPECT_EQ(Normalized(halfwidth),
            u8"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
            u8"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン\u309B\u309C");
}

// Every unit written has the position of the unit it came from: a pause
// made of a line break that of the break (a CR LF pair's LF), a combined
// half-width kana that of its letter.
TEST(NormalizerTest, OriginsOfTheUnitsWritten) {
  struct Case {
    std::u16string input;
    std::vector<uint32_t> origins;
  };
  const Case cases[] = {
      {u"雨\n雪", {0, 1, 2}},
      {u"a\r\nb", {0, 2, 3}},
      {u"雨\n\n雪", {0, 1, 3}},
      {u"\n雨。\n雪\n", {1, 2, 4}},
      {u"ﾊﾟｿ\x01", {0, 2}},
  };
  for (const Case& c : cases) {
    std::u16string output;
    std::vector<uint32_t> origins{99};
    NormalizeText(c.input.c_str(), &output, &origins);
    EXPECT_EQ(origins, c.origins) << Utf8(c.input);
    EXPECT_EQ(origins.size(), output.size()) << Utf8(c.input);
  }
}

}  // namespace
}  // namespace yomiran
