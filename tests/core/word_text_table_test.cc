// The word-text section: records found by their offset in the token area,
// texts stored or derived, damaged bodies refused, and the words of a
// conversion carrying what the dictionary gives.
#include "dictionary/word_text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"
#include "converter/core/word_texts.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon.h"
#include "dictionary/system_dictionary.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TestDictionary;
using testing::Token;

// A token area of 150 records of sizes 7 to 10 bytes, and their offsets.
struct TokenArea {
  std::string bytes;
  std::vector<uint32_t> offsets;
};

TokenArea MakeTokenArea() {
  TokenArea area;
  for (int i = 0; i < 150; ++i) {
    area.offsets.push_back(static_cast<uint32_t>(area.bytes.size()));
    area.bytes += EncodeTokenRecord(Token(static_cast<uint16_t>(i % 3), 0,
                                          std::vector<uint8_t>(static_cast<size_t>(i % 4), 10)));
  }
  area.bytes += std::string((4 - area.bytes.size() % 4) % 4, '\0');
  return area;
}

// Record i's chain rule: "C1" for most, one of 23 others for every fifth,
// so that some are beyond the 15 that get a code and are stored.
std::string ChainRuleOf(int i) { return i % 5 == 0 ? "F" + std::to_string(i % 23) : "C1"; }

std::string EncodeArea(const TokenArea& area) {
  std::vector<WordTextRecord> records;
  for (size_t i = 0; i < area.offsets.size(); ++i) {
    WordTextRecord record;
    record.offset = area.offsets[i];
    record.chainRule = ChainRuleOf(static_cast<int>(i));
    if (i % 7 == 0) record.baseForm = "base" + std::to_string(i);
    if (i % 11 == 0) record.reading = "ヨミ" + std::to_string(i);
    records.push_back(record);
  }
  // In reverse: the writer orders the records itself.
  std::reverse(records.begin(), records.end());
  std::string body;
  std::string error;
  EXPECT_TRUE(EncodeWordTextTable(records, area.bytes.size(), {{0, ""}, {1, "く"}}, &body, &error))
      << error;
  return body;
}

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

TEST(WordTextTableTest, FindsEveryRecordByItsOffsetAndGivesItsTexts) {
  const TokenArea area = MakeTokenArea();
  const std::string body = EncodeArea(area);
  WordTextTable table;
  ASSERT_TRUE(table.Attach(ViewOf(body), area.bytes.size()));
  size_t storedChainRules = 0;
  for (uint32_t i = 0; i < area.offsets.size(); ++i) {
    uint32_t record = 0;
    ASSERT_TRUE(table.RecordAt(Bytes(area.bytes), area.offsets[i], &record)) << i;
    EXPECT_EQ(record, i);
    EXPECT_EQ(table.ChainRule(i), ChainRuleOf(static_cast<int>(i))) << i;
    std::string_view text;
    storedChainRules += table.Stored(i, WordTextField::kChainRule, &text);
    EXPECT_EQ(table.Stored(i, WordTextField::kBaseForm, &text), i % 7 == 0) << i;
    if (i % 7 == 0) {
      EXPECT_EQ(text, "base" + std::to_string(i));
    }
    EXPECT_EQ(table.Stored(i, WordTextField::kReading, &text), i % 11 == 0) << i;
    if (i % 11 == 0) {
      EXPECT_EQ(text, "ヨミ" + std::to_string(i));
    }
    // Inside a record, no record starts.
    EXPECT_FALSE(table.RecordAt(Bytes(area.bytes), area.offsets[i] + 1, &record)) << i;
  }
  EXPECT_GT(storedChainRules, 0u);
  uint32_t record;
  EXPECT_FALSE(table.RecordAt(Bytes(area.bytes), area.bytes.size(), &record));
  EXPECT_EQ(table.BaseFormRuleOf(1).cut, 1u);
  EXPECT_EQ(table.BaseFormRuleOf(1).append, "く");
  EXPECT_EQ(table.BaseFormRuleOf(2).cut, 0u);  // beyond the rules: no change
  EXPECT_EQ(table.ChainRule(150), "");
}

