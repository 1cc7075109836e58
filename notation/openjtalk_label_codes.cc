#include "notation/openjtalk_label_codes.h"

#include <array>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "notation/mora_code_table.h"
#include "notation/mora_spelling.h"
#include "notation/phoneme_table.h"

namespace yomiran {
namespace {

struct PosRow {
  std::string_view pos, group1, group2, group3, code;
};

// The parts of speech with a code of their own; every other one is "xx".
// The codes, by group: 01 adjective, 02 common noun, 03 verbal noun, 04
// pronoun, 05 numeral, 06 adverb, 07 adnominal, 08 conjunction, 09
// interjection (the filler too), 10 auxiliary verb, 11-14 and 23-24 the
// particles, 15 suffix, 16 prefix, 17 dependent verb, 18 proper noun, 19
// adjectival noun, 20 verb, 22 dependent noun.
constexpr PosRow kPosRows[] = {
    {"フィラー", "*", "*", "*", "09"},
    {"感動詞", "*", "*", "*", "09"},
    {"形容詞", "自立", "*", "*", "01"},
    {"形容詞", "接尾", "*", "*", "15"},
    {"形容詞", "非自立", "*", "*", "01"},
    {"助詞", "格助詞", "一般", "*", "13"},
    {"助詞", "格助詞", "引用", "*", "13"},
    {"助詞", "格助詞", "連語", "*", "13"},
    {"助詞", "係助詞", "*", "*", "24"},
    {"助詞", "終助詞", "*", "*", "14"},
    {"助詞", "接続助詞", "*", "*", "12"},
    {"助詞", "副助詞", "*", "*", "11"},
    {"助詞", "特殊", "*", "*", "23"},
    {"助詞", "副詞化", "*", "*", "23"},
    {"助詞", "副助詞／並立助詞／終助詞", "*", "*", "23"},
    {"助詞", "並立助詞", "*", "*", "23"},
    {"助詞", "連体化", "*", "*", "23"},
    {"助動詞", "*", "*", "*", "10"},
    {"接続詞", "*", "*", "*", "08"},
    {"接頭詞", "形容詞接続", "*", "*", "16"},
    {"接頭詞", "数接続", "*", "*", "16"},
    {"接頭詞", "動詞接続", "*", "*", "16"},
    {"接頭詞", "名詞接続", "*", "*", "16"},
    {"動詞", "自立", "*", "*", "20"},
    {"動詞", "接尾", "*", "*", "15"},
    {"動詞", "非自立", "*", "*", "17"},
    {"副詞", "*", "*", "*", "06"},
    {"副詞", "一般", "*", "*", "06"},
    {"副詞", "助詞類接続", "*", "*", "06"},
    {"名詞", "サ変接続", "*", "*", "03"},
    {"名詞", "ナイ形容詞語幹", "*", "*", "02"},
    {"名詞", "一般", "*", "*", "02"},
    {"名詞", "引用文字列", "*", "*", "02"},
    {"名詞", "形容動詞語幹", "*", "*", "19"},
    {"名詞", "固有名詞", "一般", "*", "18"},
    {"名詞", "固有名詞", "人名", "一般", "18"},
    {"名詞", "固有名詞", "人名", "姓", "18"},
    {"名詞", "固有名詞", "人名", "名", "18"},
    {"名詞", "固有名詞", "組織", "*", "18"},
    {"名詞", "固有名詞", "地域", "一般", "18"},
    {"名詞", "固有名詞", "地域", "国", "18"},
    {"名詞", "数", "*", "*", "05"},
    {"名詞", "接続詞的", "*", "*", "02"},
    {"名詞", "接尾", "サ変接続", "*", "15"},
    {"名詞", "接尾", "一般", "*", "15"},
    {"名詞", "接尾", "形容動詞語幹", "*", "15"},
    {"名詞", "接尾", "助数詞", "*", "15"},
    {"名詞", "接尾", "助動詞語幹", "*", "15"},
    {"名詞", "接尾", "人名", "*", "15"},
    {"名詞", "接尾", "地域", "*", "15"},
    {"名詞", "接尾", "特殊", "*", "15"},
    {"名詞", "接尾", "副詞可能", "*", "15"},
    {"名詞", "代名詞", "一般", "*", "04"},
    {"名詞", "代名詞", "縮約", "*", "04"},
    {"名詞", "動詞非自立的", "*", "*", "02"},
    {"名詞", "特殊", "助動詞語幹", "*", "02"},
    {"名詞", "非自立", "一般", "*", "22"},
    {"名詞", "非自立", "形容動詞語幹", "*", "22"},
    {"名詞", "非自立", "助動詞語幹", "*", "22"},
    {"名詞", "非自立", "副詞可能", "*", "22"},
    {"名詞", "非自立", "*", "*", "22"},
    {"名詞", "副詞可能", "*", "*", "02"},
    {"連体詞", "*", "*", "*", "07"},
};

struct NameCode {
  std::string_view name, code;
};

// Conjugation types: 1 godan, 3 ichidan, 4 sa-row irregular, 5 ka-row
// irregular, 7 adjectives and the auxiliaries' own types, 6 the classical
// and invariable rest.
constexpr NameCode kCtypes[] = {
    {"カ変・クル", "5"},       {"カ変・来ル", "5"},       {"サ変・−スル", "4"},
    {"サ変・−ズル", "4"},      {"サ変・スル", "4"},       {"ラ変", "6"},
    {"一段", "3"},             {"一段・クレル", "3"},     {"一段・得ル", "3"},
    {"下二・カ行", "6"},       {"下二・ガ行", "6"},       {"下二・タ行", "6"},
    {"下二・ダ行", "6"},       {"下二・ハ行", "6"},       {"下二・マ行", "6"},
    {"下二・得", "6"},         {"形容詞・アウオ段", "7"}, {"形容詞・イイ", "7"},
    {"形容詞・イ段", "7"},     {"五段・カ行イ音便", "1"}, {"五段・カ行促音便", "1"},
    {"五段・カ行促音便ユク", "1"}, {"五段・ガ行", "1"},   {"五段・サ行", "1"},
    {"五段・タ行", "1"},       {"五段・ナ行", "1"},       {"五段・バ行", "1"},
    {"五段・マ行", "1"},       {"五段・ラ行", "1"},       {"五段・ラ行アル", "1"},
    {"五段・ラ行特殊", "1"},   {"五段・ワ行ウ音便", "1"}, {"五段・ワ行促音便", "1"},
    {"四段・サ行", "6"},       {"四段・タ行", "6"},       {"四段・ハ行", "6"},
    {"四段・バ行", "6"},       {"上二・ダ行", "6"},       {"上二・ハ行", "6"},
    {"特殊・ジャ", "7"},       {"特殊・タ", "7"},         {"特殊・タイ", "7"},
    {"特殊・ダ", "7"},         {"特殊・デス", "7"},       {"特殊・ナイ", "7"},
    {"特殊・ヌ", "7"},         {"特殊・マス", "7"},       {"特殊・ヤ", "7"},
    {"不変化型", "6"},         {"文語・キ", "6"},         {"文語・ケリ", "6"},
    {"文語・ゴトシ", "6"},     {"文語・ナリ", "6"},       {"文語・ベシ", "6"},
    {"文語・マジ", "6"},       {"文語・リ", "6"},         {"文語・ル", "6"},
};

// Conjugation forms: 0 irrealis, 1 continuative, 2 conclusive, 3
// attributive, 4 hypothetical, 5 imperative, 6 the ガル stem.
constexpr NameCode kCforms[] = {
    {"ガル接続", "6"},   {"音便基本形", "2"},     {"仮定形", "4"},         {"仮定縮約１", "4"},
    {"仮定縮約２", "4"}, {"基本形", "2"},         {"基本形-促音便", "2"},  {"現代基本形", "2"},
    {"体言接続", "3"},   {"体言接続特殊", "3"},   {"体言接続特殊２", "3"}, {"文語基本形", "2"},
    {"未然ウ接続", "0"}, {"未然ヌ接続", "0"},     {"未然レル接続", "0"},   {"未然形", "0"},
    {"未然特殊", "0"},   {"命令ｅ", "5"},         {"命令ｉ", "5"},         {"命令ｒｏ", "5"},
    {"命令ｙｏ", "5"},   {"連用ゴザイ接続", "1"}, {"連用タ接続", "1"},     {"連用テ接続", "1"},
    {"連用デ接続", "1"}, {"連用ニ接続", "1"},     {"連用形", "1"},
};

// A table of names and codes looked up by name.
template <size_t N>
std::string_view CodeOf(const NameCode (&rows)[N], std::string_view name) {
  static const std::unordered_map<std::string_view, std::string_view> codes = [&rows] {
    std::unordered_map<std::string_view, std::string_view> map;
    for (const NameCode& row : rows) map.emplace(row.name, row.code);
    return map;
  }();
  // Most words do not conjugate: their "*" is answered without hashing.
  if (name == "*") return "xx";
  const auto found = codes.find(name);
  return found == codes.end() ? std::string_view("xx") : found->second;
}

// The kana of OpenJTalk's katakana that the notation has no mora of (the
// notation respells them, notation/kana_respellings.cc), by consonant: each
// row's kana for the vowels a, i, u, e, o ("" where the row has none). The
// morae of the notation come from its own tables (mora_code_table.h,
// phoneme_table.h).
struct MoraRow {
  std::string_view consonant;
  std::array<std::string_view, 5> kana;
};

constexpr MoraRow kOtherMoraRows[] = {
    {"", {"ァ", "ィ", "ゥ", "ェ", "ォ"}},
    {"", {"", "ヰ", "", "ヱ", "ヲ"}},
    {"k", {"", "", "", "ヶ", ""}},
    {"kw", {"クヮ", "", "", "", ""}},
    {"gw", {"グヮ", "", "", "", ""}},
    {"z", {"", "", "ヅ", "", ""}},
    {"j", {"", "ヂ", "", "", ""}},
    {"ty", {"テャ", "", "", "", "テョ"}},
    {"dy", {"デャ", "", "", "", "デョ"}},
    {"by", {"ヴャ", "", "ヴュ", "", "ヴョ"}},
    {"v", {"ヴァ", "ヴィ", "ヴ", "ヴェ", "ヴォ"}},
    {"y", {"ャ", "", "ュ", "", "ョ"}},
    {"w", {"ヮ", "", "", "", ""}},
};

constexpr std::string_view kVowels[] = {"a", "i", "u", "e", "o"};

// The katakana block U+30A0-U+30FF, whose characters are three bytes in
// UTF-8: E3 82 A0-BF, E3 83 80-BF.
constexpr char32_t kKatakanaFirst = 0x30A0;
constexpr size_t kKatakanaCount = 0x60;
constexpr std::u32string_view kSmallKana = U"ァィゥェォャュョヮ";
constexpr std::string_view kSemiVoicedMark = "\xE3\x82\x9C";  // ゜ U+309C

// The index of the katakana at the start of text in the block, or -1.
int KatakanaIndex(std::string_view text) {
  if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xE3) return -1;
  const unsigned second = static_cast<unsigned char>(text[1]);
  const unsigned third = static_cast<unsigned char>(text[2]);
  if ((second != 0x82 && second != 0x83) || (third & 0xC0) != 0x80) return -1;
  const char32_t c = ((second & 0x3F) << 6 | (third & 0x3F)) + 0x3000;
  return c >= kKatakanaFirst ? static_cast<int>(c - kKatakanaFirst) : -1;
}

// The place of a small kana in kSmallKana, or npos.
size_t SmallKanaIndex(int katakana) {
  return katakana < 0 ? std::u32string_view::npos
                      : kSmallKana.find(static_cast<char32_t>(kKatakanaFirst + katakana));
}

// Every mora of the rows by its kana: one alone, or a kana and a small one.
struct KanaMorae {
  std::array<PronMora, kKatakanaCount> single{};
  std::array<std::array<PronMora, kSmallKana.size()>, kKatakanaCount> pair{};

