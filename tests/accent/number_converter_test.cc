/*
 * Checks how runs of number words in a sentence's records become one NUM or NUMK tag.
 * NumberSentence turns hand-written words into records and owns what the conversion reads; its
 * Convert merges the records and renders the whole sentence, so one string shows tags, leftover
 * words and separators together. The first table tests only the search for a run, the second the
 * full conversion, and the later tests look into merged records or call the tag builders directly.
 * A conversion changes the records in place, so a sentence is built anew for each case.
 */
#include "converter/numbers/number_converter.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "converter/core/sentence_composer.h"
#include "converter/numbers/number_run.h"
#include "converter/numbers/number_tag.h"
#include "dictionary/pos_class.h"
#include "notation/mora_code_table.h"
#include "notation/renderers.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using Word = testing::SentenceWord;

// One mora, whatever the text says, so a number left unconverted renders as a single ア per word: ５
// before 個 comes out as アコ. The value in a tag is taken from the text, not from this reading.
Word Number(std::u16string text, uint16_t separator = kSeparatorNone) {
  return Word(kNumberClass).Morae(1).Text(std::move(text)).Separator(separator);
}

// Accents count morae from 1, and 0 means flat. The accent shapes the tag: ニン with 0 is written
// にん, while エン with 1 is written エ'ン.
Word Counter(std::u16string text, std::u16string_view kana, uint8_t accent = 0,
             uint16_t separator = kSeparatorNone) {
  return Word(kCounterClass)
      .Reading(kana)
      .Accent(accent)
      .Text(std::move(text))
      .Separator(separator);
}

// A common noun does not join a number as a counter does, but the large units are an exception: ２
// and the noun 垓 become the value 2 with the counter ガ'イ. The text therefore matters here as much
// as the reading.
Word Noun(std::u16string text, std::u16string_view kana, uint16_t separator = kSeparatorNone) {
  return Word(kCommonNounClass).Reading(kana).Text(std::move(text)).Separator(separator);
}

// Words split one by one; every number word is written as the single
// character it stands for.
std::vector<Word> Digits(const std::u16string& text) {
  // The loop makes one word per UTF-16 unit, so a character's index in the string is also its
  // word's index. The positions in RunCase and the run length passed to BuildNumkTag rely on this;
  // a character that needs a surrogate pair would break into two words.
  std::vector<Word> words;
  for (char16_t c : text) words.push_back(Number(std::u16string(1, c)));
  return words;
}

