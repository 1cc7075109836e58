/*
 * The tests build a system dictionary from a small made-up MeCab source and read it back through
 * the same lookups the converter uses. Build() writes the source files to a temporary folder, runs
 * BuildSystemDictionary with tables_ and attaches the image to engine_. Lookup() and Fragment()
 * then decode words and fragments from that engine, while the matrix, the class table and the
 * summary are checked directly. Rows for the rule tables must be put in tables_ before Build().
 * Expected connection costs come from MecabSource::Cell, so they follow the source matrix and not
 * copied numbers.
 */
#include "tools/ymdic_build/dictionary_builder.h"

#include <gtest/gtest.h>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"
#include "dictionary/lexicon.h"
#include "dictionary/pos_class.h"
#include "dictionary/token_record.h"
#include "tests/support/test_dictionary.h"
#include "tests/tools/mecab_source.h"
#include "tools/ymdic_build/short_spellings.h"
#include "tools/ymdic_build/unknown_words.h"
#include "tools/ymdic_build/word_rules.h"

namespace yomiran {
namespace dicbuild {
namespace {

using yomiran::testing::MecabSource;
using yomiran::testing::MecabWord;
using yomiran::testing::TempFolder;

// Ids of the source (see MecabSource): 1 common noun, 2 particle,
// 3 auxiliary, 4 continuative verb, 5 する, 6 number, 7 period, 8 adverb
// without subclass, 9 noun without subclass, 10 counter.
MecabSource SmallSource() {
  // The numbers after a surface are its id and its cost. The text ends with the reading, the
  // pronunciation, accent and mora count, and the chain rule, so "0/4,C2" is a flat word of four
  // moras under rule C2. There are 24 words here, and a test checks that total, so a word added to
  // this list changes it.
  MecabSource source;
  // One shared feature text makes the three rows differ in cost alone, which is what lets the
  // builder treat them as repeats.
  const char* tokyo = "名詞,一般,*,*,*,*,東京,トウキョウ,トーキョー,0/4,C2";
  source.Word("東京", 1, 3188, tokyo)
      .Word("東京", 1, 5000, tokyo)  // the same record, dearer
      .Word("東京", 1, 1000, tokyo)  // the same record, cheaper
      .Word("は", 2, 3143, "助詞,係助詞,*,*,*,*,は,ハ,ワ,0/1,名詞%F1/動詞%F2@0/形容詞%F2@0")
      .Word("です", 3, 3489, "助動詞,*,*,*,特殊・デス,基本形,です,デス,デス’,1/2,*")
      .Word("書き", 4, 7000, "動詞,自立,*,*,五段・カ行イ音便,連用形,書く,カキ,カキ,1/2,*")
      .Word("する", 5, 8191, "動詞,自立,*,*,サ変・スル,基本形,する,スル,スル,0/2,*")
      .Word("十", 6, 2782, "名詞,数,*,*,*,*,十,ジュウ,ジュー,1/2,C3")
      .Word("十万", 6, 5000, "名詞,数,*,*,*,*,十万,ジュウマン,ジューマン,3/4,C3")
      .Word("数千", 6, 6000, "名詞,数,*,*,*,*,数千,スウセン,スーセン,2/4,C3")
      .Word("・", 6, 4043, "名詞,数,*,*,*,*,・,・,・,*/*,*")
      .Word("。", 7, -31, "記号,句点,*,*,*,*,。,。,。,*/*,*")
      .Word("人", 10, 7836, "名詞,接尾,助数詞,*,*,*,人,ニン,ニン,1/2,C3")
      .Word(MecabWord{"ちゅう", 2, 4, 13432,
                      "動詞,自立,*,*,五段・ワ行促音便,基本形,ちゅう,チュウ,チュー,1/2,*"})
      .Word("ｈｉｊ", 1, 8000, "名詞,一般,*,*,*,*,ｈｉｊ,エイチアイジェイ,エイチアイジェイ,5/7,*")
      .Word("軟", 1, 8541, "名詞,一般,*,*,*,*,軟,ヤワ,ヤワ,2/2,*")
      .Word("木", 1, 5000, "名詞,一般,*,*,*,*,木,キ,キ,1/1,C1")
      .Word("水", 1, 5000, "名詞,一般,*,*,*,*,水,スイ,スイ,1/2,C1")
      .Word("軟木", 1, 9000, "名詞,一般,*,*,*,*,軟木,ナンキ,ナンキ,0/3,C2")
      .Word("軟水", 1, 9000, "名詞,一般,*,*,*,*,軟水,ナンスイ,ナンスイ,0/4,C2")
      .Word("Ａ", 1, 2301, "記号,アルファベット,*,*,*,*,Ａ,エイ,エイ,1/2,*")
      .Word("＋", 1, 9769, "名詞,サ変接続,*,*,*,*,＋,プラス,プラス,0/3,C2")
      .Word("＋", 7, 627, "記号,一般,*,*,*,*,＋,タス,タス,1/2,*")
      .Word("ヴヮ", 1, 9000, "名詞,一般,*,*,*,*,ヴヮ,ヴヮ,ヴヮ,1/2,*")
      .Unknown("KANJI", 1, 10654, "名詞,一般,*,*,*,*,*")
      .Unknown("SPACE", 7, 8094, "記号,空白,*,*,*,*,*");
  return source;
}

// A decoded record that owns its codes and rules, so it stays readable after the image it came
// from is rebuilt.
struct Record {
  uint16_t id;
  int16_t cost;
  std::vector<uint8_t> codes;
  int accent;
  std::vector<uint8_t> rules;
  bool continuative;
  int joinMark;
};

// The fixture's words go through the word rules the build uses.
class DictionaryBuilderTest : public ::testing::Test {
 protected:
  // Just the word rules are read from the rules folder. The other tables stay empty until a test
  // fills them, so each effect can be traced to the rows in that test.
  void SetUp() override {
    ASSERT_TRUE(
        ReadRuleTable(YOMIRAN_RULES_DIR "/word_rules.tsv", kWordRulesHeader, &tables_.wordRules)
            .ok());
  }

