// Text as people write it, converted with the real dictionary and read
// back as katakana: each case's reading worked out by hand. Sentence marks
// at the very end are left out of the comparison. Skipped when the build
// made no dictionary.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "Yomiran.h"
#include "notation/phonetic_reader.h"
#include "notation/renderers.h"

namespace {

// Each test hands a table of Case rows to ExpectAll, which puts every text through Kana:
// Yomiran_Convert_utf8 writes phonetic notation, ReadPhoneticUtf8 parses it into a sentence, and
// RenderKana turns that into the katakana to compare. A mismatch can therefore come from the
// conversion, the notation reader or the renderer. SetUp creates a new handle for each test, and
// the rows of one table are converted in turn on that handle.
struct Case {
  const char* text;
  const char* kana;
};

class ReadingsTest : public ::testing::Test {
 protected:
  // A skip or a failed assertion here keeps the test body from running, but TearDown still runs,
  // which is why it checks the handle for null.
  void SetUp() override {
    struct stat status;
    const std::string dictionary = std::string(YOMIRAN_SYSTEM_DICTIONARY_DIR) + "/ymdic.bin";
    if (stat(dictionary.c_str(), &status) != 0) GTEST_SKIP() << "no " << dictionary;
    // Starts at a value other than success, so that a create call that left it unset would fail
    // the assertion below.
    int code = -1;
    handle_ = Yomiran_Create(YOMIRAN_SYSTEM_DICTIONARY_DIR, &code);
    ASSERT_EQ(code, 0);
  }
  void TearDown() override {
    if (handle_ != nullptr) Yomiran_Release(handle_);
  }

  // The katakana reading of text, without the sentence mark at its end.
  std::string Kana(const char* text) {
    // The vector is zero-filled, so if the conversion fails without writing, the steps below read
    // an empty string. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::vector<char> result(1 << 16);
    EXPECT_EQ(Yomiran_Convert_utf8(handle_, text, result.data(),
                                   static_cast<uint32_t>(result.size())),
              0)
        << text;
    yomiran::PhoneticSentence sentence;
    std::string error;
    std::string kana;
    EXPECT_TRUE(yomiran::ReadPhoneticUtf8(result.data(), &sentence, &error)) << error;
    EXPECT_TRUE(yomiran::RenderKana(sentence, &kana, &error)) << text << ": " << error;
    // Works on bytes: each mark is three bytes in UTF-8, and the size test keeps the subtraction
    // from wrapping on a shorter or empty reading. Each mark is tried once, in this order, so "？。"
    // loses both but "。。" only one.
    for (const std::string mark : {"。", "？"}) {
      if (kana.size() >= mark.size() && kana.compare(kana.size() - mark.size(), mark.size(), mark) == 0)
        kana.resize(kana.size() - mark.size());
    }
    return kana;
  }

  void ExpectAll(const std::vector<Case>& cases) {
    // EXPECT lets the remaining rows run after a mismatch; the text is printed to tell which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(Kana(c.text), c.kana) << c.text;
  }