  KanaMorae() {
    // A kana alone or with a small one; another spelling (the nasal g-row,
    // カ゜, which MatchPronMora reads from its k-row kana) is left out.
    auto add = [this](std::string_view kana, PronMora mora) {
      mora.length = kana.size();
      const size_t first = static_cast<size_t>(KatakanaIndex(kana));
      if (kana.size() == 3) {
        single[first] = mora;
        return;
      }
      const size_t small = SmallKanaIndex(KatakanaIndex(kana.substr(3)));
      if (kana.size() == 6 && small != std::u32string_view::npos) pair[first][small] = mora;
    };
    for (int code = kFirstMoraCode; code < kFirstDevoicedCode; ++code) {
      const MoraPhonemes& phonemes = PhonemesOfMora(static_cast<uint8_t>(code), false);
      if (phonemes.last.empty()) continue;  // ー, no mora of its own
      add(MoraSpellingUtf8(static_cast<uint8_t>(code), false),
          phonemes.consonant.empty() ? PronMora{0, phonemes.last, {}}
                                     : PronMora{0, phonemes.consonant, phonemes.last});
    }
    for (const MoraRow& row : kOtherMoraRows) {
      for (size_t v = 0; v < row.kana.size(); ++v) {
        if (row.kana[v].empty()) continue;
        add(row.kana[v], row.consonant.empty() ? PronMora{0, kVowels[v], {}}
                                               : PronMora{0, row.consonant, kVowels[v]});
      }
    }
  }
};

const KanaMorae& Morae() {
  static const KanaMorae morae;
  return morae;
}

}  // namespace

