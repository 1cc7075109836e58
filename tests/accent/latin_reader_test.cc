/*
 * Checks how a word in Latin letters gets its kana reading. The letters first become a sound
 * string between two # marks, and that string is then cut into keys that stand for morae; usual
 * readings and words without a vowel take other ways. Most cases run through one parameterized
 * test that checks the sound string and the final reading separately, so a failure shows which
 * stage went wrong. Plain tests cover unusual input, the key table itself and the spelling of
 * vowelless words.
 */
#include "converter/accent/latin_reader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "converter/accent/latin_sound_tables.h"
#include "converter/accent/sound_string.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// The word as normalization leaves it: full-width capitals.
std::u16string Fullwidth(const std::string& letters) {
  // Shifts each letter by its distance from A, so C, two after A, becomes Ｃ. The argument must
  // consist of the capitals A to Z.
  std::u16string text;
  for (char c : letters) text += static_cast<char16_t>(u'Ａ' + (c - 'A'));
  return text;
}

// Joins the table texts of the codes, so that expectations can be written, and failures read, as
// kana.
std::u16string Kana(const std::vector<uint8_t>& codes) {
  std::u16string text;
  for (uint8_t code : codes) text += MoraText(code);
  return text;
}

struct WordCase {
  const char* letters;
  const char* sound;
  const char16_t* reading;
};

class LatinWordTest : public ::testing::TestWithParam<WordCase> {};

// The letters become part of the test name, so they must be letters or digits and differ within
// one suite. FIRE can appear in two suites because the suite prefix keeps the names apart.
std::string LettersOf(const ::testing::TestParamInfo<WordCase>& info) {
  return info.param.letters;
}

// The sound string is checked even where the reading does not come from it: PYTHON gives #PITHON#,
// yet its reading パイソン is a usual one.
TEST_P(LatinWordTest, ReadsThroughTheSoundString) {
  const WordCase& c = GetParam();
  EXPECT_EQ(MakeSoundString(c.letters), c.sound);
  EXPECT_EQ(Kana(ReadLatinWord(Fullwidth(c.letters))), c.reading);
}

// In a sound string * stands for ッ and - for ー. #A*PL# is read as ア, ッ, プ, ル, and #GU-GL# as グ, ー,
// グ, ル.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LatinWordTest,
    ::testing::Values(WordCase{"APPLE", "#A*PL#", u"アップル"},
                      WordCase{"GOOGLE", "#GU-GL#", u"グーグル"},
                      WordCase{"SPEECH", "#SPI-THI#", u"スピーチ"},
                      WordCase{"WORLD", "#WO-LD#", u"ワールド"},
                      WordCase{"STORE", "#STOA-#", u"ストアー"},
                      WordCase{"SHARE", "#SHEA#", u"シェア"},
                      WordCase{"FIRE", "#FAIR#", u"ファイア"},
                      WordCase{"BOOK", "#BU-K#", u"ブーク"},
                      WordCase{"COMPUTER", "#COMPUTA-#", u"コムプター"},
                      // Initials are read as a word, not by letter names.
                      WordCase{"ABCD", "#ABCD#", u"アブクド"}),
    LettersOf);

// Words of the table of usual readings are read by it, not by the rules.
INSTANTIATE_TEST_SUITE_P(
    UsualReadings, LatinWordTest,
    ::testing::Values(WordCase{"PYTHON", "#PITHON#", u"パイソン"},
                      WordCase{"GITHUB", "#GITHUB#", u"ギットハブ"},
                      WordCase{"CHATGPT", "#CHATGPT#", u"チャットジーピーティー"},
                      WordCase{"ATCODER", "#A*CODA-#", u"アットコーダー"},
                      WordCase{"BLUETOOTH", "#BLUTU-TH#", u"ブルートゥース"},
                      WordCase{"NASA", "#NASA#", u"ナサ"}),
    LettersOf);

// A doubled consonant becomes * and one consonant, as in HAPPY, but the NN of DINNER leaves a
// plain N. CK in KICK counts as a doubled K.
INSTANTIATE_TEST_SUITE_P(
    DoubledConsonants, LatinWordTest,
    ::testing::Values(WordCase{"DINNER", "#DINA-#", u"ディナー"},
                      // A run of three collapses in two rounds.
                      WordCase{"BUZZZ", "#BU*Z#", u"ブッツ"},
                      WordCase{"HAPPY", "#HA*PI-#", u"ハッピー"},
                      WordCase{"BATTLE", "#BA*TL#", u"バットル"},
                      WordCase{"KICK", "#KI*K#", u"キック"},
                      // Doubled vowels are vowel pairs, not geminates.
                      WordCase{"TOOL", "#TU-L#", u"チュール"}),
    LettersOf);

// In CHAT and SHIP the last consonant follows a short vowel and gets ッ before it. After the S of
// DESK, the AI of LIGHT or the long vowel of BOOT it does not.
INSTANTIATE_TEST_SUITE_P(
    FinalConsonants, LatinWordTest,
    ::testing::Values(WordCase{"CHAT", "#CHA*T#", u"チャット"},
                      WordCase{"SHIP", "#SHI*P#", u"シップ"},
                      WordCase{"JAZZ", "#JA*Z#", u"ジャッツ"},
                      // Not after a consonant.
                      WordCase{"DESK", "#DESK#", u"デスク"},
                      // The clean-up drops the geminate of AI*T and -*.
                      WordCase{"LIGHT", "#LAIT#", u"ライト"},
                      WordCase{"BOOT", "#BU-T#", u"ブート"}),
    LettersOf);

