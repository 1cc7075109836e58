#include "converter/written_forms/spoken_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/analysis/normalizer.h"
#include "base/utf8.h"

namespace yomiran {
namespace {

// The spoken text of a text as the caller writes it (normalized first, so
// that the cases can be written in ASCII), in UTF-8 with ASCII digits.
std::string Spoken(const std::u16string& input, SpokenText* spoken) {
  std::u16string normalized;
  NormalizeText(input.c_str(), &normalized);
  spoken->text = u"stale";
  spoken->digitStrings = {{0, 1}};
  SpellOutWrittenForms(normalized, spoken);
  std::u16string narrow = spoken->text;
  for (char16_t& c : narrow) {
    if (c >= u'０' && c <= u'９') c = static_cast<char16_t>(c - u'０' + u'0');
  }
  return Utf8(narrow);
}

std::string Spoken(const std::u16string& input) {
  SpokenText spoken;
  return Spoken(input, &spoken);
}

struct Case {
  const char16_t* input;
  const char* spoken;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Spoken(c.input), c.spoken) << Utf8(c.input);
}

TEST(SpokenTextTest, SymbolsLeaveTheWordsAroundThemAlone) {
  ExpectAll({
      // Emoji, dingbats and decorative marks go; between two words a pause
      // stays, before an ending or a particle (hiragana) nothing.
      {u"😊雨です。", u8"雨です。"},
      {u"今日は😊山に行った", u8"今日は、山に行った"},
      {u"ありがとう♪家に帰ります", u8"ありがとう、家に帰ります"},
      {u"水❤️手", u8"水、手"},
      {u"✨人気✨の車", u8"人気の車"},
      {u"雨です👍🎉", u8"雨です"},
      {u"雨、😊です", u8"雨、です"},
      {u"雨★☆◆→※…", u8"雨"},
      {u"👨‍👩‍👧家族", u8"家族"},
      {u"👍🏽車", u8"車"},
      // Zero-width characters, variation selectors, byte-order marks and
      // quotation marks are not there at all.
      {u"\uFEFF雨です", u8"雨です"},
      {u"雨\u200Bです", u8"雨です"},
      {u"雨\u200D\uFE0Fです", u8"雨です"},
      {u"\"雨\"です", u8"雨です"},
      // Kanji beyond the basic plane stay.
      {u"𠮷野家", u8"𠮷野家"},
      // Hangul and Cyrillic go on in Latin letters (the usual
      // romanizations), for the Latin-letter reading; the rest is kept.
      {u"안녕 今日は", u8"ＡＮＮＹＥＯＮＧ\u3000今日は"},
      {u"김치를", u8"ＧＩＭＣＨＩＲＥＵＬ"},
      {u"Москва、雨", u8"ＭＯＳＫＶＡ、雨"},
      {u"Объект", u8"ＯＢＥＫＴ"},
      {u"Ёлка", u8"ＹＯＬＫＡ"},
      {u"ㅋㅋ", u8""},
  });
}

TEST(SpokenTextTest, NamedSymbolsAreWrittenAsTheirNames) {
  ExpectAll({
      {u"∞", u8"無限大"},
      {u"山田㈱", u8"山田株式会社"},
      {u"A&B", u8"ＡアンドＢ"},
      {u"a@b", u8"ａアットｂ"},
      {u"≠", u8"ノットイコール"},
      {u"〒", u8"郵便"},
      {u"3㎞", u8"3キロメートル"},
      {u"㍻", u8"平成"},
      {u"±5", u8"プラスマイナス5"},
  });
}

// A text that is nothing but marks says what they are called; inside a text
// they stay decorations, and marks without a name say nothing.
TEST(SpokenTextTest, MarksAloneAreReadByName) {
  ExpectAll({
      {u"/", u8"スラッシュ"},
      {u"#", u8"シャープ"},
      {u"★★★", u8"星3つ"},
      {u"★★★★★★★★★★★★", u8"星12個"},
      {u"★☆◆→※…", u8"星、星、ひし形、矢印、こめじるし"},
      {u"★、★", u8"星、星"},
      {u"♪♪！", u8"音符2つ！"},
      {u"😊★", u8"星"},
      {u"#タグ", u8"タグ"},
      {u"😊", u8""},
      {u"、", u8"、"},
  });
}

TEST(SpokenTextTest, TimesAndRatios) {
  ExpectAll({
      {u"10:30", u8"10時30分"},
      {u"15:00", u8"15時"},
      {u"09:05", u8"9時5分"},
      {u"10:30:15", u8"10時30分15秒"},
      {u"10:00:30", u8"10時0分30秒"},
      {u"4:15pm", u8"午後4時15分"},
      {u"9:00 AM", u8"午前9時"},
      {u"8:30a.m.", u8"午前8時30分"},
      {u"25:00", u8"25時"},
      // Not a time: a ratio or a score.
      {u"2:1", u8"2対1"},
      {u"3:2:1", u8"3対2対1"},
      {u"10:75", u8"10対75"},
      {u"1:1000", u8"1対1000"},
  });
}

TEST(SpokenTextTest, DatesAndFractions) {
  ExpectAll({
      {u"2027/01/02", u8"2027年1月2日"},
      {u"2027/1/1", u8"2027年1月ついたち"},
      {u"2027/12", u8"2027年12月"},
      {u"2020.1.5", u8"2020年1月5日"},
      {u"2020-01-31", u8"2020年1月31日"},
      {u"12/24", u8"12月24日"},
      {u"2/14", u8"2月14日"},
      {u"10/1", u8"10月ついたち"},
      {u"1/05", u8"1月5日"},
      // A proper fraction that is no likely date: numerator below the
      // denominator, which is 12 or less.
      {u"1/2", u8"2分の1"},
      {u"3/4", u8"4分の3"},
      {u"1/10", u8"10分の1"},
      {u"15/20", u8"20分の15"},
      {u"1/100", u8"100分の1"},
      // Neither a date nor a fraction: the groups with the slash read
      // between them, so that the analysis, which drops a slash, does not
      // read them as one number (20271301, 30).
      {u"2027/13/01", u8"2027スラッシュ13スラッシュ01"},
      {u"1/2/3/4", u8"1スラッシュ2スラッシュ3スラッシュ4"},
      {u"3/0", u8"3スラッシュ0"},
      {u"1/2/3/4/5/6/7/8/9", u8"1スラッシュ2スラッシュ3スラッシュ4スラッシュ5スラッシュ6スラッシュ7スラッシュ8スラッシュ9"},
      // The first of a month is ついたち; a day's length stays.
      {u"1月1日", u8"1月ついたち"},
      {u"毎月1日", u8"毎月ついたち"},
      {u"四月一日", u8"四月ついたち"},
      {u"1日", u8"1日"},
      {u"1月1日間", u8"1月1日間"},
      {u"11日", u8"11日"},
      // A day of the week in brackets after a date.
      {u"3/1(金)", u8"3月ついたち金曜日"},
      {u"12月24日（火）", u8"12月24日火曜日"},
      {u"(金)", u8"（金）"},
  });
}

TEST(SpokenTextTest, RangesSignsAndArithmetic) {
  ExpectAll({
      {u"3〜5人", u8"3から5人"},
      {u"3~5人", u8"3から5人"},
      {u"10-20", u8"10から20"},
      {u"3ー5人", u8"3から5人"},
      {u"データー5件", u8"データー5件"},
      // Falling whole numbers joined by a hyphen are a score.
      {u"3-0で勝利", u8"3対0で勝利"},
      {u"1.5-1", u8"1．5から1"},
      // Numbers listed with ・.
      {u"1・2月", u8"1、2月"},
      {u"1.5〜2.5kg", u8"1．5から2．5キログラム"},
      {u"1月〜12月", u8"1月から12月"},
      {u"10時〜", u8"10時から"},
      {u"月〜金", u8"ゲツからキン"},
      {u"東京〜大阪", u8"東京から大阪"},
      {u"雨〜", u8"雨"},
      {u"-5度", u8"マイナス5度"},
      {u"気温は-5度", u8"気温はマイナス5度"},
      {u"−3", u8"マイナス3"},
      {u"A-1", u8"Ａ－1"},
      {u"2+3", u8"2たす3"},
      {u"5-3=2", u8"5ひく3は2"},
      {u"2 + 3 = 5", u8"2たす3は5"},
      {u"3×4", u8"3かける4"},
      {u"10÷2", u8"10わる2"},
      {u"6/3=2", u8"6わる3は2"},
      {u"5>3", u8"5大なり3"},
      {u"2^3", u8"2の3乗"},
  });
}

// Days of the week listed by their kanji alone are read by their short
// names; two with commas, a day going on into a word or after another
// kanji are left to the analysis.
TEST(SpokenTextTest, DaysOfTheWeekInAList) {
  ExpectAll({
      {u"土、日、月の午前", u8"ド、ニチ、ゲツの午前"},
      {u"月・水・金に開く", u8"ゲツ、スイ、キンに開く"},
      {u"火・木", u8"カ、モク"},
      {u"(月〜金)", u8"（ゲツからキン）"},
      {u"日、月が出る", u8"日、月が出る"},
      {u"土・日曜日", u8"土・日曜日"},
      {u"今月、水が", u8"今月、水が"},
      {u"3月、4月", u8"3月、4月"},
  });
}

TEST(SpokenTextTest, CurrenciesUnitsAndCounters) {
  ExpectAll({
      {u"¥1,000", u8"1，000円"},
      {u"￥500", u8"500円"},
      {u"\\1000", u8"1000円"},
      {u"$5.99", u8"5．99ドル"},
      {u"$5万", u8"5万ドル"},
      // Commas that group no thousands part the numbers of a list.
      {u"1,000,000円", u8"1，000，000円"},
      {u"1,2,3", u8"1、2、3"},
      {u"1234,567", u8"1234、567"},
      {u"1,2,3,4,5,6,7,8,9,10", u8"1、2、3、4、5、6、7、8、9、10"},
      // Digits before the sign are not the amount's.
      {u"1,000¥500", u8"1，000\u3000500円"},
      {u"€20", u8"20ユーロ"},
      {u"₩500", u8"500ウォン"},
      {u"200m", u8"200メートル"},
      {u"10km", u8"10キロメートル"},
      {u"30cm", u8"30センチ"},
      {u"500 g", u8"500グラム"},
      {u"3.5kg", u8"3．5キログラム"},
      {u"100MB/s", u8"100メガバイト毎秒"},
      {u"2.4GHz", u8"2．4ギガヘルツ"},
      {u"30km/h", u8"30キロメートル毎時"},
      {u"25℃", u8"25度"},
      // Fahrenheit is said before the number, and before its sign.
      {u"100°F", u8"華氏100度"},
      {u"98.6℉", u8"華氏98．6度"},
      {u"-40°F", u8"華氏マイナス40度"},
      {u"-40 °F", u8"華氏マイナス40度"},
      {u"50%", u8"50パーセント"},
      {u"100USD", u8"100ドル"},
      // Letters that are no unit stay, and so does a unit inside a word.
      {u"5G", u8"ファイブジー"},
      {u"4K", u8"ヨンケー"},
      {u"1st", u8"ファースト"},
      {u"2mg", u8"2ミリグラム"},
      {u"3min", u8"3分"},
      {u"5mix", u8"5ＭＩＸ"},
      {u"A4", u8"Ａ4"},
      // A counter after a space joins its number.
      {u"5 本", u8"5本"},
      {u"11  時", u8"11時"},
      {u"5 ほん", u8"5\u3000ほん"},
  });
}

// From 10^16 on, each group of four digits stands before its unit, so that
// 京 and 垓 are read as units; smaller numbers, and ones of 10^24 and more,
// stay as they are written.
TEST(SpokenTextTest, LargeNumbersInGroupsOfFour) {
  ExpectAll({
      {u"10000兆円", u8"1京円"},
      {u"10,000兆円", u8"1京円"},
      {u"12345兆6789億円", u8"1京2345兆6789億円"},
      {u"1万兆", u8"1京"},
      {u"10000兆5", u8"1京5"},
      {u"12345京1兆", u8"1垓2345京1兆"},
      {u"9999京10000兆", u8"1垓"},
      {u"$20000兆", u8"2京ドル"},
      {u"2京5000兆", u8"2京5000兆"},
      {u"9999兆9999億", u8"9999兆9999億"},
      {u"10000垓", u8"10000垓"},
      {u"5兆10000億", u8"5兆10000億"},
      {u"10000", u8"10000"},
  });
}

TEST(SpokenTextTest, CodesVersionsAndAddresses) {
  ExpectAll({
      {u"1.2.3", u8"1点2点3"},
      {u"192.168.0.1", u8"192点168点0点1"},
      {u"03-1234-5678", u8"03の1234の5678"},
      {u"06 6543 2100", u8"06の6543の2100"},
      {u"123-4567", u8"123の4567"},
      {u"1-2-3", u8"1の2の3"},
      // A room number and digits after a word for a number are codes.
      {u"418号室に", u8"418号室に"},
      {u"市外局番213の", u8"市外局番213の"},
      {u"部屋番号1203", u8"部屋番号1203"},
      // The long-vowel mark between digits is a hyphen.
      {u"03ー1234ー5678", u8"03の1234の5678"},
      {u"486ー2435", u8"486の2435"},
      // A decimal, a list number and a plain number stay as they are.
      {u"3.14", u8"3．14"},
      {u"2.", u8"2．"},
      {u"6 5", u8"6\u30005"},
  });
  SpokenText spoken;
  Spoken(u"電話03-1234-5678に", &spoken);
  ASSERT_EQ(spoken.digitStrings.size(), 3u);
  EXPECT_EQ(spoken.digitStrings[0].start, 2u);
  EXPECT_EQ(spoken.digitStrings[0].length, 2u);
  EXPECT_EQ(spoken.digitStrings[1].start, 5u);
  EXPECT_EQ(spoken.digitStrings[2].start, 10u);
  EXPECT_TRUE(BeginsDigitString(spoken.digitStrings, 5));
  EXPECT_FALSE(BeginsDigitString(spoken.digitStrings, 6));
  Spoken(u"418号室と12号室と番号3.5", &spoken);
  ASSERT_EQ(spoken.digitStrings.size(), 1u);
  EXPECT_EQ(spoken.digitStrings[0].start, 0u);
  EXPECT_EQ(spoken.digitStrings[0].length, 3u);
  // Every other text has none, and the last text's go.
  Spoken(u"10:30", &spoken);
  EXPECT_TRUE(spoken.digitStrings.empty());
}

// Latin words: an address read part by part, its marks by name, its
// words left in letters for the analysis; a word of the table by its
// reading; anything else as it was.
TEST(SpokenTextTest, LatinWordsAndAddresses) {
  ExpectAll({
      // Addresses: a point is ドット, never a sentence end; a part without
      // a reading of its own stays in letters; digits are a digit string.
      {u"www.google.com", u8"ダブリューダブリューダブリュードットＧＯＯＧＬＥドットコム"},
      {u"info@example.com", u8"インフォアットＥＸＡＭＰＬＥドットコム"},
      {u"https://example.com/", u8"エイチティーティーピーエスコロンスラッシュスラッシュ"
                                u8"ＥＸＡＭＰＬＥドットコムスラッシュ"},
      {u"http://abc.co.jp/a-b_c", u8"エイチティーティーピーコロンスラッシュスラッシュＡＢＣドット"
                                  u8"シーオードットジェイピースラッシュａハイフンｂアンダーバーｃ"},
      {u"user01@mail.jp", u8"ＵＳＥＲ01アットＭＡＩＬドットジェイピー"},
      {u"index.html", u8"ＩＮＤＥＸドットエイチティーエムエル"},
      {u"Python.org", u8"ＰＹＴＨＯＮドットオルグ"},
      {u"bcd.dev。", u8"ＢＣＤドットデブ。"},
      // The sentence mark after an address stays one.
      {u"www.google.com.", u8"ダブリューダブリューダブリュードットＧＯＯＧＬＥドットコム．"},
      // Not addresses: no scheme, www, ＠ or known ending.
      {u"foo.bar", u8"ＦＯＯ．ＢＡＲ"},
      {u"U.S.A.", u8"Ｕ．Ｓ．Ａ．"},
      {u"a@b", u8"ａアットｂ"},
      // Abbreviations: before a number, and with their points.
      {u"p.12", u8"ページ12"},
      {u"p. 12", u8"ページ12"},
      {u"No.1", u8"ナンバー1"},
      {u"Ver.2", u8"バージョン2"},
      {u"map.", u8"ＭＡＰ．"},
      {u"p.", u8"ｐ．"},
      {u"e.g.これ", u8"たとえばこれ"},
      {u"Dr.Who", u8"ドクターＷＨＯ"},
      // Words with marks, whatever their case; a letter after one makes
      // another word, a digit does not. Words of letters alone are left to
      // the analysis, where the dictionaries come first.
      {u"Wi-Fi", u8"ワイファイ"},
      {u"WI-FI2", u8"ワイファイ2"},
      {u"Wi-Fight", u8"Ｗｉ－ＦＩＧＨＴ"},
      {u"C#で", u8"シーシャープで"},
      {u"C++", u8"シープラスプラス"},
      {u"Node.js", u8"ノードジェイエス"},
      {u"Python", u8"ＰＹＴＨＯＮ"},
  });
}

TEST(SpokenTextTest, LongVowelsAndRepeatedLetters) {
  ExpectAll({
      {u"すごーーーい！", u8"すごーい！"},
      {u"かわいいいい", u8"かわいい"},
      {u"すごぉぉぉい", u8"すごぉい"},
      {u"あっっっ", u8"あっ"},
      {u"ああああ", u8"ああ"},
      {u"かわいい", u8"かわいい"},
      // A run of three or more question and exclamation marks is one.
      {u"すごい!!!", u8"すごい！"},
      {u"本当？！？！", u8"本当？"},
      {u"??????????", u8"？"},
      {u"本当！？", u8"本当！？"},
  });
}

TEST(SpokenTextTest, EmptyAndPlainTexts) {
  ExpectAll({
      {u"", u8""},
      {u"今日は良い天気です。", u8"今日は良い天気です。"},
      {u"１週間して、そのニュースは本当になった。", u8"1週間して、そのニュースは本当になった。"},
  });
}

}  // namespace
}  // namespace yomiran
