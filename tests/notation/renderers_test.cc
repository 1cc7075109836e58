#include "notation/renderers.h"

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "notation/phonetic_reader.h"

namespace yomiran {
namespace {

PhoneticSentence Read(const char16_t* text) {
  PhoneticSentence sentence;
  std::string error;
  EXPECT_TRUE(ReadPhonetic(text, &sentence, &error)) << Utf8(text) << ": " << error;
  return sentence;
}

std::string Joined(const std::vector<std::string>& symbols) {
  std::string out;
  for (const std::string& symbol : symbols) out += (out.empty() ? "" : " ") + symbol;
  return out;
}

struct RenderCase {
  const char16_t* phonetic;
  const char* kana;
  const char* phonemes;
  const char* prosody;
};

void ExpectRenderings(const RenderCase& c) {
  const PhoneticSentence sentence = Read(c.phonetic);
  std::string kana;
  std::vector<std::string> phonemes;
  std::vector<std::string> prosody;
  std::string error;
  ASSERT_TRUE(RenderKana(sentence, &kana, &error)) << error;
  ASSERT_TRUE(RenderPhonemes(sentence, &phonemes, &error)) << error;
  ASSERT_TRUE(RenderProsody(sentence, &prosody, &error)) << error;
  EXPECT_EQ(kana, c.kana) << Utf8(c.phonetic);
  EXPECT_EQ(Joined(phonemes), c.phonemes) << Utf8(c.phonetic);
  EXPECT_EQ(Joined(prosody), c.prosody) << Utf8(c.phonetic);
  // The one-line forms write the same symbols.
  std::string line = "stale";
  ASSERT_TRUE(RenderPhonemeLine(sentence, &line, &error)) << error;
  EXPECT_EQ(line, c.phonemes) << Utf8(c.phonetic);
  ASSERT_TRUE(RenderProsodyLine(sentence, &line, &error)) << error;
  EXPECT_EQ(line, c.prosody) << Utf8(c.phonetic);
}

TEST(RenderersTest, KanaPhonemesAndProsodyOfHandWorkedStrings) {
  const RenderCase cases[] = {
      // Accent on the first mora: the pitch falls after it, nothing rises.
      {u"キョ'ーワ/ヨ'イ/テ'ンキデ_ス。", "キョーワヨイテンキデス。",
       "ky o o w a y o i t e N k i d e s U",
       "^ ky o ] o w a # y o ] i # t e ] N k i d e s U $"},
      // Accent inside the phrase: rise after the first mora, fall after the
      // nucleus; a question ends in "?".
      {u"ホントーデ'_スカ？", "ホントーデスカ？", "h o N t o o d e s U k a",
       "^ h o [ N t o o d e ] s U k a ?"},
      // "+" is a phrase boundary like "/"; "、" a pause; flat phrases only rise.
      {u"ス'ンデ+イマ'_ス、ソ_シテ", "スンデイマス、ソシテ", "s u N d e i m a s U pau s o sh I t e",
       "^ s u ] N d e # i [ m a ] s U _ s o [ sh I t e $"},
      // An inserted pause and an inner sentence mark are pauses too; the
      // reading writes the inserted pause as "、".
      {u"ノデ,カ'サオ。デ'_スネ？", "ノデ、カサオ。デスネ？", "n o d e pau k a s a o pau d e s U n e",
       "^ n o [ d e _ k a ] s a o _ d e ] s U n e ?"},
      // Accent on the last mora: no fall inside the phrase, as on a flat one.
      {u"カンジ'/カンジ。", "カンジカンジ。", "k a N j i k a N j i",
       "^ k a [ N j i # k a [ N j i $"},
      // One-mora phrases neither rise nor fall.
      {u"ワ/ヨ'", "ワヨ", "w a y o", "^ w a # y o $"},
      // ー repeats the vowel before it, also over a boundary; ッ is cl, ン N.
      {u"ト'ーキョー/ーッン", "トーキョーーッン", "t o o ky o o o cl N",
       "^ t o ] o ky o o # o [ cl N $"},
      // After a pause ー has no vowel to repeat: a phrase of it alone says
      // nothing, and the pause before it still counts.
      {u"ア、ー/カ", "ア、ーカ", "a pau k a", "^ a _ k a $"},
      // The nasal g-row is g; the kana keep it.
      {u"カ゜キ゜ャ", "カ゜キ゜ャ", "g a gy a", "^ g a [ gy a $"},
      // Devoiced morae of every kind of consonant.
      {u"_ス_シュ_チ_ツ_フィ_ピ_ティ", "スシュチツフィピティ",
       "s U sh U ch I ts U f I p I t I", "^ s U [ sh U ch I ts U f I p I t I $"},
      // Empty phrases speak nothing: no pause before the first sound.
      {u"、/テ'_スト。", "、テスト。", "t e s U t o", "^ t e ] s U t o $"},
      {u"//テ'_スト。", "テスト。", "t e s U t o", "^ t e ] s U t o $"},
      {u"", "", "", "^ $"},
  };
  for (const RenderCase& c : cases) ExpectRenderings(c);
}

TEST(RenderersTest, JsonGivesTheTextAndEveryPhrase) {
  const PhoneticSentence sentence = Read(u"カ'ンジ+デ_ス？");
  std::string json;
  std::string error;
  ASSERT_TRUE(RenderJson("漢字\"です\n", sentence, &json, &error)) << error;
  EXPECT_EQ(json,
            "{\"input\":\"漢字\\\"です\\u000a\",\"phonetic\":\"カ'ンジ+デ_ス？\",\"phrases\":["
            "{\"kana\":\"カンジ\",\"phonemes\":[\"k\",\"a\",\"N\",\"j\",\"i\"],"
            "\"morae\":[{\"kana\":\"カ\",\"devoiced\":false},{\"kana\":\"ン\",\"devoiced\":false},"
            "{\"kana\":\"ジ\",\"devoiced\":false}],\"accent\":1,\"mora_count\":3,"
            "\"boundary\":\"none\",\"pause\":\"none\",\"numbers\":[]},"
            "{\"kana\":\"デス\",\"phonemes\":[\"d\",\"e\",\"s\",\"U\"],"
            "\"morae\":[{\"kana\":\"デ\",\"devoiced\":false},{\"kana\":\"ス\",\"devoiced\":true}],"
            "\"accent\":0,\"mora_count\":2,\"boundary\":\"weak\",\"pause\":\"question\","
            "\"numbers\":[]}]}");
}

TEST(RenderersTest, JsonOfAnEmptyTextAndOfBytesThatAreNotUtf8) {
  std::string json;
  std::string error;
  ASSERT_TRUE(RenderJson("", Read(u""), &json, &error));
  EXPECT_EQ(json, "{\"input\":\"\",\"phonetic\":\"\",\"phrases\":[]}");
  // Whatever the input bytes, the object is valid UTF-8.
  ASSERT_TRUE(RenderJson("a\xff", Read(u""), &json, &error));
  std::u16string units;
  AppendUtf16FromUtf8(json.data(), json.size(), &units);
  EXPECT_EQ(Utf8(units), json);
}

TEST(RenderersTest, NumberTagsAreSpokenInsideTheirPhrase) {
  // The number reader gives サンニン flat, ジュ'ッポン, ニーイチサンヨンゴ'ー.
  const RenderCase cases[] = {
      // No mark in the phrase: the number's own accent.
      {u"<NUMK VAL=\"3\" COUNTER=\"にん\">デ/<NUMK VAL=\"10\" COUNTER=\"ホ'ン\">。",
       "サンニンデジュッポン。", "s a N n i N d e j u cl p o N",
       "^ s a [ N n i N d e # j u ] cl p o N $"},
      // A mark after the tag: the number's last mora, here moved off ン.
      {u"<NUMK VAL=\"3\" COUNTER=\"にん\">'メ。", "サンニンメ。", "s a N n i N m e",
       "^ s a [ N n i ] N m e $"},
      // A mark after a mora wins; the number's morae count before it.
      {u"ヤ_ク<NUMK VAL=\"3\" COUNTER=\"にん\">テ'ード。", "ヤクサンニンテード。",
       "y a k U s a N n i N t e e d o", "^ y a [ k U s a N n i N t e ] e d o $"},
      {u"<NUM VAL=\"12345\">", "イチニーサンヨンゴー", "i ch i n i i s a N y o N g o o",
       "^ i [ ch i n i i s a N y o N g o ] o $"},
  };
  for (const RenderCase& c : cases) ExpectRenderings(c);
}

TEST(RenderersTest, SpokenPhoneticWritesNumbersAsMorae) {
  struct Case {
    const char16_t* phonetic;
    const char16_t* spoken;
  };
  const Case cases[] = {
      {u"<NUMK VAL=\"3\" COUNTER=\"にん\">デ/<NUMK VAL=\"10\" COUNTER=\"ホ'ン\">。",
       u"サンニンデ/ジュ'ッポン。"},
      {u"<NUMK VAL=\"3\" COUNTER=\"にん\">'メ、ヤ_ク<NUMK VAL=\"3\" COUNTER=\"にん\">テ'ード？",
       u"サンニ'ンメ、ヤ_クサンニンテ'ード？"},
      {u"キョ'ーワ+ヨ'イ,テ'ンキデ_ス。", u"キョ'ーワ+ヨ'イ,テ'ンキデ_ス。"},
  };
  for (const Case& c : cases) {
    std::u16string spoken;
    std::string error;
    ASSERT_TRUE(RenderSpokenPhonetic(Read(c.phonetic), &spoken, &error)) << error;
    EXPECT_EQ(spoken, c.spoken) << Utf8(c.phonetic);
  }
}

TEST(RenderersTest, JsonPlacesTheNumberAmongThePhrasesMorae) {
  std::string json;
  std::string error;
  ASSERT_TRUE(RenderJson("約3人", Read(u"ヤ_ク<NUMK VAL=\"3\" COUNTER=\"にん\">"), &json, &error))
      << error;
  EXPECT_NE(json.find("\"numbers\":[{\"tag\":\"NUMK\",\"value\":\"3\",\"counter\":\"にん\","
                      "\"mode\":\"\",\"first_mora\":2,\"mora_count\":4}]"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"kana\":\"ヤクサンニン\""), std::string::npos) << json;
}

TEST(RenderersTest, ATagTheNumberReaderRefusesFailsEveryRendererButPhonetic) {
  // The converter writes no such counter; a string from elsewhere may.
  const PhoneticSentence sentence = Read(u"<NUMK VAL=\"1\" COUNTER=\"ほん\">デ。");
  std::string text;
  std::vector<std::string> symbols;
  std::string error;
  const std::string expected = "the number tag <NUMK VAL=\"1\" COUNTER=\"ほん\"> cannot be spoken";
  EXPECT_FALSE(RenderKana(sentence, &text, &error));
  EXPECT_EQ(error, expected);
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(RenderPhonemes(sentence, &symbols, &error));
  EXPECT_EQ(error, expected);
  EXPECT_FALSE(RenderProsody(sentence, &symbols, &error));
  EXPECT_TRUE(symbols.empty());
  text = "stale";
  EXPECT_FALSE(RenderPhonemeLine(sentence, &text, &error));
  EXPECT_TRUE(text.empty());
  text = "stale";
  EXPECT_FALSE(RenderProsodyLine(sentence, &text, &error));
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(RenderJson("1ほんで。", sentence, &text, &error));
  EXPECT_TRUE(text.empty());
  std::u16string spoken = u"x";
  EXPECT_FALSE(RenderSpokenPhonetic(sentence, &spoken, &error));
  EXPECT_TRUE(spoken.empty());
  EXPECT_EQ(RenderPhonetic(sentence), u"<NUMK VAL=\"1\" COUNTER=\"ほん\">デ。");
}

TEST(RenderersTest, TheMessageQuotesTheBeginningOfALongTag) {
  std::u16string counter;
  for (int i = 0; i < 20000; ++i) counter += u"ほ";
  const PhoneticSentence sentence = Read((u"<NUMK VAL=\"1\" COUNTER=\"" + counter + u"\">").c_str());
  std::string text;
  std::string error;
  EXPECT_FALSE(RenderKana(sentence, &text, &error));
  EXPECT_EQ(error.rfind("the number tag <NUMK VAL=\"1\" COUNTER=\"ほほ", 0), 0u) << error;
  EXPECT_NE(error.find("... cannot be spoken"), std::string::npos) << error;
  EXPECT_LT(error.size(), 200u);
}

TEST(RenderersTest, PhoneticWritesBackTheStringRead) {
  const char16_t* const strings[] = {
      u"キョ'ーワ/ヨ'イ/テ'ンキデ_ス。",
      u"ス'ンデ+イマ'_ス、ソ_シテ,カ゜キ゜ャ？",
      u"<NUMK VAL=\"3\" COUNTER=\"にん\">'メ/<NUM VAL=\"12345\">。",
      u"<NUMK VAL=\"1\" COUNTER=\"エ'ン\" MODE=\"ab\">",
      u"、/テ'_スト。",
      u"//テ'_スト/",
      u"、、",
  };
  for (const char16_t* text : strings) EXPECT_EQ(RenderPhonetic(Read(text)), text);
}

}  // namespace
}  // namespace yomiran
