/*
 * Checks vowel devoicing on records made straight from kana, and the code table behind it. Each
 * case goes through Codes, DevoiceVowels and Phonetic, so a devoiced mora shows as _ before its
 * kana in the expected string. The later tests cover empty and unknown input and the mapping
 * between plain and devoiced codes.
 */
#include "converter/accent/devoicing.h"

#include <gtest/gtest.h>

#include "converter/accent/mora_classes.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using testing::Codes;
using testing::Phonetic;

// The separator numbers show in the expected strings: 0 writes nothing, 1 +, 2 /, 4 、, 5 a comma,
// 6 。 and 7 ？. The accent that counts is that of the phrase's first record.
struct RecordSpec {
  std::u16string kana;
  int16_t accent;
  uint16_t separator;
};

struct DevoiceCase {
  const char* name;
  std::vector<RecordSpec> records;
  const char* expected;
};

// In キクチタ, キ is devoiced before ク, which bars ク although チ follows, and チ is then free to devoice
// before タ. A last mora at a pause goes first instead: in キス。 ス is devoiced and キ stays voiced. An
// accent protects a mora inside a phrase but not at the pause, so デス with accent 2 gives デ_ス'。
TEST(DevoiceVowelsTest, DevoicesBeforeVoicelessMoraeAndAtPauses) {
  const DevoiceCase cases[] = {
      {"before a voiceless mora", {{u"アキタ", 0, 0}}, "ア_キタ"},
      {"not before a voiced mora", {{u"アキガ", 0, 0}}, "アキガ"},
      {"the accented mora stays", {{u"アキタ", 2, 0}}, "アキ'タ"},
      {"キク: the voiceless ク is not examined itself", {{u"キクカ", 0, 0}}, "_キクカ"},
      {"a dropped candidate lets the next one wait", {{u"キアキタ", 0, 0}}, "キア_キタ"},
      {"neighbours are never both devoiced", {{u"キクチタ", 0, 0}}, "_キク_チタ"},
      {"every devoiceable mora",
       {{u"キタクタスタスィタティタトゥタヒタフタピタプタシタシュタチタチュタツタツィタフィタ", 0,
         0}},
       "_キタ_クタ_スタ_スィタ_ティタ_トゥタ_ヒタ_フタ_ピタ_プタ_シタ_シュタ_チタ_チュタ_ツタ_"
       "ツィタ_フィタ"},
      {"voiceless onsets of every row",
       {{u"キカキサキタキハキパキキャキシャキチャキヒャキピャキツキファ", 0, 0}},
       "_キカ_キサ_キタ_キハ_キパ_キキャ_キシャ_キチャ_キヒャ_キピャ_キツ_キファ"},
      {"voiced onsets", {{u"キガキバキナキアキンキッキー", 0, 0}}, "キガキバキナキアキンキッキー"},
      {"across a phrase boundary", {{u"アキ", 0, 2}, {u"タ", 0, 6}}, "ア_キ/タ。"},
      {"across a weak boundary", {{u"アキ", 0, 1}, {u"タ", 0, 6}}, "ア_キ+タ。"},
      {"across words of one phrase", {{u"アキ", 0, 0}, {u"タ", 0, 6}}, "ア_キタ。"},
      {"positions count from the phrase's first record",
       {{u"ア", 3, 0}, {u"カキ", 0, 0}, {u"タ", 0, 6}}, "アカキ'タ。"},
      {"a new phrase takes its own accent",
       {{u"ア", 3, 2}, {u"カキ", 0, 0}, {u"タ", 0, 6}}, "ア/カ_キタ。"},
      {"last mora before the sentence mark", {{u"デス", 0, 6}}, "デ_ス。"},
      {"also when accented", {{u"デス", 2, 6}}, "デ_ス'。"},
      {"before a pause", {{u"アス", 0, 5}, {u"ア", 0, 6}}, "ア_ス,ア。"},
      {"before 、 and ？", {{u"アス", 0, 4}, {u"アク", 0, 7}}, "ア_ス、ア_ク？"},
      {"not before a phrase boundary", {{u"アス", 0, 2}, {u"ア", 0, 6}}, "アス/ア。"},
      {"the mora before a devoiced last mora is restored", {{u"キス", 0, 6}}, "キ_ス。"},
      {"a last mora that cannot devoice restores nothing", {{u"キタ", 0, 6}}, "_キタ。"},
      {"one-mora record before the mark", {{u"ク", 0, 6}}, "_ク。"},
  };
  for (const DevoiceCase& c : cases) {
    AccentPhraseRecords records;
    for (const RecordSpec& spec : c.records) {
      auto record = std::make_unique<AccentPhraseRecord>();
      record->moraCodes = Codes(spec.kana);
      record->accent = spec.accent;
      record->separator = spec.separator;
      records.push_back(std::move(record));
    }
    DevoiceVowels(&records);
    EXPECT_EQ(Phonetic(records), c.expected) << c.name;
  }
}

TEST(DevoiceVowelsTest, EmptyRecordsAndForeignCodesAreSafe) {
  AccentPhraseRecords records;
  DevoiceVowels(&records);
  records.push_back(std::make_unique<AccentPhraseRecord>());
  records.back()->separator = kSeparatorPeriod;
  records.push_back(std::make_unique<AccentPhraseRecord>());
  // 16 is キ, a devoiceable mora, but 200 after it is no voiceless mora, so it stays; 255 ends the
  // record before a pause and comes back unchanged too.
  records.back()->moraCodes = {16, 200, 255};
  records.back()->separator = kSeparatorPeriod;
  DevoiceVowels(&records);
  EXPECT_EQ(records.back()->moraCodes, (std::vector<uint8_t>{16, 200, 255}));
}

TEST(MoraClassesTest, DevoicingIsUndoneByTheSameTable) {
  int devoiceable = 0;
  for (int code = 0; code < 256; ++code) {
    const uint8_t devoiced = DevoicedCode(static_cast<uint8_t>(code));
    // 0 means that the code has no devoiced form.
    if (devoiced == 0) continue;
    ++devoiceable;
    EXPECT_EQ(UndevoicedCode(devoiced), code);
  }
  // The same 17 morae are spelled out in the case "every devoiceable mora".
  EXPECT_EQ(devoiceable, 17);
  EXPECT_EQ(UndevoicedCode(152), 152);
  EXPECT_EQ(UndevoicedCode(170), 170);
}

}  // namespace
}  // namespace yomiran