  Status Build(const std::map<std::string, std::string>& files) {
    // Files with the same names are overwritten, so a test may call Build() again with a changed
    // source.
    for (const auto& [name, bytes] : files) folder_.Write(name, bytes);
    const Status status = BuildSystemDictionary(folder_.path(), tables_, &image_, &summary_);
    // The engine is attached after a successful build only, so the lookups below have a meaning
    // only then. The empty second view stands for no user dictionary.
    if (status.ok()) {
      EXPECT_EQ(AttachImages(&engine_, View(), ByteView{}), 0);
    }
    return status;
  }

  ByteView View() const {
    return ViewOf(image_);
  }

  // The records of the word lexicon's key text.
  std::vector<Record> Lookup(const std::u16string& text) {
    std::vector<WordMatch> matches;
    // An empty lexicon takes the place of the user words, so the matches all come from the built
    // image.
    Lexicon none;
    EXPECT_TRUE(LookupWords(engine_.analyzer.systemLexicon, none, text.data(), text.size(), 0,
                            &matches));
    std::vector<Record> records;
    for (const WordMatch& match : matches) {
      // The lookup also reports words that merely start the text: asking for という finds と as well,
      // with length 1 instead of 3. Those are left out.
      if (match.length != text.size()) continue;
      const TokenRecord r(match.record);
      // The codes and rule bytes are copied out by pointer and count, since the record is a view
      // of encoded bytes.
      records.push_back({r.posId(), r.wordCost(),
                         std::vector<uint8_t>(r.moraCodes(), r.moraCodes() + r.moraCount()),
                         r.accent(),
                         std::vector<uint8_t>(r.ruleBytes(), r.ruleBytes() + r.ruleByteCount()),
                         r.isContinuative(), r.joinMark()});
    }
    return records;
  }

  // The codes of the longest fragment key that starts text, if it is all
  // of text.
  std::vector<uint8_t> Fragment(const std::u16string& text) {
    // These are set by the lookup and read only after it succeeds; the || below tests the result
    // before it looks at length. An empty answer therefore means no key at all or just a shorter
    // one.
    const uint8_t* codes;
    size_t count;
    size_t length;
    if (!LongestPrefixValue(engine_.phraseBuilder.readingLexicon, text.data(), 0, text.size(),
                            &codes, &count, &length) ||
        length != text.size())
      return {};
    return std::vector<uint8_t>(codes, codes + count);
  }

  TempFolder folder_;
  WordRuleTables tables_;
  std::string image_;
  BuildSummary summary_;
  ConversionEngine engine_;
};

TEST_F(DictionaryBuilderTest, WordsBecomeRecordsUnderTheirSurface) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  // トーキョー, flat, C2 as (0, 3); the repeats of the record fold into the
  // first with the lowest cost.
  const std::vector<Record> tokyo = Lookup(u"東京");
  // Three source rows cost 3188, 5000 and 1000, and one record with cost 1000 is left.
  ASSERT_EQ(tokyo.size(), 1u);
  EXPECT_EQ(tokyo[0].id, 1);
  EXPECT_EQ(tokyo[0].cost, 1000);
  // The codes are ト, a long vowel, キョ and a long vowel. The two long vowels show that the
  // pronunciation トーキョー is encoded, not the reading トウキョウ.
  EXPECT_EQ(tokyo[0].codes, (std::vector<uint8_t>{27, 152, 86, 152}));
  EXPECT_EQ(tokyo[0].accent, 0);
  EXPECT_EQ(tokyo[0].rules, (std::vector<uint8_t>{0x43}));

  const std::vector<Record> wa = Lookup(u"は");
  ASSERT_EQ(wa.size(), 1u);
  EXPECT_EQ(wa[0].codes, (std::vector<uint8_t>{136}));
  // One byte per part of the chain rule, in source order: 名詞%F1, 動詞%F2@0, 形容詞%F2@0.
  EXPECT_EQ(wa[0].rules, (std::vector<uint8_t>{0x60, 0xE3, 0xA3}));