  ConverterHandle* handle_ = nullptr;
};

// The escaped bytes are a byte-order mark and a zero-width space, which must leave no trace. An
// emoji between two phrases becomes a pause, but none before です. An emoji alone must still convert
// with code 0 and give an empty reading.
TEST_F(ReadingsTest, SymbolsAndEmoji) {
  ExpectAll({
      {"😊雨です。", "アメデス"},
      {"今日は😊山に行った", "キョーワ、ヤマニイッタ"},
      {"ありがとう♪家に帰ります", "アリガトー、イエニカエリマス"},
      {"\xEF\xBB\xBF雨です", "アメデス"},
      {"雨\xE2\x80\x8Bです", "アメデス"},
      {"❤️車が好き", "クルマガスキ"},
      {"∞", "ムゲンダイ"},
      {"山田㈱", "ヤマダカブシキガイシャ"},
      {"25℃", "ニジューゴド"},
      {"√9", "ルートキュー"},
      {"Москва、今日は雨", "モスクバ、キョーワアメ"},
      {"★★★", "ホシミッツ"},
      {"/", "スラッシュ"},
      {"😊", ""},
  });
}

// The same digits read differently by context: 12 before 号室 is a quantity, 418 a row of digits,
// and hyphens in a telephone number become ノ. Large amounts carry into the next unit: 12345兆 is 1京
// and 2345兆, hence イッケイニセンサンビャクヨンジューゴチョー.
TEST_F(ReadingsTest, NumbersAsQuantitiesAndCodes) {
  ExpectAll({
      {"10000を", "イチマンオ"},
      {"12345", "イチマンニセンサンビャクヨンジューゴ"},
      {"10.2", "ジュッテンニ"},
      {"1.8円", "イッテンハチエン"},
      {"0.5秒", "レーテンゴビョー"},
      {"1.2.3", "イッテンニテンサン"},
      {"192.168.0.1", "ヒャクキュージューニテンヒャクロクジューハッテンゼロテンイチ"},
      {"03-1234-5678", "ゼロサンノイチニーサンヨンノゴーロクナナハチ"},
      {"電話 06 6543 2100", "デンワゼロロクノロクゴーヨンサンノニーイチゼロゼロ"},
      {"12345678901234567", "イチニーサンヨンゴーロクナナハチキューゼロイチニーサンヨンゴーロクナナ"},
      {"123456789012345678円",
       "イチニーサンヨンゴーロクナナハチキューゼロイチニーサンヨンゴーロクナナハチエン"},
      {"10000兆円", "イッケイエン"},
      {"12345兆6789億円", "イッケイニセンサンビャクヨンジューゴチョーロクセンナナヒャクハチジューキューオクエン"},
      {"8京", "ハッケイ"},
      {"1垓", "イチガイ"},
      {"第一京浜", "ダイイチケーヒン"},
      {"418号室", "ヨンイチハチゴーシツ"},
      {"12号室", "ジューニゴーシツ"},
      {"数分間", "スーフンカン"},
      {"一国の", "イッコクノ"},
  });
}

TEST_F(ReadingsTest, TimesDatesAndRatios) {
  ExpectAll({
      {"10:30", "ジュージサンジュップン"},
      {"15:00", "ジューゴジ"},
      {"4:15pm", "ゴゴヨジジューゴフン"},
      {"2:1", "ニタイイチ"},
      {"2027/01/02", "ニセンニジューナナネンイチガツフツカ"},
      {"12/24", "ジューニガツニジューヨッカ"},
      {"2020.1.5", "ニセンニジューネンイチガツイツカ"},
      {"1月1日", "イチガツツイタチ"},
      {"3/1(金)", "サンガツツイタチキンヨービ"},
      {"十日間", "トオカカン"},
      {"3日間", "ミッカカン"},
  });
}

// A hyphen depends on what surrounds it: rising 10-20 is a range (カラ), falling 3-0 a score (タイ),
// and 5-3=2 a subtraction (ヒク) because of the equals sign.
TEST_F(ReadingsTest, RangesFractionsAndArithmetic) {
  ExpectAll({
      {"3〜5人", "サンカラゴニン"},
      {"10-20", "ジューカラニジュー"},
      {"3-0で勝利", "サンタイゼロデショーリ"},
      {"1・2月", "イチ、ニガツ"},
      {"1月〜12月", "イチガツカラジューニガツ"},
      {"1/2", "ニブンノイチ"},
      {"3/4", "ヨンブンノサン"},
      {"2+3", "ニタスサン"},
      {"5-3=2", "ゴヒクサンワニ"},
      {"3ー5人", "サンカラゴニン"},
      {"3×4", "サンカケルヨン"},
  });
}

TEST_F(ReadingsTest, SignsCurrenciesUnitsAndCounters) {
  ExpectAll({
      {"-5度", "マイナスゴド"},
      {"±5", "プラスマイナスゴ"},
      {"¥1,000", "センエン"},
      {"$5", "ゴドル"},
      {"€20", "ニジューユーロ"},
      {"₩500", "ゴヒャクウォン"},
      {"200m", "ニヒャクメートル"},
      {"500g", "ゴヒャクグラム"},
      {"30cm", "サンジュッセンチ"},
      {"3㎞", "サンキロメートル"},
      {"100°F", "カシヒャクド"},
      {"5 本", "ゴホン"},
      {"3 人", "サンニン"},
      {"11 時", "ジューイチジ"},
      {"何本", "ナンボン"},
      {"何杯", "ナンバイ"},
      {"何匹", "ナンビキ"},
      {"何分", "ナンプン"},
      {"何階", "ナンガイ"},
      {"何回", "ナンカイ"},
      // 件 keeps its onset after ン; 4 ヨ before 年, 人 and what is made from them
      {"3件", "サンケン"},
      {"何件", "ナンケン"},
      {"3歩", "サンポ"},
      {"4年生", "ヨネンセー"},
      {"4人前", "ヨニンマエ"},
  });
}

TEST_F(ReadingsTest, LatinWordsAndAddresses) {
  ExpectAll({
      {"www.google.comを見る", "ダブリューダブリューダブリュードットグーグルドットコムオミル"},
      {"info@example.comに送る", "インフォアットエグザンプルドットコムニオクル"},
      {"https://example.com", "エイチティーティーピーエスコロンスラッシュスラッシュエグザンプルドットコム"},
      {"Node.jsで書く", "ノードジェイエスデカク"},
      {"bcd.devに置く", "ビーシーディードットデブニオク"},
      {"WWDCの発表", "ダブリューダブリューディーシーノハッピョー"},
      {"p.12を見て", "ページジューニオミテ"},
      {"Ver.2.0が出た", "バージョンニテンゼロガデタ"},
      {"Wi-Fiが使える", "ワイファイガツカエル"},
      {"ChatGPTに聞く", "チャットジーピーティーニキク"},
      {"Pythonで書く", "パイソンデカク"},
      {"AtCoderに出る", "アットコーダーニデル"},
      {"GitHubに上げる", "ギットハブニアゲル"},
      {"C#で書く", "シーシャープデカク"},
      {"e.g.これ", "タトエバコレ"},
      {"4Kテレビ", "ヨンケーテレビ"},
      {"5Gの電波", "ファイブジーノデンパ"},
      {"1stステージ", "ファーストステージ"},
  });
}

// A line break after a line without a sentence mark gives a pause; after 。 it adds nothing, and
// neither does one at the end of the text.
TEST_F(ReadingsTest, LongVowelsAndLineBreaks) {
  ExpectAll({
      {"すごーーーい！", "スゴーイ"},
      {"あっっっ", "アッ"},
      {"今日は雨です\n明日は晴れ", "キョーワアメデス、アシタワハレ"},
      {"今日は雨です。\r\n明日は晴れ\n", "キョーワアメデス。アシタワハレ"},
  });
}

}  // namespace
