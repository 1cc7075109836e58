/*
 * Supplies the texts that the reliability tests and tools convert: short sample sentences, and
 * pathological cases that pair a name and a full length with a function making the text. The
 * sentence cases join the samples, strip punctuation if wanted, and repeat the result; the others
 * repeat a unit or short pattern, or count through the code units. Each maker returns exactly the
 * length asked for, so callers may ask for less than the full length. Both lists are built on
 * first use and then shared by reference.
 */
#include "tests/reliability/reliability_texts.h"

#include "base/utf8.h"

namespace yomiran {

namespace {

// pattern repeated and cut to length units.
std::u16string Repeat(const std::u16string& pattern, size_t length) {
  // append takes at most the units still wanted, so the last round is cut: ten digits at length 25
  // go in as 10, 10 and 5. An empty pattern would never end the loop.
  std::u16string text;
  text.reserve(length);
  while (text.size() < length) text.append(pattern, 0, length - text.size());
  return text;
}

std::u16string AllSentences() {
  std::u16string text;
  for (const std::u16string& sentence : SampleSentences()) text += sentence;
  return text;
}

std::u16string WithoutPunctuation(const std::u16string& text) {
  // ASCII marks other than the space are not listed, so numbers such as 3.5 and 1,000 stay whole.
  static const std::u16string kPunctuation = u"。、，．？！「」（）・… \u3000";
  std::u16string out;
  for (char16_t unit : text)
    if (kPunctuation.find(unit) == std::u16string::npos) out.push_back(unit);
  return out;
}

// The units of pattern repeated to make at least bytes of UTF-8.
size_t UnitsForUtf8Bytes(const std::u16string& pattern, size_t bytes) {
  const std::string utf8 = Utf8(pattern);
  // Rounds up to whole patterns before multiplying. A pattern of 2 units and 6 bytes, asked for 20
  // bytes, gives 25 / 6 = 4 repeats, or 8 units and 24 bytes.
  return (bytes + utf8.size() - 1) / utf8.size() * pattern.size();
}

std::u16string Sentences(size_t length) { return Repeat(AllSentences(), length); }
std::u16string Unpunctuated(size_t length) {
  return Repeat(WithoutPunctuation(AllSentences()), length);
}
std::u16string Hiragana(size_t length) { return std::u16string(length, u'あ'); }
std::u16string Katakana(size_t length) { return std::u16string(length, u'ア'); }
std::u16string Kanji(size_t length) { return std::u16string(length, u'漢'); }
std::u16string LongVowelMarks(size_t length) { return std::u16string(length, u'ー'); }
std::u16string KanjiOnes(size_t length) { return std::u16string(length, u'一'); }
std::u16string Digits(size_t length) { return Repeat(u"1234567890", length); }
std::u16string LatinLetters(size_t length) {
  return Repeat(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", length);
}
std::u16string Symbols(size_t length) {
  return Repeat(u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~、。・「」『』【】※★♪→＋－×÷≠～…", length);
}
std::u16string LoneSurrogates(size_t length) {
  // No high surrogate stands right before a low one, not even where the pattern repeats (D800
  // D800). The literal is split before the a because \xDBFF would otherwise take it as another hex
  // digit.
  return Repeat(u"\xD800\x3042\xDC00\x30A2\xDBFF\xDBFF" u"a\xDFFF\x6F22\xDC00\xD800", length);
}
std::u16string EveryUnit(size_t length) {
  std::u16string text;
  // Zero is left out because it would end the text for functions that read up to a terminator.
  // After 0xFFFF the count starts again at 1.
  for (size_t unit = 1; text.size() < length; ++unit)
    text.push_back(static_cast<char16_t>(unit % 0xFFFF == 0 ? 0xFFFF : unit % 0xFFFF));
  return text;
}

}  // namespace

const std::vector<std::u16string>& SampleSentences() {
  static const std::vector<std::u16string> sentences = {
      u"今日は良い天気です。",
      u"漢字を読む。",
      u"東京都に行きます。",
      u"図書館で勉強しました、本当に？",
      u"大学の情報はホームページを見てください！",
      u"ヴァイオリンとバイオリンを弾いた。",
      u"5個の犬と3匹の猫がいる。",
      u"10日に3.5万円を払い、1,000人が集まった。",
      u"円周率は3.14です。",
      u"9999兆9999億9999万9999",
      u"電話番号は012-345-6789です。",
      u"ＮＨＫとJR東日本、Windows 10を使う。",
      u"ｶﾀｶﾅとﾊﾝｶｸのﾃﾞｰﾀ。",
      u"「えーっと」……（笑）・※★",
      u"αβγ ДЖЯ ①②③ ㍻",
      u"吉野家の\U00020B9Fと\U0001F600",
      u"昔々、ある所におじいさんとおばあさんが住んでいました。",
      u"彼は走って学校へ向かったが、間に合わなかった。",
      u"明日の会議は午後2時から第3会議室で行います。",
      u"このプログラムはUTF-8とShift_JISの文字列を変換します。",
      u"ちょっと待ってください、すぐに行きますから。",
      u"新しいスマートフォンは2024年12月15日に発売される予定だ。",
      u"雨が降りそうなので、傘を持って出かけましょう。",
      u"東京から大阪までの距離は約500kmです。",
      u"私たちは毎朝7時半に起きて、朝ご飯を食べます。",
      u"気温は-5.5度まで下がった。",
      u"第1章から第12章までを読み終えた。",
      u"お問い合わせはinfo@example.jpまでどうぞ。",
      u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      u"あいうえおかきくけこさしすせそたちつてと",
      u"アイウエオカキクケコサシスセソタチツテト",
      u"この道はいつか来た道、ああそうだよ。",
  };
  return sentences;
}

const std::vector<PathologicalCase>& PathologicalCases() {
  // Lengths are in code units, also for the lines measured in UTF-8 bytes. LongInputTest
  // recognizes the last case by its length 0xFFFF and runs it uncut.
  static const std::vector<PathologicalCase> cases = {
      {"1 MB line of sentences", UnitsForUtf8Bytes(AllSentences(), 1 << 20), Sentences},
      {"1 MB line without punctuation",
       UnitsForUtf8Bytes(WithoutPunctuation(AllSentences()), 1 << 20), Unpunctuated},
      {"100,000 x あ", 100000, Hiragana},
      {"100,000 x ア", 100000, Katakana},
      {"100,000 x 漢", 100000, Kanji},
      {"100,000 x ー", 100000, LongVowelMarks},
      {"100,000 x 一", 100000, KanjiOnes},
      {"10,000 digits", 10000, Digits},
      {"10,000 Latin letters", 10000, LatinLetters},
      {"100,000 symbols", 100000, Symbols},
      {"100,000 with lone surrogates", 100000, LoneSurrogates},
      {"every unit 0x0001-0xFFFF", 0xFFFF, EveryUnit},
  };
  return cases;
}

}  // namespace yomiran