  const std::vector<Record> desu = Lookup(u"です");
  ASSERT_EQ(desu.size(), 1u);
  EXPECT_EQ(desu[0].codes, (std::vector<uint8_t>{65, 155}));  // デ and a devoiced ス
  EXPECT_EQ(desu[0].accent, 1);
  // The rule "*" stands for no rule and leaves no bytes.
  EXPECT_TRUE(desu[0].rules.empty());

  // Flags by id: the continuative verb, the forms of する.
  ASSERT_EQ(Lookup(u"書き").size(), 1u);
  EXPECT_TRUE(Lookup(u"書き")[0].continuative);
  EXPECT_FALSE(Lookup(u"する")[0].continuative);
  EXPECT_EQ(Lookup(u"する")[0].joinMark, 1);
  EXPECT_EQ(Lookup(u"東京")[0].joinMark, 0);

  // A counter read ニン loses its accent; punctuation gets its mark's code;
  // ・ as a number word the silent code.
  EXPECT_EQ(Lookup(u"人")[0].accent, 0);
  EXPECT_EQ(Lookup(u"。")[0].codes, (std::vector<uint8_t>{8}));
  EXPECT_EQ(Lookup(u"・")[0].codes, (std::vector<uint8_t>{5}));

  // Keys are normalized surfaces: a run of three lower-case letters is
  // upper case in every analysed text.
  EXPECT_EQ(Lookup(u"ＨＩＪ").size(), 1u);
  EXPECT_TRUE(Lookup(u"ｈｉｊ").empty());
}

// The drop counts are checked by reason, so a word lost for the wrong reason fails here even if
// the lookup finds nothing, as expected.
TEST_F(DictionaryBuilderTest, DropsNumberCompoundsAndUnreadableWords) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  // 十万 starts with a number character and has more than one, so it is left to be read from its
  // parts. 十 alone stays.
  EXPECT_TRUE(Lookup(u"十万").empty());
  EXPECT_EQ(Lookup(u"十").size(), 1u);
  EXPECT_EQ(Lookup(u"数千").size(), 1u);  // starts outside the number characters
  EXPECT_TRUE(Lookup(u"ヴヮ").empty());
  EXPECT_EQ(summary_.dropped[static_cast<int>(DropReason::kNumberCompound)], 1);
  EXPECT_EQ(summary_.dropped[static_cast<int>(DropReason::kUnreadablePronunciation)], 1);
  // Of the three equal 東京 rows, one is kept and two are counted.
  EXPECT_EQ(summary_.dropped[static_cast<int>(DropReason::kDuplicate)], 2);
  // This counts the words as read, before any are dropped.
  EXPECT_EQ(summary_.sourceWords, 24u);
}

// A record holds a single id, but a MeCab word may have one id on its left and another on its
// right. The builder makes a new id for such a pair and adds a row and a column to the matrix.
TEST_F(DictionaryBuilderTest, DifferingLeftAndRightIdsGetAnIdOfTheirOwn) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  const std::vector<Record> chuu = Lookup(u"ちゅう");
  ASSERT_EQ(chuu.size(), 1u);
  // The source ids run from 0 to 10, so the first new one is 11 and the matrix grows to 12 by 12.
  EXPECT_EQ(chuu[0].id, 11);
  EXPECT_EQ(summary_.pairIds, 1u);

  const ConnectionMatrix& matrix = engine_.analyzer.matrix;
  ASSERT_EQ(matrix.columns, 12);
  ASSERT_EQ(matrix.rows, 12);
  // Source ids keep their costs; the pair id is seen as its left id (2) by
  // the word before it and as its right id (4) by the word after it.
  EXPECT_EQ(matrix.ConnectionCost(3, 7), MecabSource::Cell(3, 7));
  EXPECT_EQ(matrix.ConnectionCost(1, 11), MecabSource::Cell(1, 2));
  EXPECT_EQ(matrix.ConnectionCost(11, 1), MecabSource::Cell(4, 1));
  // Between two such words, the first is seen by its right id 4 and the second by its left id 2.
  EXPECT_EQ(matrix.ConnectionCost(11, 11), MecabSource::Cell(4, 2));
  // The class is 31, as for the verb id 4, and not the particle's 16.
  EXPECT_EQ(engine_.phraseBuilder.posTable.ClassOf(11), 31);
}

