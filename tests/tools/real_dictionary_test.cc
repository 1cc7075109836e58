// The ymdic.bin that the build made from the installed OpenJTalk package;
// skipped when the build had no package to make it from.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "Yomiran.h"
#include "base/file_reader.h"
#include "base/utf8.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/converter.h"
#include "dictionary/lexicon.h"
#include "dictionary/phrase_model.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

struct Record {
  uint16_t id;
  std::vector<uint8_t> codes;
  int accent;
  std::vector<uint8_t> rules;
};

class RealDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    struct stat status;
    const std::string file = std::string(YOMIRAN_SYSTEM_DICTIONARY_DIR) + "/ymdic.bin";
    if (stat(file.c_str(), &status) != 0) GTEST_SKIP() << "no " << file;
    int code = -1;
    handle_ = Yomiran_Create(YOMIRAN_SYSTEM_DICTIONARY_DIR, &code);
    ASSERT_EQ(code, 0);
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override { Yomiran_Release(handle_); }

  ConversionEngine& engine() { return handle_->converter.engine(); }

  std::vector<Record> Lookup(const std::u16string& text) {
    std::vector<WordMatch> matches;
    Lexicon none;
    EXPECT_TRUE(LookupWords(engine().analyzer.systemLexicon, none, text.data(), text.size(), 0,
                            &matches));
    std::vector<Record> records;
    for (const WordMatch& match : matches) {
      if (match.length != text.size()) continue;
      const TokenRecord r(match.record);
      records.push_back({r.posId(),
                         std::vector<uint8_t>(r.moraCodes(), r.moraCodes() + r.moraCount()),
                         r.accent(),
                         std::vector<uint8_t>(r.ruleBytes(), r.ruleBytes() + r.ruleByteCount())});
    }
    return records;
  }

  // The record of text with these codes, or null.
  const Record* Find(const std::vector<Record>& records, const std::vector<uint8_t>& codes) {
    for (const Record& record : records)
      if (record.codes == codes) return &record;
    return nullptr;
  }

  ConverterHandle* handle_ = nullptr;
};

TEST_F(RealDictionaryTest, CarriesThePhraseModelOfTheSources) {
  std::string weights;
  ASSERT_EQ(ReadWholeFile(YOMIRAN_PHRASE_MODEL_FILE, &weights), FileReadResult::kRead);
  const size_t at = weights.find("\nbias\t");
  ASSERT_NE(at, std::string::npos);
  const PhraseModel& model = engine().phraseBuilder.phraseScorer.model();
  ASSERT_TRUE(model.present());
  EXPECT_EQ(model.bias(), std::stoi(weights.substr(at + 6)));
  EXPECT_GT(model.slots(), 1000u);
}

TEST_F(RealDictionaryTest, CommonWordsHaveTheirReadingsAccentsAndRules) {
  const std::vector<Record> tokyo = Lookup(u"東京");
  const Record* place = Find(tokyo, {27, 152, 86, 152});  // トーキョー
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->accent, 0);
  EXPECT_EQ(place->rules, (std::vector<uint8_t>{0x43}));

  const std::vector<Record> masuRecords = Lookup(u"ます");
  const Record* masu = Find(masuRecords, {39, 155});  // マ and a devoiced ス
  ASSERT_NE(masu, nullptr);
  EXPECT_EQ(masu->accent, 1);
  EXPECT_EQ(masu->rules, (std::vector<uint8_t>{0xF1, 0xC4, 0x54}));
  EXPECT_EQ(engine().phraseBuilder.posTable.ClassOf(masu->id), 25);
  EXPECT_TRUE(engine().phraseBuilder.posTable.InRange(kAuxiliaryRange, masu->id));

  const std::vector<Record> waRecords = Lookup(u"は");
  const Record* wa = Find(waRecords, {136});  // the particle ワ
  ASSERT_NE(wa, nullptr);
  EXPECT_EQ(wa->rules, (std::vector<uint8_t>{0x60, 0xE3, 0xA3}));
  EXPECT_TRUE(engine().phraseBuilder.posTable.InRange(kParticleRange, wa->id));

  EXPECT_NE(Find(Lookup(u"。"), {8}), nullptr);
  EXPECT_NE(Find(Lookup(u"ヴァイオリン"), {69, 11, 14, 45, 150}), nullptr);  // バイオリン

  // The counter 人 ニン is unaccented; number compounds are gone.
  bool counter = false;
  for (const Record& record : Lookup(u"人")) {
    if (engine().phraseBuilder.posTable.ClassOf(record.id) != 53) continue;
    counter = true;
    EXPECT_EQ(record.codes, (std::vector<uint8_t>{31, 150}));
    EXPECT_EQ(record.accent, 0);
  }
  EXPECT_TRUE(counter);
  EXPECT_TRUE(Lookup(u"十万").empty());
  EXPECT_FALSE(Lookup(u"十").empty());
}

