#include "notation/mora_code_table.h"

#include <array>

namespace yomiran {
namespace {

// The text of every mora code. The nasal g-row (49-53, 113-116) is the k-row
// kana followed by the spacing semi-voiced mark U+309C; devoiced morae
// (153-169) are "_" and the mora.
constexpr const char16_t* kMoraTexts[kMoraCodeCount] = {
    u"", u"", u"", u"", u"/", u"", u",", u"、", u"。", u"？",  // 0-9
    u"ア", u"イ", u"ウ", u"エ", u"オ", u"カ", u"キ", u"ク", u"ケ", u"コ",  // 10-19
    u"サ", u"ス", u"スィ", u"セ", u"ソ", u"タ", u"テ", u"ト", u"ティ", u"トゥ",  // 20-29
    u"ナ", u"ニ", u"ヌ", u"ネ", u"ノ", u"ハ", u"ヒ", u"ヘ", u"ホ", u"マ",  // 30-39
    u"ミ", u"ム", u"メ", u"モ", u"ラ", u"リ", u"ル", u"レ", u"ロ", u"カ゜",  // 40-49
    u"キ゜", u"ク゜", u"ケ゜", u"コ゜", u"ガ", u"ギ", u"グ", u"ゲ", u"ゴ", u"ザ",  // 50-59
    u"ズ", u"ズィ", u"ゼ", u"ゾ", u"ダ", u"デ", u"ド", u"ディ", u"ドゥ", u"バ",  // 60-69
    u"ビ", u"ブ", u"ベ", u"ボ", u"パ", u"ピ", u"プ", u"ペ", u"ポ", u"ヤ",  // 70-79
    u"ユ", u"イェ", u"ヨ", u"キャ", u"キュ", u"キェ", u"キョ", u"シ", u"シャ", u"シュ",  // 80-89
    u"シェ", u"ショ", u"チ", u"チャ", u"チュ", u"チェ", u"チョ", u"ニャ", u"ニュ", u"ニェ",  // 90-99
    u"ニョ", u"ヒャ", u"ヒュ", u"ヒェ", u"ヒョ", u"ミャ", u"ミュ", u"ミェ", u"ミョ", u"リャ",  // 100-109
    u"リュ", u"リェ", u"リョ", u"キ゜ャ", u"キ゜ュ", u"キ゜ェ", u"キ゜ョ", u"ギャ", u"ギュ", u"ギェ",  // 110-119
    u"ギョ", u"ジ", u"ジャ", u"ジュ", u"ジェ", u"ジョ", u"デュ", u"ビャ", u"ビュ", u"ビェ",  // 120-129
    u"ビョ", u"ピャ", u"ピュ", u"ピェ", u"ピョ", u"テュ", u"ワ", u"ウィ", u"ウェ", u"ウォ",  // 130-139
    u"ツ", u"ツァ", u"ツィ", u"ツェ", u"ツォ", u"フ", u"ファ", u"フィ", u"フェ", u"フォ",  // 140-149
    u"ン", u"ッ", u"ー", u"_キ", u"_ク", u"_ス", u"_スィ", u"_ティ", u"_トゥ", u"_ヒ",  // 150-159
    u"_フ", u"_ピ", u"_プ", u"_シ", u"_シュ", u"_チ", u"_チュ", u"_ツ", u"_ツィ", u"_フィ",  // 160-169
};

constexpr bool HasText(uint8_t code, std::u16string_view text) {
  return text == kMoraTexts[code];
}
static_assert(HasText(kSlashCode, u"/") && HasText(kSilentCode, u"") &&
                  HasText(kCommaCode, u"、") && HasText(kPeriodCode, u"。") &&
                  HasText(kQuestionCode, u"？"),
              "the symbols' codes");
static_assert(HasText(kMoraA, u"ア") && HasText(kMoraI, u"イ") && HasText(kMoraU, u"ウ") &&
                  HasText(kMoraE, u"エ") && HasText(kMoraO, u"オ") &&
                  HasText(kMoraKa, u"カ") && HasText(kMoraNi, u"ニ") && HasText(kMoraRa, u"ラ") &&
                  HasText(kMoraRi, u"リ") && HasText(kMoraGa, u"ガ") && HasText(kMoraDe, u"デ") &&
                  HasText(kMoraYo, u"ヨ") && HasText(kMoraN, u"ン") &&
                  HasText(kMoraSmallTsu, u"ッ") && HasText(kLongVowelCode, u"ー"),
              "the named morae's codes");
static_assert(HasText(kFirstDevoicedCode, u"_キ") && HasText(kFirstDevoicedCode - 1, u"ー"),
              "the devoiced morae follow ー");

// The vowel of a kana, as a code of kMoraA to kMoraO, or 0.
uint8_t VowelOfKana(char16_t kana) {
  static constexpr std::u16string_view kRows[5] = {
      u"アカサタナハマヤラワガザダバパァャ", u"イキシチニヒミリギジビピィ",
      u"ウクスツヌフムユルグズブプゥュ", u"エケセテネヘメレゲゼデベペェ",
      u"オコソトノホモヨロゴゾドボポォョ"};
  for (uint8_t row = 0; row < 5; ++row)
    if (kRows[row].find(kana) != std::u16string_view::npos) return kMoraA + row;
  return 0;
}

// The devoiceable morae, in the order of their devoiced codes 153-169:
// キ ク ス スィ ティ トゥ ヒ フ ピ プ シ シュ チ チュ ツ ツィ フィ.
constexpr uint8_t kDevoiceableMorae[] = {16, 17,  21, 22, 28, 29, 36,  145, 75,
                                         76, 87,  89, 92, 94, 140, 142, 147};
constexpr int kDevoiceableCount = sizeof(kDevoiceableMorae);
static_assert(kFirstDevoicedCode + kDevoiceableCount - 1 == kLastMoraCode,
              "devoiced codes end at 169");

// kDevoiceableMorae turned around: the devoiced code of every byte, 0 for
// the bytes that have none. Devoicing asks this of nearly every mora.
constexpr std::array<uint8_t, 256> MakeDevoicedCodes() {
  std::array<uint8_t, 256> codes{};
  for (int i = 0; i < kDevoiceableCount; ++i)
    codes[kDevoiceableMorae[i]] = static_cast<uint8_t>(kFirstDevoicedCode + i);
  return codes;
}
constexpr std::array<uint8_t, 256> kDevoicedCodes = MakeDevoicedCodes();

}  // namespace

uint8_t DevoicedCode(uint8_t code) { return kDevoicedCodes[code]; }

uint8_t UndevoicedCode(uint8_t code) {
  const int index = code - kFirstDevoicedCode;
  if (index < 0 || index >= kDevoiceableCount) return code;
  return kDevoiceableMorae[index];
}

std::u16string_view MoraText(uint8_t code) {
  if (code >= kMoraCodeCount) return {};
  return kMoraTexts[code];
}

uint8_t MoraVowel(uint8_t code) {
  std::u16string_view text = MoraText(code);
  while (!text.empty() && text.back() == u'゜') text.remove_suffix(1);
  return text.empty() ? 0 : VowelOfKana(text.back());
}

}  // namespace yomiran