// The same letters depend on their place: OR closing DOCTOR becomes A-, while before the D of FORD
// it stays O-. In SUPER the sound string has S-, read as ス with ー after it.
INSTANTIATE_TEST_SUITE_P(
    VowelR, LatinWordTest,
    ::testing::Values(WordCase{"DOCTOR", "#DOCTA-#", u"ドクター"},
                      WordCase{"STIR", "#STA-#", u"スター"},
                      WordCase{"BIRD", "#BA-D#", u"バード"},
                      WordCase{"FORD", "#FO-D#", u"フォード"},
                      WordCase{"SHIRT", "#SHA-T#", u"シャート"},
                      WordCase{"SUPER", "#S-PA-#", u"スーパー"}),
    LettersOf);

// The H of JOHN and UTAH stays in the sound string and is dropped only when morae are looked up,
// where a lone H has no codes. In HAIR the H belongs to HE and is read ヘ.
INSTANTIATE_TEST_SUITE_P(
    SilentHAndLoneR, LatinWordTest,
    ::testing::Values(WordCase{"JOHN", "#JOHN#", u"ジョン"},
                      WordCase{"UTAH", "#UTAH#", u"ウタ"},
                      // AIR keeps its R, which alone reads ア.
                      WordCase{"FIRE", "#FAIR#", u"ファイア"},
                      WordCase{"HAIR", "#HEA-#", u"ヘアー"}),
    LettersOf);

// EU and U at the start of a word gain a Y sound, so UNIX begins with ユ; its X alone gives the two
// morae クス. In #NEWS# a longer match has to win over NE to reach ニュー.
INSTANTIATE_TEST_SUITE_P(
    WordStartsAndLongestKeys, LatinWordTest,
    ::testing::Values(WordCase{"EURO", "#YU-RO#", u"ユーロ"},
                      WordCase{"UNIX", "#YUNIX#", u"ユニクス"},
                      WordCase{"NEWS", "#NEWS#", u"ニュース"},
                      WordCase{"VIEW", "#VIW#", u"ビュー"},
                      WordCase{"SUNNY", "#SANI-#", u"サニー"}),
    LettersOf);

TEST(LatinReaderTest, ReadsOnlyFullwidthCapitals) {
  // The digit is skipped and the letters on both sides close up, so the two Ｏ are read as the pair
  // in BOOK.
  EXPECT_EQ(Kana(ReadLatinWord(u"ＢＯ１ＯＫ")), u"ブーク");
  // Only Ｂ and Ｋ are read: no vowel, so spelled.
  EXPECT_EQ(Kana(ReadLatinWord(u"ＢｏｏＫ")), u"ビーケイ");
  EXPECT_TRUE(ReadLatinWord(u"book").empty());
  EXPECT_TRUE(ReadLatinWord(u"ｂｏｏｋ").empty());
  EXPECT_TRUE(ReadLatinWord(u"").empty());
  EXPECT_EQ(MakeSoundString(""), "##");
}

TEST(LatinSoundTablesTest, KeysAreDistinctAndReadAsMorae) {
  std::set<std::string_view> keys;
  for (const SoundMora& entry : kSoundToMoraTable) {
    // insert reports false for a key already present, so a duplicate sound fails here.
    EXPECT_TRUE(keys.insert(entry.sound).second) << entry.sound;
    EXPECT_GE(entry.sound.size(), 1u);
    EXPECT_LE(entry.sound.size(), 3u);
    // Just the first codeCount slots are checked; the rest are unused by the entry.
    for (int i = 0; i < entry.codeCount; ++i) {
      EXPECT_GE(entry.codes[i], kFirstMoraCode) << entry.sound;
      EXPECT_LE(entry.codes[i], 152) << entry.sound;
    }
  }
  // Only the boundary and a lone H are silent.
  for (const SoundMora& entry : kSoundToMoraTable) {
    // Compared as an equality so that it works both ways: another key without codes fails, and so
    // does # or H with codes.
    EXPECT_EQ(entry.codeCount == 0, entry.sound == "#" || entry.sound == "H")
        << entry.sound;
  }
}

// A word without a vowel is spelled by the letters' names, the fall on the
// first mora of the last; other words tell no fall.
TEST(LatinWordTest, AWordWithoutAVowelIsSpelled) {
  // lastLetterStart counts morae from 1, and 0 means the word was not spelled. In WWDC the two Ｗ
  // take four morae each and Ｄ takes two, so シー starts at 11; in JK ジェイ takes two and ケイ starts at
  // 3.
  struct SpelledCase {
    const char* letters;
    const char16_t* reading;
    int lastLetterStart;
  };
  const SpelledCase cases[] = {
      {"WWDC", u"ダブリューダブリューディーシー", 11},
      {"HTTPS", u"エイチティーティーピーエス", 10},
      {"JK", u"ジェイケイ", 3},
      {"XZ", u"エックスゼット", 5},
      {"PYTHON", u"パイソン", 0},
      {"BOOK", u"ブーク", 0},
  };
  for (const SpelledCase& c : cases) {
    // Starts at -1, a value no case expects, so the 0 for a word that is not spelled must really
    // have been written by the call.
    int lastLetterStart = -1;
    EXPECT_EQ(Kana(ReadLatinWord(Fullwidth(c.letters), &lastLetterStart)), c.reading) << c.letters;
    EXPECT_EQ(lastLetterStart, c.lastLetterStart) << c.letters;
  }
}

}  // namespace
}  // namespace yomiran