// The builder joins と and the end form of いう into one word with its own record. The source has two
// rows for と and three verb rows, and just two compounds may come of them.
TEST_F(DictionaryBuilderTest, TheQuotativeToAndTheEndFormOfIuBecomeOneWord) {
  MecabSource source;
  source.Word("と", 2, 4000, "助詞,格助詞,引用,*,*,*,と,ト,ト,0/1,形容詞%F1/動詞%F1")
      .Word("と", 2, 4500, "助詞,接続助詞,*,*,*,*,と,ト,ト,0/1,形容詞%F1/動詞%F1")
      .Word("いう", 4, 6000, "動詞,自立,*,*,五段・ワ行促音便,基本形,いう,イウ,イウ,0/2,*")
      .Word("いっ", 4, 6100, "動詞,自立,*,*,五段・ワ行促音便,連用タ接続,いう,イッ,イッ,0/2,*")
      .Word("言う", 4, 6200, "動詞,自立,*,*,五段・ワ行促音便,基本形,言う,イウ,イウ,0/2,*");
  ASSERT_TRUE(Build(source.Files()).ok());
  // という and と言う are the two. The conjunctive と makes none, and neither does いっ, which is not an
  // end form.
  EXPECT_EQ(summary_.compounds, 2u);
  // The end form is spoken ユー, the other forms keep イ.
  EXPECT_EQ(Lookup(u"いう")[0].codes, (std::vector<uint8_t>{80, 152}));
  EXPECT_EQ(Lookup(u"いっ")[0].codes, (std::vector<uint8_t>{11, 151}));
  const std::vector<Record> to = Lookup(u"と");
  // Both rows for と stay beside the compounds, since they differ in cost and part of speech.
  ASSERT_EQ(to.size(), 2u);

  const ConnectionMatrix& matrix = engine_.analyzer.matrix;
  const struct {
    const char16_t* key;
    int verbCost;
  } kCases[] = {{u"という", 6000}, {u"と言う", 6200}};
  for (const auto& c : kCases) {
    const std::vector<Record> records = Lookup(c.key);
    ASSERT_EQ(records.size(), 1u);
    // The compound takes its chain rule from と, its first part.
    const Record& compound = records[0];
    EXPECT_EQ(compound.codes, (std::vector<uint8_t>{27, 80, 152}));  // トユー
    EXPECT_EQ(compound.accent, 0);
    EXPECT_EQ(compound.rules, to[0].rules);
    // One less than the two words and their connection, so that it wins
    // exactly where they would; seen as と before it and as いう after it.
    EXPECT_EQ(compound.cost, 4000 + MecabSource::Cell(2, 4) + c.verbCost - 1);
    EXPECT_EQ(matrix.ConnectionCost(1, compound.id), MecabSource::Cell(1, 2));
    EXPECT_EQ(matrix.ConnectionCost(compound.id, 1), MecabSource::Cell(4, 1));
  }
  EXPECT_TRUE(Lookup(u"といっ").empty());
}

// An added row holds the word, its reading and accent, then an existing word with its part of
// speech to copy from, and a reason. The number before the fields is the line in the table file.
TEST_F(DictionaryBuilderTest, AddedWordsCopyTheirRecordWithTheirOwnReading) {
  tables_.addedWords = {{2, {"東京", "トーキョー", "3", "人", "名詞,接尾,助数詞", "why"}}};
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  EXPECT_EQ(summary_.addedWords, 1u);
  const std::vector<Record> counter = Lookup(u"人");
  const std::vector<Record> tokyo = Lookup(u"東京");
  ASSERT_EQ(counter.size(), 1u);
  ASSERT_EQ(tokyo.size(), 2u);  // the noun stays beside the counter
  // The original noun comes first, so the added record is the second one.
  EXPECT_EQ(tokyo[0].id, 1);
  const Record& added = tokyo[1];
  // Id, cost and chain rule are those of 人 as a counter, while codes and accent come from the row.
  // The accent stays 3, although 人 itself ends up with accent 0.
  EXPECT_EQ(added.id, counter[0].id);
  EXPECT_EQ(added.cost, counter[0].cost);
  EXPECT_EQ(added.rules, counter[0].rules);
  EXPECT_EQ(added.codes, tokyo[0].codes);
  EXPECT_EQ(added.accent, 3);
}

TEST_F(DictionaryBuilderTest, BadAddedWordRowsFailNamingTheLine) {
  const struct {
    const char* name;
    std::vector<std::string> fields;
  } kCases[] = {
      {"like has no such part of speech", {"時間", "ジカン", "1", "東京", "名詞,接尾", "why"}},
      {"like is no word", {"時間", "ジカン", "1", "時", "名詞", "why"}},
      {"reading not katakana", {"時間", "じかん", "1", "人", "名詞", "why"}},
      {"accent beyond the reading", {"時間", "ジカン", "4", "人", "名詞", "why"}},
      {"accent not a number", {"時間", "ジカン", "-1", "人", "名詞", "why"}},
  };
  for (const auto& c : kCases) {
    // Assigning the whole table drops the row of the case before, so a failure belongs to the
    // current row.
    tables_.addedWords = {{7, c.fields}};
    const Status status = Build(SmallSource().Files());
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_NE(status.message().find("added_words.tsv: line 7"), std::string::npos)
        << c.name << ": " << status.message();
  }
}