TEST_F(RealDictionaryTest, ReadingsAndAccentsFollowTheSpokenForms) {
  const PosTable& pos = engine().phraseBuilder.posTable;
  // Long vowels as spoken: 議員 ギーン, the う of will ー.
  EXPECT_NE(Find(Lookup(u"議員"), {55, 152, 150}), nullptr);
  bool volitional = false;
  for (const Record& record : Lookup(u"う"))
    volitional |= pos.ClassOf(record.id) == 25 && record.codes == std::vector<uint8_t>{152};
  EXPECT_TRUE(volitional);

  // The nominalizer の joins like a suffix; its id connects like the source's.
  bool nominalizer = false;
  for (const Record& record : Lookup(u"の"))
    nominalizer |= pos.ClassOf(record.id) == 57 && record.codes == std::vector<uint8_t>{34};
  EXPECT_TRUE(nominalizer);
  // So does the end form of the progressive いる, in the suffix verbs' class;
  // its continuative い stays a dependent verb.
  bool progressive = false;
  for (const Record& record : Lookup(u"いる"))
    progressive |= pos.ClassOf(record.id) == 32 && record.codes == std::vector<uint8_t>{11, 46};
  EXPECT_TRUE(progressive);
  for (const Record& record : Lookup(u"い")) EXPECT_NE(pos.ClassOf(record.id), 32);
  // The いける of prohibition (してはいけない) is a predicate of its own.
  const std::vector<Record> ikeru = Lookup(u"いける");
  EXPECT_FALSE(ikeru.empty());
  for (const Record& record : ikeru) EXPECT_EQ(pos.ClassOf(record.id), 31);

  // The verb 落とし (連用形) falls where オト'ス does; the dependent verb しまっ
  // of the flat しまう is flat.
  int verbs = 0;
  for (const Record& record : Lookup(u"落とし")) {
    if (pos.ClassOf(record.id) != 31) continue;
    ++verbs;
    EXPECT_EQ(record.accent, 2);
  }
  EXPECT_GT(verbs, 0);
  for (const Record& record : Lookup(u"しまっ")) {
    if (pos.ClassOf(record.id) == 33) {
      EXPECT_EQ(record.accent, 0);
    }
  }

  // The end form of the verb いう is spoken ユー; its other forms keep イ.
  for (const char16_t* iu : {u"いう", u"言う"}) {
    bool spoken = false;
    for (const Record& record : Lookup(iu)) {
      if (pos.ClassOf(record.id) != 31) continue;
      spoken = true;
      EXPECT_EQ(record.codes, (std::vector<uint8_t>{80, 152}));
    }
    EXPECT_TRUE(spoken);
  }
  EXPECT_NE(Find(Lookup(u"言っ"), {11, 151}), nullptr);
  // The quotative と with it is one word that joins the phrase before it.
  for (const char16_t* toiu : {u"という", u"と言う"}) {
    const std::vector<Record> records = Lookup(toiu);
    const Record* compound = Find(records, {27, 80, 152});
    ASSERT_NE(compound, nullptr);
    EXPECT_EQ(pos.ClassOf(compound->id), 32);
  }

  // The dependent noun 時 (トキ) falls where its kana spelling とき does (the
  // suffix 時 of the same class keeps its own accent).
  bool time = false;
  for (const Record& record : Lookup(u"時"))
    time |= pos.ClassOf(record.id) == 58 && record.codes == std::vector<uint8_t>{27, 16} &&
            record.accent == 1;
  EXPECT_TRUE(time);

  // The past た leaves a flat verb flat: no fall after a verb.
  bool past = false;
  for (const Record& record : Lookup(u"た"))
    past |= pos.ClassOf(record.id) == 25 && record.rules == std::vector<uint8_t>{0xE0, 0xA2};
  EXPECT_TRUE(past);
}

TEST_F(RealDictionaryTest, KanaAreCandidatesAndFragmentsRead) {
  for (const char16_t* kana : {u"ぬ", u"ゎ", u"ゟ"}) EXPECT_FALSE(Lookup(kana).empty());
  const UnknownWordTable& unknown = engine().analyzer.unknownWords;
  uint16_t categories = 0;
  for (size_t i = 0; i < unknown.entryCount; ++i) categories |= unknown.categoryMask(i);
  EXPECT_EQ(categories & 0x020, 0);  // no hiragana runs
  EXPECT_NE(categories & 0x040, 0);

  const char16_t key[] = u"鍵";
  const uint8_t* codes;
  size_t count, length;
  ASSERT_TRUE(LongestPrefixValue(engine().phraseBuilder.readingLexicon, key, 0, 1, &codes,
                                 &count, &length));
  EXPECT_EQ(std::vector<uint8_t>(codes, codes + count), (std::vector<uint8_t>{15, 55}));  // カギ
}