TEST(WordTextTableTest, DamagedBodiesAreRefused) {
  const TokenArea area = MakeTokenArea();
  const std::string good = EncodeArea(area);
  auto withU32 = [&](size_t offset, uint32_t value) {
    return testing::WithU32At(good, offset, value);
  };
  // The blocks begin at 28, one a 256 bytes of the area; the chain rules'
  // text positions follow them.
  const size_t chainRules = 28 + 4 * ((area.bytes.size() + 255) / 256);
  const struct {
    const char* name;
    std::string body;
    size_t tokenBytes;
  } cases[] = {
      {"empty", "", area.bytes.size()},
      {"wrong magic", "XTX2" + good.substr(4), area.bytes.size()},
      {"another token area", good, area.bytes.size() + 4},
      {"no records", withU32(4, 0), area.bytes.size()},
      {"more records than codes", withU32(4, 1000), area.bytes.size()},
      {"more rules than the body holds", withU32(12, 100000), area.bytes.size()},
      {"more records than a block can name", withU32(4, 1u << 24), area.bytes.size()},
      {"more chain rules than codes", withU32(16, 8), area.bytes.size()},
      {"a block's record beyond the records", withU32(28 + 4, 1000u << 8), area.bytes.size()},
      {"block records that fall", withU32(28 + 8, 1u << 8), area.bytes.size()},
      {"cut short", good.substr(0, good.size() - 1), area.bytes.size()},
      {"bytes after the texts", good + "x", area.bytes.size()},
  };
  for (const auto& c : cases) {
    WordTextTable table;
    EXPECT_FALSE(table.Attach(ViewOf(c.body), c.tokenBytes)) << c.name;
    EXPECT_FALSE(table.present()) << c.name;
  }
  WordTextTable table;
  EXPECT_FALSE(table.Attach(ByteView{Bytes(good), ByteView::kUnbounded}, area.bytes.size()));
  // A text is checked where it is read: the first chain rule's (C1, record
  // 1's) outside the texts reads as none.
  const std::string outside = withU32(chainRules, 100000);
  ASSERT_TRUE(table.Attach(ViewOf(outside), area.bytes.size()));
  EXPECT_EQ(table.ChainRule(1), "");
  EXPECT_EQ(table.ChainRule(0), "F0");
}

TEST(WordTextTableTest, WriterRefusesATextTooLongForItsLengthByte) {
  std::vector<WordTextRecord> records(1);
  records[0].baseForm = std::string(256, 'x');
  std::string body;
  std::string error;
  EXPECT_FALSE(EncodeWordTextTable(records, 8, {}, &body, &error));
  EXPECT_NE(error.find("255"), std::string::npos);
}

TEST(WordTextDerivationTest, ReadingsFollowFromTheKeyOrTheCodes) {
  constexpr uint8_t kGa = 54, kTsu = 151, kKo = 19, kLong = 152, kSe = 23, kN = 150;
  const struct {
    const char16_t* key;
    std::vector<uint8_t> codes;
    const char* reading;
  } cases[] = {
      {u"あいつづき", {10, 11, 22, 22, 16}, "アイツヅキ"},  // kana: the key, not ズ
      {u"コーヒー", {kKo, kLong}, "コーヒー"},
      {u"学校", {kGa, kTsu, kKo, kLong}, "ガッコウ"},
      {u"先生", {kSe, kN, kSe, kLong}, "センセイ"},
      {u"Ω", {14, kLong, 41}, "オーム"},  // no kanji: the mark stays
      {u"雨", {10, 188, 42}, "アメ"},      // a code that is no mora is left out
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DerivedReading(c.key, c.codes.data(), c.codes.size()), c.reading) << c.reading;
  }
  EXPECT_EQ(DerivedBaseForm(u"行き", BaseFormRule{1, "く"}), "行く");
  EXPECT_EQ(DerivedBaseForm(u"雨", BaseFormRule{}), "雨");
  EXPECT_EQ(DerivedBaseForm(u"き", BaseFormRule{2, "くる"}), "");
}

// 学校, は and 行き in a test dictionary, with their names and texts after
// the word lexicon.
constexpr uint16_t kNounId = 1;
constexpr uint16_t kParticleId = 2;
constexpr uint16_t kVerbId = 3;

class WordTextDictionaryTest : public ::testing::Test {
 protected:
  static constexpr uint8_t kGa = 54, kTsu = 151, kKo = 19, kLong = 152, kWa = 136;

  void SetUp() override {
    base_ = TestDictionary()
                .Word(u"学校", Token(kNounId, 0, {kGa, kTsu, kKo, kLong}))
                .Word(u"は", Token(kParticleId, 0, {kWa}))
                .Word(u"行き", Token(kVerbId, 0, {11, 16}))
                .Build();
    AppendFrame(&base_, kWordFeatureMagic,
                EncodeWordFeatureTable({"", "名詞,一般,*,*,*,*", "助詞,係助詞,*,*,*,*",
                                        "動詞,自立,*,*,五段・カ行促音便,連用形"}));
  }

  // The token area of image's word lexicon, and the offset of the record of
  // each key.
  void FindRecords(const std::string& image, size_t* tokenBytes,
                   std::vector<std::pair<std::u16string, uint32_t>>* offsets) {
    SystemSectionBodies bodies;
    ASSERT_EQ(FindSystemSections(ViewOf(image), &bodies), kSystemSectionCount);
    Lexicon system;
    Lexicon user;
    ASSERT_EQ(MapLexicon(bodies[kWordSection], &system), kLexiconOk);
    *tokenBytes = system.tokenAreaSize;
    for (const std::u16string key : {u"学校", u"は", u"行き"}) {
      std::vector<WordMatch> matches;
      ASSERT_TRUE(LookupWords(system, user, key.data(), key.size(), 0, &matches));
      ASSERT_FALSE(matches.empty());
      offsets->emplace_back(key, static_cast<uint32_t>(matches.back().record - system.tokenArea));
    }
  }