// A noun such as 飢え死 may also be written in full as 飢え死に. If both read the same and the full form
// costs no more, the short one gets kShortSpellingCost on top. The words come in pairs, each pair
// but the first breaking one of these conditions.
TEST_F(DictionaryBuilderTest, NounsSpelledWithoutTheirKanaEndingCostMore) {
  const struct {
    const char16_t* surface;
    const char* reading;
    int16_t cost;
    bool verb;
    int16_t built;  // the cost it is built with
  } kWords[] = {
      // The whole word is as cheap: the short spelling costs more.
      {u"飢え死", "ウエジニ", 4735, false, 4735 + kShortSpellingCost},
      {u"飢え死に", "ウエジニ", 4735, false, 4735},
      // The whole word is dearer, reads otherwise, or is a verb form: kept.
      {u"鯛焼", "タイヤキ", 5000, false, 5000},
      {u"鯛焼き", "タイヤキ", 5200, false, 5200},
      {u"黒光", "クロビカリ", 5000, false, 5000},
      {u"黒光り", "クロヒカリ", 4000, false, 4000},
      {u"見知", "ミシリ", 6000, true, 6000},
      {u"見知り", "ミシリ", 6000, true, 6000},
  };
  MecabSource source = SmallSource();
  for (const auto& w : kWords) {
    const std::string surface = Utf8(w.surface);
    const std::string reading = w.reading;
    // Verbs go under id 4 and nouns under id 1. The reading is given twice, once as the reading
    // and once as the pronunciation.
    source.Word(surface, w.verb ? 4 : 1, w.cost,
                (w.verb ? "動詞,自立,*,*,一段,連用形,見知る," : "名詞,一般,*,*,*,*," + surface + ",") +
                    reading + "," + reading + ",0/4,*");
  }
  ASSERT_TRUE(Build(source.Files()).ok());
  // Of the four short spellings, just 飢え死 is made dearer.
  EXPECT_EQ(summary_.shortSpellings, 1u);
  for (const auto& w : kWords) {
    const std::vector<Record> records = Lookup(w.surface);
    ASSERT_EQ(records.size(), 1u) << Utf8(w.surface);
    EXPECT_EQ(records[0].cost, w.built) << Utf8(w.surface);
  }
}

// 木 read キ and ボク, both common nouns (id 1); the tables make ボク cheaper
// and give it an id of its own that costs less before は (id 2).
class HomographsTest : public DictionaryBuilderTest {
 protected:
  Status BuildWithBoku() {
    // The second 木 goes in after the first, and the tests rely on that order: record 0 is キ at
    // 5000 and record 1 is ボク at 6000.
    MecabSource source = SmallSource();
    source.Word("木", 1, 6000, "名詞,一般,*,*,*,*,木,ボク,ボク,1/2,C1");
    return Build(source.Files());
  }
};

TEST_F(HomographsTest, CostsAndContextsChangeOnlyTheNamedReading) {
  // The row names a word, a reading and the start of a part of speech, then an amount to add to
  // the cost: 6000 - 2000 = 4000.
  tables_.homographCosts = {{2, {"木", "ボク", "名詞,一般", "-2000", "why"}}};
  // A context row changes the connection to a neighbour on one side, picked by its part of speech.
  // All three rows are about the same reading and differ in neighbour, side and amount.
  tables_.homographContexts = {
      {2, {"木", "ボク", "名詞", "next", "助詞,係助詞", "-300", "why"}},
      {3, {"木", "ボク", "名詞", "next", "助動詞,*,*,*,特殊・デス", "50", "why"}},
      {4, {"木", "ボク", "名詞,*,*,*,*", "previous", "名詞,数", "-70", "why"}}};
  ASSERT_TRUE(BuildWithBoku().ok());
  const std::vector<Record> records = Lookup(u"木");
  ASSERT_EQ(records.size(), 2u);
  const Record& ki = records[0];
  const Record& boku = records[1];
  EXPECT_EQ(ki.id, 1);
  EXPECT_EQ(ki.cost, 5000);
  EXPECT_EQ(boku.cost, 4000);
  // With id 1 the changes would reach all common nouns, because connection costs belong to ids and
  // not to words.
  ASSERT_NE(boku.id, 1);  // one id for both rows
  const ConnectionMatrix& matrix = engine_.analyzer.matrix;
  EXPECT_EQ(matrix.ConnectionCost(boku.id, 2), MecabSource::Cell(1, 2) - 300);
  EXPECT_EQ(matrix.ConnectionCost(boku.id, 3), MecabSource::Cell(1, 3) + 50);
  // A neighbour that no row names keeps the cost that id 1 has.
  EXPECT_EQ(matrix.ConnectionCost(boku.id, 7), MecabSource::Cell(1, 7));
  // For "previous" the neighbour is the first argument, and the number id 6 matches 名詞,数. The
  // adverb id 8 below does not.
  EXPECT_EQ(matrix.ConnectionCost(6, boku.id), MecabSource::Cell(6, 1) - 70);
  EXPECT_EQ(matrix.ConnectionCost(8, boku.id), MecabSource::Cell(8, 1));
  // キ still uses id 1, so its connections are those of the source.
  EXPECT_EQ(matrix.ConnectionCost(ki.id, 2), MecabSource::Cell(1, 2));
  EXPECT_EQ(matrix.ConnectionCost(6, ki.id), MecabSource::Cell(6, 1));
  // The new id keeps the class of the id it was made from.
  EXPECT_EQ(engine_.phraseBuilder.posTable.ClassOf(boku.id), kCommonNounClass);
}