std::string_view OpenJTalkPosCode(std::string_view pos, std::string_view group1,
                                  std::string_view group2, std::string_view group3) {
  // The rows of each part of speech, which stand together in the table.
  static const std::unordered_map<std::string_view, std::pair<size_t, size_t>> ranges = [] {
    std::unordered_map<std::string_view, std::pair<size_t, size_t>> map;
    for (size_t i = 0; i < std::size(kPosRows); ++i) {
      auto [range, added] = map.emplace(kPosRows[i].pos, std::make_pair(i, i + 1));
      if (!added) range->second.second = i + 1;
    }
    return map;
  }();
  const auto found = ranges.find(pos);
  if (found == ranges.end()) return "xx";
  for (size_t i = found->second.first; i < found->second.second; ++i) {
    const PosRow& row = kPosRows[i];
    if (row.group1 == group1 && row.group2 == group2 && row.group3 == group3) return row.code;
  }
  return "xx";
}

std::string_view OpenJTalkCtypeCode(std::string_view ctype) {
  return CodeOf(kCtypes, ctype);
}

std::string_view OpenJTalkCformCode(std::string_view cform) {
  return CodeOf(kCforms, cform);
}

PronMora MatchPronMora(std::string_view pron) {
  const int first = KatakanaIndex(pron);
  if (first < 0) return {};
  const KanaMorae& morae = Morae();
  // The nasal g-row of a user dictionary's reading: a k-row kana, then ゜,
  // then perhaps a small kana (カ゜, キ゜ャ).
  const bool marked = pron.compare(3, kSemiVoicedMark.size(), kSemiVoicedMark) == 0;
  const size_t small =
      SmallKanaIndex(KatakanaIndex(pron.substr(marked ? 3 + kSemiVoicedMark.size() : 3)));
  PronMora mora = morae.single[static_cast<size_t>(first)];
  if (small != std::u32string_view::npos) {
    const PronMora& pair = morae.pair[static_cast<size_t>(first)][small];
    if (pair.length != 0) mora = pair;
  }
  if (!marked) return mora;
  // OpenJTalk's phonemes have no nasal g: it is g and gy, as in the
  // phonemes form. ゜ after another kana is left unread.
  if (mora.first != "k" && mora.first != "ky") return morae.single[static_cast<size_t>(first)];
  mora.first = mora.first == "k" ? "g" : "gy";
  mora.length += kSemiVoicedMark.size();
  return mora;
}

}  // namespace yomiran