// Taking the left side by value lets a chain of + build on a copy, so the operands stay as they
// were.
std::vector<Word> operator+(std::vector<Word> a, const std::vector<Word>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// No overload takes a single word on the left. A sentence that begins with one wraps it in a
// one-element vector first, as the cases with 約 before the digits do.
std::vector<Word> operator+(std::vector<Word> a, const Word& b) {
  a.push_back(b);
  return a;
}

// The records of a sentence as the builder has them before its last step:
// every word with its token's codes and accent, its separator, and the
// last word ending the sentence unless told otherwise.
class NumberSentence {
 public:
  // The words come in by value, so a test may change its own vector afterwards and build a second
  // sentence from it without touching the first.
  explicit NumberSentence(std::vector<Word> words, bool withPosTable = true)
      : context_(withPosTable) {
    for (const Word& word : words) chain_.Add(word);
    // Taken once all words are in the chain. A conversion then edits and shortens this list.
    records_ = chain_.Records();
  }

  // The result works on records_ through a pointer: what ConvertRun or BuildNumkTag does to it
  // shows up in records(), and it must not outlive this object.
  NumberWords Words() { return NumberWords(context_.get(), chain_.text(), digitStrings_, &records_); }

  // Runs the number conversion and writes the records.
  std::u16string Convert() {
    // A second call on the same sentence would run over records already merged, so the tests
    // convert each sentence once.
    ConvertNumbers(context_.get(), chain_.text(), digitStrings_, &records_);
    return Compose();
  }

  // Renders from the current records and leaves them as they are, so a test can still inspect them
  // after comparing the string.
  std::u16string Compose() const {
    PhoneticSentence sentence;
    ComposeSentence(records_, nullptr, &sentence);
    return RenderPhonetic(sentence);
  }

  AccentPhraseRecords& records() { return records_; }

 private:
  testing::BuilderContext context_;
  testing::WordChain chain_;
  // Nothing here fills it, so the conversion has only the words themselves to find numbers in.
  std::vector<TextSpan> digitStrings_;
  AccentPhraseRecords records_;
};

// The sentence with "。" after its last word.
std::vector<Word> Sentence(std::vector<Word> words) {
  // Overwrites whatever separator the last word had. The list must not be empty, since back() on
  // an empty vector is undefined.
  words.back().separator = kSeparatorPeriod;
  return words;
}

// The search begins at word index from; start and length are the expected result. With no run left
// the length is 0 and the start is the number of words: 本 and 万 searched from 0 give 2 and 0.
struct RunCase {
  const char* name;
  std::vector<Word> words;
  size_t from;
  size_t start;
  size_t length;
};

class FindNumberRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(FindNumberRunTest, FindsTheRun) {
  const RunCase& c = GetParam();
  NumberSentence sentence(c.words);
  const NumberRun run = FindNumberRun(sentence.Words(), c.from);
  EXPECT_EQ(run.start, c.start);
  EXPECT_EQ(run.length, c.length);
}

// Flat, so its form in a tag is にん. Tests that need mode bytes, or a counter without morae, change
// a copy.
const Word kNin = Counter(u"人", u"ニン");

// The order of units decides where a run stops. In 二千三百四千 the second 千 is larger than the 百 before
// it, so the run has four words and 四千 is left for the next one. A big unit starts the small ones
// afresh: 二千三万四千五百六千 runs on through 五百, eight words, and stops before 六千. A unit after a decimal
// point also ends the run, so ３．５万 gives three words. 千 may open a run without a digit, whereas 万,
// a comma and a point may not.
INSTANTIATE_TEST_SUITE_P(
    Runs, FindNumberRunTest,
    ::testing::Values(
        RunCase{"DigitsThenNoun", Digits(u"１２") + Noun(u"本", u"ホン"), 0, 0, 2},
        RunCase{"StartsAtASmallUnit", std::vector<Word>{Noun(u"約", u"ハク")} + Digits(u"百五十"),
                0, 1, 3},
        RunCase{"SmallUnitStartsAndIsFollowedByAComma",
                std::vector<Word>{Noun(u"約", u"ハク")} + Digits(u"千，５６"), 0, 1, 4},
        RunCase{"BigUnitCommaAndPointStartNoRun",
                std::vector<Word>{Noun(u"約", u"ハク")} + Digits(u"万，．５６"), 0, 4, 2},
        RunCase{"SmallUnitCounterJoins", Digits(u"十") + Counter(u"日", u"ニチ"), 0, 0, 2},
        RunCase{"RepeatedSmallUnitStartsANewRun", Digits(u"千千"), 1, 1, 1},
        RunCase{"StartsAtFrom", Digits(u"１２３"), 1, 1, 2},
        RunCase{"NoneLeft", std::vector<Word>{Noun(u"本", u"ホン")} + Digits(u"万"), 0, 2, 0},
        RunCase{"DigitOfAnotherClass", std::vector<Word>{Noun(u"１", u"イチ")} + Digits(u"２"), 0,
                1, 1},
        RunCase{"CharacterOutsideTheTable", Digits(u"１２Ｘ３"), 0, 0, 2},
        // A word of several digits would lend the tag only its first one.
        RunCase{"WordOfSeveralDigitsEndsTheRun", Digits(u"１") + Number(u"２３") + Digits(u"４５"),
                0, 0, 1},
        RunCase{"WordOfSeveralDigitsStartsNoRun",
                std::vector<Word>{Number(u"２３")} + Digits(u"４５"), 0, 1, 2},
        RunCase{"SmallUnitsOutOfOrder", Digits(u"二千三百四千"), 0, 0, 4},
        RunCase{"BigUnitsOutOfOrder", Digits(u"二万三万"), 0, 0, 2},
        RunCase{"SmallUnitsStartAgainAfterABigUnit", Digits(u"二千三万四千五百六千"), 0, 0, 8},
        RunCase{"UnitAfterAPoint", Digits(u"３．５万"), 0, 0, 3},
        RunCase{"CounterJoins", Digits(u"５") + kNin, 0, 0, 2},
        RunCase{"OnlyOneCounterJoins", Digits(u"５") + kNin + kNin, 0, 0, 2},
        RunCase{"SeparatorEndsTheRun",
                std::vector<Word>{Number(u"１", kSeparatorPhrase)} + Digits(u"２"), 0, 0, 1},
        RunCase{"CounterJoinsAcrossAPhraseBoundary",
                std::vector<Word>{Number(u"５", kSeparatorPhrase), kNin}, 0, 0, 2},
        // Joining would drop the sentence mark between the two.
        RunCase{"CounterStaysBehindASentenceMark",
                std::vector<Word>{Number(u"５", kSeparatorPeriod), kNin}, 0, 0, 1}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// The expected string is the whole rendered sentence: tags, the readings of words left alone, and
// the separator marks.
struct ConvertCase {
  const char* name;
  std::vector<Word> words;
  std::u16string composed;
};

class ConvertNumbersTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertNumbersTest, WritesTheTag) {
  const ConvertCase& c = GetParam();
  NumberSentence sentence(c.words);
  EXPECT_EQ(sentence.Convert(), c.composed);
}

// Digits multiply the small units, and the group multiplies the big unit after it: 一億二千万三十 is 1 ×
// 100000000 + 2000 × 10000 + 30 = 120000030. With units the total must stay below 10^16, so １００００兆
// keeps its six words; plain digits have no such limit, and eighteen of them become a NUM. Counter
// accents are adjusted as well: エン with accent 2 would put the mark behind ン, so it moves back to
// エ'ン, while ホン with accent 3 has only two morae and gets no mark.
INSTANTIATE_TEST_SUITE_P(
    Tags, ConvertNumbersTest,
    ::testing::Values(
        // Plain digits are a quantity however many there are, unless they
        // begin with a zero or are more than a quantity has.
        ConvertCase{"FiveDigitsAreANumk", Sentence(Digits(u"１２３４５")),
                    u"<NUMK VAL=\"12345\">。"},
        ConvertCase{"FiveDigitsAfterAZeroAreANum", Sentence(Digits(u"０１２３４")),
                    u"<NUM VAL=\"01234\">。"},
        ConvertCase{"SeventeenDigitsAreANum", Sentence(Digits(u"１２３４５６７８９０１２３４５６７")),
                    u"<NUM VAL=\"12345678901234567\">。"},
        ConvertCase{"FourDigitsAreANumk", Sentence(Digits(u"１２３４")),
                    u"<NUMK VAL=\"1234\">。"},
        ConvertCase{"LeadingZerosAreKeptWithoutUnits", Sentence(Digits(u"００７")),
                    u"<NUMK VAL=\"007\">。"},
        ConvertCase{"KanjiUnits", Sentence(Digits(u"二千三百万")), u"<NUMK VAL=\"23000000\">。"},
        ConvertCase{"UnitsWithoutDigitsCountOne", Sentence(Digits(u"二千五百")),
                    u"<NUMK VAL=\"2500\">。"},
        ConvertCase{"BigAndSmallUnits", Sentence(Digits(u"一億二千万三十")),
                    u"<NUMK VAL=\"120000030\">。"},
        ConvertCase{"DigitsBeforeAUnit", Sentence(Digits(u"１２万３４５６")),
                    u"<NUMK VAL=\"123456\">。"},
        ConvertCase{"KanjiZeros", Sentence(Digits(u"二〇○五")), u"<NUMK VAL=\"2005\">。"},
        ConvertCase{"CommaIsDropped", Sentence(Digits(u"１，０００")), u"<NUMK VAL=\"1000\">。"},
        ConvertCase{"CommaMakesALongRunANumk", Sentence(Digits(u"１２，３４５")),
                    u"<NUMK VAL=\"12345\">。"},
        ConvertCase{"Point", Sentence(Digits(u"３．１４")), u"<NUMK VAL=\"3.14\">。"},
        ConvertCase{"KanjiPoint", Sentence(Digits(u"三・一四")), u"<NUMK VAL=\"3.14\">。"},
        ConvertCase{"PointAfterUnits", Sentence(Digits(u"二十．五")), u"<NUMK VAL=\"20.5\">。"},
        ConvertCase{"UnitAfterAPointStaysAWord", Sentence(Digits(u"３．５万")),
                    u"<NUMK VAL=\"3.5\">ア。"},
        ConvertCase{"UnitsOutOfOrderStartANewRun", Sentence(Digits(u"二千三百四千")),
                    u"<NUMK VAL=\"2300\"><NUMK VAL=\"4000\">。"},
        ConvertCase{"LoneDigitKeepsItsReading", Sentence(Digits(u"５") + Noun(u"個", u"コ")),
                    u"アコ。"},
        ConvertCase{"SmallUnitStartsANumber", Sentence(Digits(u"十万")),
                    u"<NUMK VAL=\"100000\">。"},
        ConvertCase{"SmallUnitsWithoutADigitBefore", Sentence(Digits(u"百五十")),
                    u"<NUMK VAL=\"150\">。"},
        ConvertCase{"SmallUnitWithACounter", Sentence(Digits(u"十五") + Counter(u"日", u"ニチ")),
                    u"<NUMK VAL=\"15\" COUNTER=\"にち\">。"},
        ConvertCase{"SmallUnitAloneWithACounter",
                    Sentence(Digits(u"千") + Counter(u"円", u"エン", 1)),
                    u"<NUMK VAL=\"1000\" COUNTER=\"エ'ン\">。"},
        ConvertCase{"LoneSmallUnitKeepsItsReading", Sentence(Digits(u"十") + Noun(u"個", u"コ")),
                    u"アコ。"},
        ConvertCase{"BigUnitStartsNoNumber", Sentence(Digits(u"万") + Counter(u"円", u"エン")),
                    u"アエン。"},
        // 京 and 垓 after a number count it as a counter does, so that no
        // tag reaches 10^16; elsewhere 京 keeps its reading.
        ConvertCase{"LargeUnitCountsTheNumberBefore",
                    Sentence(Digits(u"２") + Noun(u"垓", u"ガイ") + Digits(u"５０００兆")),
                    u"<NUMK VAL=\"2\" COUNTER=\"ガ'イ\"><NUMK VAL=\"5000000000000000\">。"},
        ConvertCase{"LargeUnitAfterNoNumberKeepsItsReading",
                    Sentence(std::vector<Word>{Noun(u"京", u"キョー")} + Digits(u"１２")),
                    u"キョー<NUMK VAL=\"12\">。"},
        ConvertCase{"CounterWithoutAccentInHiragana", Sentence(Digits(u"５") + kNin),
                    u"<NUMK VAL=\"5\" COUNTER=\"にん\">。"},
        ConvertCase{"CountersTenAndNichi",
                    Digits(u"３") + Counter(u"点", u"テン", 0, kSeparatorPhrase) + Digits(u"１０") +
                        Counter(u"日", u"ニチ", 0, kSeparatorPeriod),
                    u"<NUMK VAL=\"3\" COUNTER=\"てん\">/<NUMK VAL=\"10\" COUNTER=\"にち\">。"},
        ConvertCase{"CounterWithAccent", Sentence(Digits(u"５") + Counter(u"本", u"ホン", 1)),
                    u"<NUMK VAL=\"5\" COUNTER=\"ホ'ン\">。"},
        ConvertCase{"CounterAccentMovesOffASpecialMora",
                    Sentence(Digits(u"５") + Counter(u"円", u"エン", 2)),
                    u"<NUMK VAL=\"5\" COUNTER=\"エ'ン\">。"},
        ConvertCase{"CounterAccentBeyondItsMoraeWritesNoMark",
                    Sentence(Digits(u"５") + Counter(u"本", u"ホン", 3)),
                    u"<NUMK VAL=\"5\" COUNTER=\"ホン\">。"},
        ConvertCase{"DevoicedCounterMoraeAreWrittenVoiced",
                    Sentence(Digits(u"２") + Counter(u"匹", u"_ヒキ")),
                    u"<NUMK VAL=\"2\" COUNTER=\"ヒキ\">。"},
        ConvertCase{"AccentedTenStaysKatakana",
                    Sentence(Digits(u"３") + Counter(u"点", u"テン", 1)),
                    u"<NUMK VAL=\"3\" COUNTER=\"テ'ン\">。"},
        // 分 before の and a number is a denominator; before anything else,
        // or before の and a noun, it counts minutes.
        ConvertCase{"DenominatorOfAFraction",
                    Sentence(Digits(u"３") + Counter(u"分", u"フン", 1) + Noun(u"の", u"ノ") +
                             Digits(u"１")),
                    u"<NUMK VAL=\"3\" COUNTER=\"ブン\">ノア。"},
        ConvertCase{"MinutesBeforeNoAndANoun",
                    Sentence(Digits(u"３") + Counter(u"分", u"フン", 1) + Noun(u"の", u"ノ") +
                             Noun(u"間", u"マ")),
                    u"<NUMK VAL=\"3\" COUNTER=\"フ'ン\">ノマ。"},
        ConvertCase{"MinutesAtTheEnd", Sentence(Digits(u"３") + Counter(u"分", u"フン", 1)),
                    u"<NUMK VAL=\"3\" COUNTER=\"フ'ン\">。"},
        ConvertCase{"CounterAfterALongDigitString", Sentence(Digits(u"１２３４５") + kNin),
                    u"<NUMK VAL=\"12345\" COUNTER=\"にん\">。"},
        // 1234567890120000 needs more than 32 bits before the unit is met.
        ConvertCase{"LongDigitStringBeforeAUnit", Sentence(Digits(u"１２３４５６７８９０１２万")),
                    u"<NUMK VAL=\"1234567890120000\">。"},
        ConvertCase{"LargestValue", Sentence(Digits(u"９９９９兆９９９９億９９９９万９９９９")),
                    u"<NUMK VAL=\"9999999999999999\">。"},
        ConvertCase{"ValueOf10To16IsLeftAlone", Sentence(Digits(u"１００００兆")),
                    u"アアアアアア。"},
        ConvertCase{"HugeDigitStringBeforeAUnitIsLeftAlone",
                    Sentence(Digits(u"１２３４５６７８９０１２３４５６７８９０１２３千")),
                    std::u16string(24, u'ア') + u"。"},
        ConvertCase{"NoUnitsNoLimit", Sentence(Digits(u"１２３４５６７８９０１２３４５６７８")),
                    u"<NUM VAL=\"123456789012345678\">。"}),
    [](const ::testing::TestParamInfo<ConvertCase>& info) { return info.param.name; });

// Three records become one: １ and ２ bring one mora each and ニン two, so the merged record must have
// four codes. They are all kMoraA, as the tag replaces the reading and only the count is kept. The
// 、 sat on 人, the last word merged, and has to move to the merged record or it would be lost.
TEST(ConvertNumbersTest, MergedRecordKeepsTheMoraCountAndTheLastSeparator) {
  NumberSentence sentence(Digits(u"１２") + Counter(u"人", u"ニン", 0, kSeparatorComma) +
                          Noun(u"本", u"ホン", kSeparatorPeriod));
  EXPECT_EQ(sentence.Convert(), u"<NUMK VAL=\"12\" COUNTER=\"にん\">、ホン。");
  // Fatal on failure, because the lines below index the first record.
  ASSERT_EQ(sentence.records().size(), 2u);
  const AccentPhraseRecord& merged = *sentence.records()[0];
  EXPECT_EQ(merged.moraCodes, std::vector<uint8_t>({kMoraA, kMoraA, kMoraA, kMoraA}));
  EXPECT_EQ(merged.separator, kSeparatorComma);
}

// The accent counts morae from the start of the phrase, and the tag stands for four of them.
// Accent 4 is the tag's last mora, so the mark goes right behind the tag; accent 5 is one further
// and lands behind ノ.
TEST(ConvertNumbersTest, TagCarriesThePhraseAccentOnItsLastMora) {
  // １２ and 人 take four morae; the phrase goes on with ノ.
  std::vector<Word> words = Digits(u"１２") + kNin + Noun(u"の", u"ノ", kSeparatorPeriod);
  // The accent is set on the first word, and the rendering follows it even after that word has
  // been merged into the tag.
  words[0].token.accent = 4;
  NumberSentence inside(words);
  EXPECT_EQ(inside.Convert(), u"<NUMK VAL=\"12\" COUNTER=\"にん\">'ノ。");

  // Any other accent leaves the tag unmarked and is counted across it.
  words[0].token.accent = 5;
  NumberSentence later(words);
  EXPECT_EQ(later.Convert(), u"<NUMK VAL=\"12\" COUNTER=\"にん\">ノ'。");

  // At the end of its phrase the tag gets no mark.
  words = Digits(u"１２") + Counter(u"人", u"ニン", 0, kSeparatorPhrase) +
          Noun(u"の", u"ノ", kSeparatorPeriod);
  // The accent is again on the tag's last mora. The one difference from the first sentence is the
  // / on 人, which ends the phrase there.
  words[0].token.accent = 4;
  NumberSentence ending(words);
  EXPECT_EQ(ending.Convert(), u"<NUMK VAL=\"12\" COUNTER=\"にん\">/ノ。");
}

// The mode is read up to the first zero byte or the end of the three: D, A, 0 gives DA; A, B, C
// gives ABC; and a leading zero gives no attribute, whatever follows it.
TEST(ConvertNumbersTest, ModeBytesOfTheCounterBecomeTheModeAttribute) {
  Word counter = kNin;
  counter.token.hasModeBytes = true;
  counter.token.modeBytes = {'D', 'A', 0};
  NumberSentence twoBytes(Sentence(Digits(u"５") + counter));
  EXPECT_EQ(twoBytes.Convert(), u"<NUMK VAL=\"5\" COUNTER=\"にん\" MODE=\"DA\">。");

  counter.token.modeBytes = {'A', 'B', 'C'};
  NumberSentence threeBytes(Sentence(Digits(u"５") + counter));
  EXPECT_EQ(threeBytes.Convert(), u"<NUMK VAL=\"5\" COUNTER=\"にん\" MODE=\"ABC\">。");

  // An extended header whose first mode byte is 0 has no mode.
  counter.token.modeBytes = {0, 'A', 'B'};
  NumberSentence none(Sentence(Digits(u"５") + counter));
  EXPECT_EQ(none.Convert(), u"<NUMK VAL=\"5\" COUNTER=\"にん\">。");

  // Without a counter there is no mode either: a noun with mode bytes after
  // the number stays a word of its own.
  Word noun = Noun(u"個", u"コ", kSeparatorPeriod);
  noun.token.hasModeBytes = true;
  noun.token.modeBytes = {'D', 0, 0};
  NumberSentence noCounter(Digits(u"１２") + noun);
  EXPECT_EQ(noCounter.Convert(), u"<NUMK VAL=\"12\">コ。");
}

// The counter still joins, which is why ５ becomes a tag at all: a lone digit before a noun keeps
// its reading. With no morae there is nothing to write as COUNTER, and the mode byte D is dropped
// along with it.
TEST(ConvertNumbersTest, CounterWithoutMoraeWritesNoCounterAttribute) {
  Word counter = kNin;
  counter.token.moraCodes.clear();
  counter.token.hasModeBytes = true;
  counter.token.modeBytes = {'D', 0, 0};
  NumberSentence sentence(Sentence(Digits(u"５") + counter));
  EXPECT_EQ(sentence.Convert(), u"<NUMK VAL=\"5\">。");
}

// Word classes come from the table. Without it no word is known as a number or a counter, and all
// three records keep their readings.
TEST(ConvertNumbersTest, NothingIsConvertedWithoutAPosTable) {
  NumberSentence sentence(Sentence(Digits(u"１２") + kNin), /*withPosTable=*/false);
  EXPECT_EQ(sentence.Convert(), u"アアニン。");
  EXPECT_EQ(sentence.records().size(), 3u);
}

// The value is 10000 × 10^12 = 10^16, one more than the largest a tag with units takes. Merging
// has to wait until the tag is built; otherwise the words would be gone with nothing to replace
// them.
TEST(ConvertRunTest, TagThatCannotBeBuiltChangesNothing) {
  NumberSentence sentence(Sentence(Digits(u"１００００兆")));
  NumberWords words = sentence.Words();
  // Start 0 and length 6 cover the whole sentence, five digits and 兆.
  EXPECT_FALSE(ConvertRun(&words, 0, 6));
  ASSERT_EQ(sentence.records().size(), 6u);
  for (const auto& record : sentence.records()) {
    EXPECT_FALSE(record->hasNumber);
    EXPECT_EQ(record->moraCodes, std::vector<uint8_t>({kMoraA}));
  }
  // A merge would move the last separator to the first record, so checking both ends shows that no
  // part of one was done.
  EXPECT_EQ(sentence.records()[0]->separator, kSeparatorNone);
  EXPECT_EQ(sentence.records()[5]->separator, kSeparatorPeriod);
}

// In 百０万 the 0 adds nothing to the 百 before it, so 万 multiplies 100 and the value is 1000000; in
// ０万 the 0 is all that stands before the unit, and the result is 0. 兆億 adds one of each, 10^12 +
// 10^8. The builder is called directly because FindNumberRun would start no run at 万 or 兆.
TEST(BuildNumkTagTest, UnitValues) {
  // A unit with no digit before it counts one of itself.
  const struct {
    std::u16string digits;
    std::u16string tag;
  } cases[] = {
      {u"十万", u"<NUMK VAL=\"100000\">"},
      {u"万", u"<NUMK VAL=\"10000\">"},
      {u"百十", u"<NUMK VAL=\"110\">"},
      {u"兆億", u"<NUMK VAL=\"1000100000000\">"},
      // A unit after 0 counts none of itself.
      {u"０万", u"<NUMK VAL=\"0\">"},
      {u"〇千", u"<NUMK VAL=\"0\">"},
      {u"一億０万", u"<NUMK VAL=\"100000000\">"},
      {u"０百万", u"<NUMK VAL=\"0\">"},
      {u"百０万", u"<NUMK VAL=\"1000000\">"},
  };
  for (const auto& c : cases) {
    NumberSentence sentence(Digits(c.digits));
    NumberWords words = sentence.Words();
    // One character is one word, so the string's size is the length of the run. The tag is stored
    // in the number of the run's first record, where the next line reads it.
    ASSERT_TRUE(BuildNumkTag(&words, 0, c.digits.size(), false));
    EXPECT_EQ(NumberTagText(sentence.records()[0]->number), c.tag);
  }
}

TEST(BuildNumTagTest, ReplacesTheNumberOfTheFirstRecord) {
  NumberSentence sentence(Digits(u"９８７６５"));
  NumberWords words = sentence.Words();
  // A left-over counter is planted here to tell replacing the number from merely setting its
  // digits: if it survived, the tag would show a COUNTER.
  sentence.records()[0]->number.counter = u"ホン";
  BuildNumTag(&words, 0, 5);
  EXPECT_TRUE(sentence.records()[0]->hasNumber);
  EXPECT_EQ(NumberTagText(sentence.records()[0]->number), u"<NUM VAL=\"98765\">");
  EXPECT_TRUE(sentence.records()[0]->number.counter.empty());
}

// The counter's word goes with the number, for the reader to tell counters
// of one reading apart; the tag's text does not carry it.
TEST(ConvertNumbersTest, NumberKeepsItsCounterWord) {
  // 階 loses its own record in the merge, so its written form must be copied into the number by
  // then.
  NumberSentence sentence(Sentence(Digits(u"３") + Counter(u"階", u"カイ", 1)));
  EXPECT_EQ(sentence.Convert(), u"<NUMK VAL=\"3\" COUNTER=\"カ'イ\">。");
  ASSERT_EQ(sentence.records().size(), 1u);
  EXPECT_EQ(sentence.records()[0]->number.counterWord, u"階");
}

}  // namespace
}  // namespace yomiran