// Connection rows change the matrix between two groups of ids. An id made for a homograph has to
// take part in this, although it is not in the source.
TEST_F(HomographsTest, ConnectionCostsChangeThePairAndTheIdsMadeFromIt) {
  tables_.homographContexts = {{2, {"木", "ボク", "名詞", "next", "助詞,係助詞", "-300", "why"}}};
  // Both rows match id 1 before the particle id 2, and their amounts add up: 500 - 20 = 480. The
  // "|" gives alternatives, so the second row also reaches the auxiliary id 3, with -20 alone.
  tables_.connectionCosts = {{2, {"名詞,一般", "助詞,係助詞,*,*,*,*,は", "500", "why"}},
                             {3, {"名詞,一般", "助詞|助動詞", "-20", "why"}}};
  ASSERT_TRUE(BuildWithBoku().ok());
  const std::vector<Record> records = Lookup(u"木");
  ASSERT_EQ(records.size(), 2u);
  const uint16_t boku = records[1].id;
  ASSERT_NE(boku, 1);
  const ConnectionMatrix& matrix = engine_.analyzer.matrix;
  EXPECT_EQ(matrix.ConnectionCost(1, 2), MecabSource::Cell(1, 2) + 480);
  // The homograph's own -300 and the 480 of its source id both apply.
  EXPECT_EQ(matrix.ConnectionCost(boku, 2), MecabSource::Cell(1, 2) - 300 + 480);
  EXPECT_EQ(matrix.ConnectionCost(1, 3), MecabSource::Cell(1, 3) - 20);
  EXPECT_EQ(matrix.ConnectionCost(2, 1), MecabSource::Cell(2, 1));  // the other way round
  // Id 6 is 名詞,数, which 名詞,一般 does not match.
  EXPECT_EQ(matrix.ConnectionCost(6, 2), MecabSource::Cell(6, 2));
  // The particle keeps its id, and with it its range.
  EXPECT_EQ(Lookup(u"は")[0].id, 2);
}

// A row that matches nothing has to stop the build, since a misspelled row would otherwise have no
// effect and go unnoticed.
TEST_F(HomographsTest, RowsThatNameNothingFailNamingTheLine) {
  // Each case fills one of the three tables, and the line numbers 4, 5 and 6 tell which. The
  // fragment of the message names the file, the line and the kind of fault. 助詞,格助詞 fails because
  // the one particle id here is a 係助詞.
  const struct {
    const char* name;
    std::vector<RuleRow> costs;
    std::vector<RuleRow> contexts;
    const char* message;
    std::vector<RuleRow> connections;
  } kCases[] = {
      {"no such reading", {{4, {"木", "モク", "名詞", "-1", "why"}}}, {},
       "homograph_costs.tsv: line 4: no word", {}},
      {"no such part of speech", {{4, {"木", "ボク", "動詞", "-1", "why"}}}, {},
       "homograph_costs.tsv: line 4: no word", {}},
      {"cost not a number", {{4, {"木", "ボク", "名詞", "less", "why"}}}, {},
       "homograph_costs.tsv: line 4: no cost", {}},
      {"no such neighbour", {}, {{5, {"木", "ボク", "名詞", "next", "感動詞", "-1", "why"}}},
       "homograph_contexts.tsv: line 5: no id", {}},
      {"no such side", {}, {{5, {"木", "ボク", "名詞", "after", "助詞", "-1", "why"}}},
       "homograph_contexts.tsv: line 5: side", {}},
      {"unreadable reading", {}, {{5, {"木", "ぼく", "名詞", "next", "助詞", "-1", "why"}}},
       "homograph_contexts.tsv: line 5: unreadable", {}},
      {"no such preceding id", {}, {}, "connection_costs.tsv: line 6: no id 感動詞",
       {{6, {"感動詞", "助詞", "10", "why"}}}},
      {"no such following id", {}, {}, "connection_costs.tsv: line 6: no id 助詞,格助詞",
       {{6, {"名詞", "助詞,格助詞", "10", "why"}}}},
      {"connection cost not a number", {}, {}, "connection_costs.tsv: line 6: no cost",
       {{6, {"名詞", "助詞", "ten", "why"}}}},
  };
  for (const auto& c : kCases) {
    // All three tables are set in each round, so a bad row from the case before cannot cause the
    // failure.
    tables_.homographCosts = c.costs;
    tables_.homographContexts = c.contexts;
    tables_.connectionCosts = c.connections;
    const Status status = BuildWithBoku();
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_NE(status.message().find(c.message), std::string::npos)
        << c.name << ": " << status.message();
  }
}

TEST_F(DictionaryBuilderTest, PosTableHasClassesAndRanges) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  const PosTable& table = engine_.phraseBuilder.posTable;
  // Eleven source ids and the one made for ちゅう.
  EXPECT_EQ(table.count(), 12);
  // The position is the id, from 0 to 10. The made id 11 is covered by the test of differing ids.
  const std::vector<int> expected = {0, 38, 16, 25, 31, 31, 48, 7, 34, 69, 53};
  for (uint16_t id = 0; id < expected.size(); ++id) EXPECT_EQ(table.ClassOf(id), expected[id]) << id;
  // The particle and the auxiliary are neighbours, ids 2 and 3, so these checks also catch a range
  // that is one too long.
  EXPECT_TRUE(table.InRange(kParticleRange, 2));
  EXPECT_FALSE(table.InRange(kParticleRange, 3));
  EXPECT_TRUE(table.InRange(kAuxiliaryRange, 3));
  EXPECT_FALSE(table.InRange(kAdjectiveLikeRange, 1));
  EXPECT_FALSE(table.InRange(kVerbLikeRange, 1));
}

