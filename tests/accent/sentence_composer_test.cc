/*
 * Builds accent phrase records by hand, composes them into a PhoneticSentence and compares the
 * rendered text. The table covers where the accent mark falls, how numbers stand in for their
 * morae, and what each separator and symbol code writes. A second test reuses one sentence object
 * for two compositions, to show that nothing of the first remains.
 */
#include "converter/core/sentence_composer.h"

#include <gtest/gtest.h>

#include "notation/renderers.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using testing::Codes;
using testing::Phonetic;

// The codes of a number are not written, but they still count as morae when the accent is placed.
// numberAccented puts the mark after the number itself.
struct RecordSpec {
  std::vector<uint8_t> codes;
  int16_t accent;
  uint16_t separator;
  std::u16string number;  // the value of a NUMK number standing for the codes
  bool numberAccented = false;
};

struct ComposeCase {
  const char* name;
  std::vector<RecordSpec> records;
  const char* expected;
};

TEST(SentenceComposerTest, WritesMoraeAccentMarksAndSeparators) {
  // The accent is counted from the start of the phrase, through records joined by separator 0.
  // With カ at accent 4 and a number of two morae, カ is 1, the number 2 and 3, and ヨ 4, so the mark
  // follows ヨ. At accent 2 it would fall inside the number and is not written. The accent of a
  // later record in the same phrase is ignored: ヨミ with accent 1 adds no mark after カンジ with 4.
  const ComposeCase cases[] = {
      {"two phrases", {{Codes(u"カンジ"), 1, 2, u""}, {Codes(u"ヨミ"), 0, 6, u""}},
       "カ'ンジ/ヨミ。"},
      {"no records", {}, ""},
      {"record without morae writes its mark", {{{}, 0, 2, u""}}, "/"},
      {"accent on the last mora", {{Codes(u"カンジ"), 3, 6, u""}}, "カンジ'。"},
      {"accent counted across records joined by separator 0",
       {{Codes(u"カンジ"), 4, 0, u""}, {Codes(u"ヨミ"), 1, 2, u""}}, "カンジヨ'ミ/"},
      {"accent 0 writes no mark", {{Codes(u"カンジ"), 0, 6, u""}}, "カンジ。"},
      {"accent beyond the phrase writes no mark",
       {{Codes(u"カ"), 3, 0, u""}, {Codes(u"ヨ"), 0, 6, u""}}, "カヨ。"},
      {"a number takes no mark of the count but counts its morae",
       {{Codes(u"カ"), 2, 0, u""}, {Codes(u"アア"), 0, 0, u"5"}, {Codes(u"ヨミ"), 0, 6, u""}},
       "カ<NUMK VAL=\"5\">ヨミ。"},
      {"a number's morae move the mark into the next record",
       {{Codes(u"カ"), 4, 0, u""}, {Codes(u"アア"), 0, 0, u"5"}, {Codes(u"ヨミ"), 0, 6, u""}},
       "カ<NUMK VAL=\"5\">ヨ'ミ。"},
      {"a number that carries the accent has the mark after it",
       {{Codes(u"アア"), 2, 0, u"5", true}, {Codes(u"ヨミ"), 0, 6, u""}},
       "<NUMK VAL=\"5\">'ヨミ。"},
      {"a second nucleus in one phrase is left out",
       {{Codes(u"カ"), 1, 0, u""}, {Codes(u"アア"), 2, 6, u"5", true}},
       "カ'<NUMK VAL=\"5\">。"},
      {"symbol codes", {{{4, 6, 7, 8, 9}, 0, 0, u""}}, "/,、。？"},
      {"silent codes still count", {{{0, 1, 2, 3, 5, 10}, 6, 0, u""}}, "ア'"},
      {"every separator mark (3, no phrase mark, none)",
       {{Codes(u"ア"), 0, 1, u""},
        {Codes(u"イ"), 0, 2, u""},
        {Codes(u"ウ"), 0, 3, u""},
        {Codes(u"エ"), 0, 4, u""},
        {Codes(u"オ"), 0, 5, u""},
        {Codes(u"カ"), 0, 6, u""},
        {Codes(u"キ"), 0, 7, u""}},
       "ア+イ/ウエ、オ,カ。キ？"},
      {"separator 8 writes nothing and opens a phrase",
       {{Codes(u"カ"), 0, 8, u""}, {Codes(u"ヨミ"), 1, 6, u""}}, "カヨ'ミ。"},
      {"nasal g-row and devoiced morae", {{{49, 113, 153, 169}, 0, 0, u""}},
       "カ゜キ゜ャ_キ_フィ"},
      {"codes above 169 write nothing but count",
       {{{10, 170, 255, 11}, 4, 0, u""}}, "アイ'"},
      {"an accent on a code that is no mora writes no mark",
       {{{5, 31, 92}, 1, 2, u""}, {{10, 7}, 2, 6, u""}}, "ニチ/ア、。"},
  };
  for (const ComposeCase& c : cases) {
    AccentPhraseRecords records;
    for (const RecordSpec& spec : c.records) {
      auto record = std::make_unique<AccentPhraseRecord>();
      record->moraCodes = spec.codes;
      record->accent = spec.accent;
      record->separator = spec.separator;
      if (!spec.number.empty()) {
        record->hasNumber = true;
        // counted selects the NUMK form; the test below leaves it alone and expects NUM.
        record->number.counted = true;
        record->number.value = spec.number;
        record->numberAccented = spec.numberAccented;
      }
      records.push_back(std::move(record));
    }
    EXPECT_EQ(Phonetic(records), c.expected) << c.name;
  }
}

// A sentence composed again holds the new records only, however many
// phrases, items and numbers its last use had.
TEST(SentenceComposerTest, ComposingAgainReplacesTheSentence) {
  // Each record ends its own phrase, and the first one is a number, so its reading does not appear
  // in the text. The list must not be empty, because front() is used.
  auto recordsOf = [](std::vector<std::u16string> readings) {
    AccentPhraseRecords records;
    for (const std::u16string& reading : readings) {
      records.push_back(std::make_unique<AccentPhraseRecord>());
      records.back()->moraCodes = Codes(reading);
      records.back()->separator = kSeparatorPhrase;
    }
    records.front()->hasNumber = true;
    records.front()->number.value = u"12";
    return records;
  };
  const AccentPhraseRecords longer = recordsOf({u"アア", u"カキク", u"サシ"});
  const AccentPhraseRecords shorter = recordsOf({u"アア", u"タ"});
  PhoneticSentence sentence;
  // The longer list goes first, so that a phrase, item or number left from it would show in the
  // second result.
  ComposeSentence(longer, nullptr, &sentence);
  ComposeSentence(shorter, nullptr, &sentence);
  PhoneticSentence fresh;
  ComposeSentence(shorter, nullptr, &fresh);
  EXPECT_EQ(RenderPhonetic(sentence), RenderPhonetic(fresh));
  EXPECT_EQ(RenderPhonetic(sentence), u"<NUM VAL=\"12\">/タ/");
  // The number is in phrases[0] and タ in phrases[1]; the third entry comes after the last
  // separator. The check must stop the test on failure, since the lines below index into phrases.
  ASSERT_EQ(sentence.phrases.size(), 3u);
  EXPECT_EQ(sentence.phrases[0].numbers.size(), 1u);
  EXPECT_EQ(sentence.phrases[1].items.size(), 1u);
}

}  // namespace
}  // namespace yomiran