#if !defined(_WIN32)
// The folder links to the build's ymdic.bin.
TEST_F(RealDictionaryTest, TheSafeOutputSizesOfYomiranHHoldTheLongestResults) {
  // The longest reading a word may have (31 morae of the longest mora
  // text) on a one-letter user word, which each byte "W" of the input finds.
  uint8_t longest = kFirstMoraCode;
  for (int code = kFirstMoraCode; code <= kLastMoraCode; ++code)
    if (MoraText(static_cast<uint8_t>(code)).size() > MoraText(longest).size())
      longest = static_cast<uint8_t>(code);
  const uint16_t noun = Lookup(u"雨").at(0).id;
  testing::TempFolder folder;
  const std::string system = std::string(YOMIRAN_SYSTEM_DICTIONARY_DIR) + "/ymdic.bin";
#if defined(_WIN32)
  // Links need a privilege on Windows.
  ASSERT_TRUE(std::filesystem::copy_file(system, folder.File("ymdic.bin")));
#else
  ASSERT_EQ(symlink(system.c_str(), folder.File("ymdic.bin").c_str()), 0);
#endif
  folder.Write("ym_user.dic", testing::BuildUserDictionary(
                                  {{u"Ｗ", testing::Token(noun, 0, std::vector<uint8_t>(31, longest), 1)},
                                   {u"個", testing::Token(noun, 0, std::vector<uint8_t>(31, longest), 1)}}));
  int code = -1;
  ConverterHandle* handle = Yomiran_Create(folder.path().c_str(), &code);
  ASSERT_EQ(code, 0);
  std::string repeatedW, repeatedPause, repeatedCounter;
  for (int i = 0; i < 300; ++i) {
    repeatedW += "W";
    repeatedPause += "W、";
    repeatedCounter += "1個";
  }
  for (const std::string& text : {std::string("W"), repeatedW, repeatedPause, repeatedCounter,
                                  std::string("今日は良い天気です。")}) {
    // UTF-8: 320 bytes for each byte of input, and 16.
    std::string utf8(320 * text.size() + 16, '\0');
    EXPECT_EQ(Yomiran_Convert_utf8(handle, text.c_str(), &utf8[0],
                                   static_cast<uint32_t>(utf8.size())),
              0)
        << text;
    const std::u16string phonetic = Utf16(utf8.c_str());
    // UTF-16: 128 units for each unit of input, and 16; the result whole.
    const std::u16string input = Utf16(text);
    std::u16string utf16(128 * input.size() + 16, u'\0');
    EXPECT_EQ(Yomiran_Convert_utf16(handle, input.c_str(), &utf16[0],
                                    static_cast<uint32_t>(utf16.size())),
              0);
    EXPECT_EQ(std::u16string(utf16.c_str()), phonetic) << text;
    EXPECT_LT(phonetic.size() + 1, utf16.size()) << text;
  }
  Yomiran_Release(handle);
}
#endif

// The reading the homograph tables choose where a neighbour decides, and the
// other reading where it does not.
TEST_F(RealDictionaryTest, HomographsTakeTheReadingTheirNeighboursAsk) {
  const struct {
    const char* text;
    const char* reading;  // the phonetic string without accent and boundary marks
  } kCases[] = {
      {"何の話", "ナンノハナシ"},
      {"何を食べる", "ナニオタベル"},
      {"あなた方", "アナタガタ"},
      {"この方に伺う", "コノカタニウカガウ"},
      {"この方が早い", "コノホーガハヤイ"},
      {"知らない方は", "シラナイカタワ"},
      {"しない方がいい", "シナイホーガイー"},
      {"他に方法がない", "ホカニホーホーガナイ"},
      {"東京中を回る", "トーキョージューオマワル"},
      {"授業中", "ジュギョーチュー"},
      {"米中", "ベーチュー"},
      {"そんな風に", "ソンナフーニ"},
      {"この風で", "コノカゼデ"},
      {"度を越す", "ドオコス"},
      {"会う度に", "アウタビニ"},
      {"彼は強そうだ", "カレワツヨソーダ"},
  };
  for (const auto& c : kCases) {
    std::vector<char> result(256);
    ASSERT_EQ(Yomiran_Convert_utf8(handle_, c.text, result.data(),
                                   static_cast<uint32_t>(result.size())),
              0)
        << c.text;
    std::string reading;
    for (const char* p = result.data(); *p != '\0'; ++p)
      if (std::string_view("/'+_,").find(*p) == std::string_view::npos) reading += *p;
    if (reading.size() >= 3 && reading.compare(reading.size() - 3, 3, "。") == 0)
      reading.resize(reading.size() - 3);
    EXPECT_EQ(reading, c.reading) << c.text;
  }
}

}  // namespace
}  // namespace yomiran