// The numbers in pos-id.def may differ between sources, so the builder has to find a class by its
// name.
TEST_F(DictionaryBuilderTest, ClassesFollowThePartOfSpeechNamesNotTheirNumbers) {
  std::map<std::string, std::string> files = SmallSource().Files();
  std::string renumbered;
  // The names stay in order and the numbers run backwards: class 0 gets kOtherNounClass - 1 and
  // the last name gets 0. A builder that trusted the numbers would give id 1 a wrong class.
  for (int c = 0; c < kOtherNounClass; ++c)
    renumbered += std::string(PosClassName(static_cast<PosClass>(c))) + " " +
                  std::to_string(kOtherNounClass - 1 - c) + "\n";
  files["pos-id.def"] = renumbered;
  ASSERT_TRUE(Build(files).ok());
  EXPECT_EQ(engine_.phraseBuilder.posTable.ClassOf(1), kCommonNounClass);
  EXPECT_EQ(engine_.phraseBuilder.posTable.ClassOf(6), kNumberClass);

  // Here one name is left out, and the 0 given to the others does not matter. The build must fail
  // and name the missing class.
  std::string withoutNumbers;
  for (int c = 0; c < kOtherNounClass; ++c)
    if (c != kNumberClass)
      withoutNumbers += std::string(PosClassName(static_cast<PosClass>(c))) + " 0\n";
  files["pos-id.def"] = withoutNumbers;
  const Status status = Build(files);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("名詞,数,*,*"), std::string::npos) << status.message();
}

TEST_F(DictionaryBuilderTest, UnknownEntriesFollowTheCategoryMapping) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  const UnknownWordTable& table = engine_.analyzer.unknownWords;
  // char.bin order: KANJI, then KATAKANA; both dearer by their offsets.
  ASSERT_EQ(table.entryCount, 2);
  // The mask has one bit per category: 0x002 is bit 1 for KANJI and 0x040 is bit 6 for KATAKANA.
  EXPECT_EQ(table.categoryMask(0), 0x002);
  EXPECT_EQ(TokenRecord(table.token(0)).wordCost(), 10654 + kKanjiCostOffset);
  EXPECT_EQ(table.categoryMask(1), 0x040);
  EXPECT_EQ(TokenRecord(table.token(1)).wordCost(), 8000 + kKatakanaCostOffset);
  // An unknown word has no reading in the dictionary, so its token has no codes.
  EXPECT_EQ(TokenRecord(table.token(1)).moraCount(), 0);
  // Categories without an entry in the table are counted by name, so their absence is reported and
  // not silent.
  EXPECT_EQ(summary_.unknownOmitted, (std::map<std::string, int>{{"HIRAGANA", 1}, {"SPACE", 1}}));
}

TEST_F(DictionaryBuilderTest, EveryHiraganaCharacterIsACandidate) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  // The omitted HIRAGANA entry lends its id and cost to one-character words
  // for the hiragana no word covers, read by the kana they spell.
  const std::vector<Record> nu = Lookup(u"ぬ");
  // No source word covers ぬ, so this record is the one made for it.
  ASSERT_EQ(nu.size(), 1u);
  EXPECT_EQ(nu[0].id, 1);
  EXPECT_EQ(nu[0].cost, 12000);
  EXPECT_EQ(nu[0].codes, (std::vector<uint8_t>{32}));
  // ゟ is one character for より and so gives two codes. U+3099 is a combining mark without a sound
  // of its own: it gets a word, but no codes.
  EXPECT_EQ(Lookup(u"ゟ")[0].codes, (std::vector<uint8_t>{82, 45}));
  EXPECT_TRUE(Lookup(u"\u3099")[0].codes.empty());
  // は has a word of its own and gets no second one.
  EXPECT_EQ(Lookup(u"は").size(), 1u);
  EXPECT_EQ(summary_.fallbackWords.find(u'は'), std::u16string::npos);
}

// Fragments spell text that is not read as a word. Kana of both kinds share codes, and letters,
// symbols and kanji take theirs from the words of the source.
TEST_F(DictionaryBuilderTest, FragmentsReadKanaLettersSymbolsAndKanji) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  const struct {
    const char16_t* key;
    std::vector<uint8_t> codes;
  } kCases[] = {
      {u"カ", {15}},       {u"か", {15}},         {u"キャ", {83}},     {u"きゃ", {83}},
      {u"ヴァ", {69}},     {u"ヲ", {14}},         {u"Ａ", {13, 11}},   // エイ
      {u"＋", {76, 44, 21}},                      // the noun's プラス over the cheaper タス
      {u"軟", {30, 150}},  // ナン: voted by 軟木 and 軟水 over its own ヤワ
      {u"木", {16}},       // キ: no votes, its own reading
  };
  // The count of codes is printed as a hint to the failing case, since the key is a UTF-16 string.
  for (const auto& c : kCases) EXPECT_EQ(Fragment(c.key), c.codes) << c.codes.size();
  // 。 is a word with a mark code, but it has no fragment.
  EXPECT_TRUE(Fragment(u"。").empty());
}