  // image with a word-text section: chain rules for all three, は's reading
  // stored, the verb's base form by its id's rule.
  std::string WithTexts() {
    size_t tokenBytes = 0;
    std::vector<std::pair<std::u16string, uint32_t>> offsets;
    FindRecords(base_, &tokenBytes, &offsets);
    std::vector<WordTextRecord> records(3);
    const char* chainRules[] = {"C2", "名詞%F1/動詞%F2@0", "*"};
    for (size_t i = 0; i < 3; ++i) {
      records[i].offset = offsets[i].second;
      records[i].chainRule = chainRules[i];
    }
    records[1].reading = "ハ";
    std::string body;
    std::string error;
    EXPECT_TRUE(EncodeWordTextTable(records, tokenBytes, {{}, {}, {}, {1, "く"}}, &body, &error));
    std::string image = base_;
    AppendFrame(&image, kWordTextMagic, body);
    return image;
  }

  std::vector<SentenceWord> Words(const std::string& image, const std::string& user = {}) {
    ConversionEngine engine;
    EXPECT_EQ(AttachImages(&engine, ViewOf(image), user.empty() ? ByteView{} : ViewOf(user)),
              YOMIRAN_OK);
    engine.wantWords = true;
    std::u16string result;
    EXPECT_EQ(Convert(&engine, u"学校は行き", &result), YOMIRAN_OK);
    return engine.sentence.words;
  }

  std::string base_;
};

TEST_F(WordTextDictionaryTest, WordsCarryTheStoredAndDerivedTexts) {
  // The chain rules point into the image, which must outlive the words.
  const std::string image = WithTexts();
  const std::vector<SentenceWord> words = Words(image);
  ASSERT_EQ(words.size(), 3u);
  const struct {
    const char* baseForm;
    const char* reading;
    const char* chainRule;
  } expected[] = {
      {"学校", "ガッコウ", "C2"},
      {"は", "ハ", "名詞%F1/動詞%F2@0"},
      {"行く", "イキ", "*"},
  };
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].baseForm, expected[i].baseForm) << i;
    EXPECT_EQ(words[i].dictionaryReading, expected[i].reading) << i;
    EXPECT_EQ(words[i].chainRule, expected[i].chainRule) << i;
  }
}

// A dictionary without the section loads and converts, its words without
// texts; a user word carries its key and reading.
TEST_F(WordTextDictionaryTest, OlderDictionariesAndUserWords) {
  for (const SentenceWord& word : Words(base_)) {
    EXPECT_EQ(word.baseForm, "");
    EXPECT_EQ(word.dictionaryReading, "");
    EXPECT_EQ(word.chainRule, "");
  }
  const std::string user = testing::BuildUserDictionary(
      {{u"学校は", Token(kNounId, -100, {kGa, kTsu, kKo, kLong, kWa})}});
  const std::string image = WithTexts();
  const std::vector<SentenceWord> words = Words(image, user);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].baseForm, "学校は");
  EXPECT_EQ(words[0].dictionaryReading, "ガッコウワ");
  EXPECT_EQ(words[0].chainRule, "");
  EXPECT_EQ(words[1].baseForm, "行く");
}

TEST_F(WordTextDictionaryTest, LoadsAfterTheWordLexiconAndADamagedOrForeignOneIsRefused) {
  const std::string image = WithTexts();
  ConversionEngine engine;
  ASSERT_EQ(AttachImages(&engine, ViewOf(image), ByteView{}), YOMIRAN_OK);
  EXPECT_TRUE(engine.wordTexts.present());
  // Without the section, or with one of another version, the dictionary
  // loads as one without texts.
  std::string otherVersion = base_;
  AppendFrame(&otherVersion, kWordTextMagic, "WTX1" + std::string(40, '\0'));
  for (const std::string& older : {base_, otherVersion}) {
    ConversionEngine olderEngine;
    ASSERT_EQ(AttachImages(&olderEngine, ViewOf(older), ByteView{}), YOMIRAN_OK);
    EXPECT_FALSE(olderEngine.wordTexts.present());
  }

  std::string damaged = base_;
  AppendFrame(&damaged, kWordTextMagic, "WTX2");
  // The section of another word lexicon: its token area differs.
  SystemSectionBodies bodies;
  ASSERT_EQ(FindSystemSections(ViewOf(image), &bodies), kSystemSectionCount);
  ByteView body;
  ASSERT_TRUE(FindSectionAfterLexicon(ViewOf(image), bodies, kWordTextMagic, &body));
  std::string foreign = TestDictionary().Word(u"雨", Token(kNounId, 0, {10, 42})).Build();
  AppendFrame(&foreign, kWordTextMagic,
              std::string(reinterpret_cast<const char*>(body.data), body.size));
  for (const std::string& refused : {damaged, foreign}) {
    ConversionEngine refusing;
    EXPECT_EQ(AttachImages(&refusing, ViewOf(refused), ByteView{}), YOMIRAN_ERR_WORD_TEXTS);
  }
}

}  // namespace
}  // namespace yomiran