TEST_F(DictionaryBuilderTest, TheImageIsTheSameEveryTimeAndLoadsFromAFolder) {
  ASSERT_TRUE(Build(SmallSource().Files()).ok());
  // The second build reads the same folder, so equal bytes mean that nothing depends on chance or
  // on state left from the first run.
  std::string again;
  BuildSummary summary;
  ASSERT_TRUE(BuildSystemDictionary(folder_.path(), tables_, &again, &summary).ok());
  EXPECT_EQ(again, image_);
  EXPECT_EQ(summary.totalBytes, image_.size());

  // The image is also loaded from disk under the name ymdic.bin, through the public function that
  // takes a folder.
  TempFolder dictionary;
  dictionary.Write("ymdic.bin", image_);
  // Starting at -1 means that the 0 below must have been written by the call.
  int code = -1;
  ConverterHandle* handle = Yomiran_Create(dictionary.path().c_str(), &code);
  EXPECT_EQ(code, 0);
  Yomiran_Release(handle);
}

// Each case starts from a good source and changes one thing, so the failure can be put down to
// that change. A failed status must also carry a message.
TEST_F(DictionaryBuilderTest, DamagedSourcesFailWithAMessage) {
  const std::map<std::string, std::string> good = SmallSource().Files();
  // Returns a copy of the good files with one of them replaced; good stays as it is for the next
  // case.
  auto with = [&](const char* name, std::string bytes) {
    std::map<std::string, std::string> files = good;
    files[name] = std::move(bytes);
    return files;
  };
  // The left and right id files must agree, so both get the same text. Otherwise a case would fail
  // for that difference and not for its own damage.
  auto withIds = [&](std::vector<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    std::map<std::string, std::string> files = with("left-id.def", text);
    files["right-id.def"] = text;
    return files;
  };
  std::vector<std::string> ids = SmallSource().idLines();
  // Turning id 9 into a particle leaves ids 3 to 8 between it and the particle id 2. The range of
  // particles is one run of ids, which cannot describe that.
  std::vector<std::string> particleAfterNoun = ids;
  particleAfterNoun[9] = "9 助詞,格助詞,*,*,*,*,が";
  // An adjective with the subclass 未知 matches no class name.
  std::vector<std::string> noClass = ids;
  noClass[9] = "9 形容詞,未知,*,*,*,*,*";
  // Ten ids are left for a matrix made for eleven.
  std::vector<std::string> fewerIds(ids.begin(), ids.end() - 1);
  const std::string sys = good.at("sys.dic");

  // The made-up char.bin is well formed but has one category: a count of 1, the name DEFAULT
  // filled up to 32 bytes, and four bytes for each of 0xFFFF characters. The explicit length 4
  // keeps the zero bytes of the count. The last word image uses id 30 where there are eleven ids.
  const struct {
    const char* name;
    std::map<std::string, std::string> files;
  } kCases[] = {
      {"truncated sys.dic", with("sys.dic", sys.substr(0, sys.size() / 2))},
      {"empty unk.dic", with("unk.dic", "")},
      {"short matrix.bin", with("matrix.bin", good.at("matrix.bin").substr(0, 100))},
      {"char.bin without a category of unk.dic",
       with("char.bin", std::string("\x01\0\0\0", 4) + "DEFAULT" + std::string(25, '\0') +
                            std::string(4 * 0xFFFF, '\0'))},
      {"right-id.def differs", with("right-id.def", "0 BOS/EOS,*,*,*,*,*,BOS/EOS\n")},
      {"particles not one run", withIds(particleAfterNoun)},
      {"an id without class", withIds(noClass)},
      {"fewer ids than the matrix", withIds(fewerIds)},
      {"word id beyond the ids",
       with("sys.dic", testing::MecabDictionaryImage({{"x", 30, 30, 0, "a"}}, 0, 11))},
      {"pos-id.def without the classes the rules test",
       with("pos-id.def", "名詞,一般,*,* 38\n")},
  };
  for (const auto& c : kCases) {
    // A new folder per case keeps files of the case before from filling a gap.
    TempFolder folder;
    for (const auto& [name, bytes] : c.files) folder.Write(name, bytes);
    std::string image;
    BuildSummary summary;
    // The rule tables are empty here, so no row of theirs can be the reason for a failure.
    const Status status = BuildSystemDictionary(folder.path(), WordRuleTables(), &image, &summary);
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_FALSE(status.message().empty()) << c.name;
  }

  // With no files at all, the message must name sys.dic, so that a wrong folder is easy to
  // recognize.
  TempFolder empty;
  std::string image;
  BuildSummary summary;
  const Status missing = BuildSystemDictionary(empty.path(), WordRuleTables(), &image, &summary);
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("sys.dic"), std::string::npos);
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
