#include "notation/openjtalk_label_codes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

std::string_view CodeOf(const NameCode* begin, const NameCode* end, std::string_view name) {
  const NameCode* found =
      std::find_if(begin, end, [name](const NameCode& row) { return row.name == name; });
  return found == end ? std::string_view("xx") : found->code;
}

// The morae by consonant: each row's kana for the vowels a, i, u, e, o
// ("" where the row has none). A kana may stand in several rows' places
// only once; the small vowels and ャュョヮ are morae of their own too.
struct MoraRow {
  std::string_view consonant;
  std::array<std::string_view, 5> kana;
};

constexpr MoraRow kMoraRows[] = {
    {"", {"ア", "イ", "ウ", "エ", "オ"}},
    {"", {"ァ", "ィ", "ゥ", "ェ", "ォ"}},
    {"", {"", "ヰ", "", "ヱ", "ヲ"}},
    {"k", {"カ", "キ", "ク", "ケ", "コ"}},
    {"k", {"", "", "", "ヶ", ""}},
    {"ky", {"キャ", "", "キュ", "キェ", "キョ"}},
    {"kw", {"クヮ", "", "", "", ""}},
    {"g", {"ガ", "ギ", "グ", "ゲ", "ゴ"}},
    {"gy", {"ギャ", "", "ギュ", "ギェ", "ギョ"}},
    {"gw", {"グヮ", "", "", "", ""}},
    {"s", {"サ", "スィ", "ス", "セ", "ソ"}},
    {"sh", {"シャ", "シ", "シュ", "シェ", "ショ"}},
    {"z", {"ザ", "ズィ", "ズ", "ゼ", "ゾ"}},
    {"z", {"", "", "ヅ", "", ""}},
    {"j", {"ジャ", "ジ", "ジュ", "ジェ", "ジョ"}},
    {"j", {"", "ヂ", "", "", ""}},
    {"t", {"タ", "ティ", "トゥ", "テ", "ト"}},
    {"ty", {"テャ", "", "テュ", "", "テョ"}},
    {"ch", {"チャ", "チ", "チュ", "チェ", "チョ"}},
    {"ts", {"ツァ", "ツィ", "ツ", "ツェ", "ツォ"}},
    {"d", {"ダ", "ディ", "ドゥ", "デ", "ド"}},
    {"dy", {"デャ", "", "デュ", "", "デョ"}},
    {"n", {"ナ", "ニ", "ヌ", "ネ", "ノ"}},
    {"ny", {"ニャ", "", "ニュ", "ニェ", "ニョ"}},
    {"h", {"ハ", "ヒ", "", "ヘ", "ホ"}},
    {"hy", {"ヒャ", "", "ヒュ", "ヒェ", "ヒョ"}},
    {"f", {"ファ", "フィ", "フ", "フェ", "フォ"}},
    {"b", {"バ", "ビ", "ブ", "ベ", "ボ"}},
    {"by", {"ビャ", "", "ビュ", "ビェ", "ビョ"}},
    {"by", {"ヴャ", "", "ヴュ", "", "ヴョ"}},
    {"v", {"ヴァ", "ヴィ", "ヴ", "ヴェ", "ヴォ"}},
    {"p", {"パ", "ピ", "プ", "ペ", "ポ"}},
    {"py", {"ピャ", "", "ピュ", "ピェ", "ピョ"}},
    {"m", {"マ", "ミ", "ム", "メ", "モ"}},
    {"my", {"ミャ", "", "ミュ", "ミェ", "ミョ"}},
    {"y", {"ヤ", "", "ユ", "イェ", "ヨ"}},
    {"y", {"ャ", "", "ュ", "", "ョ"}},
    {"r", {"ラ", "リ", "ル", "レ", "ロ"}},
    {"ry", {"リャ", "", "リュ", "リェ", "リョ"}},
    {"w", {"ワ", "ウィ", "", "ウェ", "ウォ"}},
    {"w", {"ヮ", "", "", "", ""}},
};

constexpr std::string_view kVowels[] = {"a", "i", "u", "e", "o"};

struct KanaMora {
  std::string_view kana;
  PronMora mora;
};

// Every mora of the rows with its phonemes, sorted by kana.
const std::vector<KanaMora>& KanaMorae() {
  static const std::vector<KanaMora> morae = [] {
    std::vector<KanaMora> all;
    for (const MoraRow& row : kMoraRows) {
      for (size_t v = 0; v < row.kana.size(); ++v) {
        if (row.kana[v].empty()) continue;
        PronMora mora{row.kana[v].size(), row.consonant, kVowels[v]};
        if (row.consonant.empty()) mora = PronMora{row.kana[v].size(), kVowels[v], {}};
        all.push_back({row.kana[v], mora});
      }
    }
    all.push_back({"ン", PronMora{std::string_view("ン").size(), "N", {}}});
    all.push_back({"ッ", PronMora{std::string_view("ッ").size(), "cl", {}}});
    std::sort(all.begin(), all.end(),
              [](const KanaMora& a, const KanaMora& b) { return a.kana < b.kana; });
    return all;
  }();
  return morae;
}

const KanaMora* FindKana(std::string_view kana) {
  const std::vector<KanaMora>& morae = KanaMorae();
  const auto found = std::lower_bound(
      morae.begin(), morae.end(), kana,
      [](const KanaMora& entry, std::string_view key) { return entry.kana < key; });
  return found != morae.end() && found->kana == kana ? &*found : nullptr;
}

// The UTF-8 length of the character at the start of text (1 for a byte
// that starts none).
size_t CharacterLength(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size());
}

}  // namespace

std::string_view OpenJTalkPosCode(std::string_view pos, std::string_view group1,
                                  std::string_view group2, std::string_view group3) {
  for (const PosRow& row : kPosRows) {
    if (row.pos == pos && row.group1 == group1 && row.group2 == group2 && row.group3 == group3)
      return row.code;
  }
  return "xx";
}

std::string_view OpenJTalkCtypeCode(std::string_view ctype) {
  return CodeOf(std::begin(kCtypes), std::end(kCtypes), ctype);
}

std::string_view OpenJTalkCformCode(std::string_view cform) {
  return CodeOf(std::begin(kCforms), std::end(kCforms), cform);
}

PronMora MatchPronMora(std::string_view pron) {
  if (pron.empty()) return {};
  const size_t first = CharacterLength(pron);
  if (first < pron.size()) {
    const size_t second = CharacterLength(pron.substr(first));
    if (const KanaMora* pair = FindKana(pron.substr(0, first + second))) return pair->mora;
  }
  if (const KanaMora* single = FindKana(pron.substr(0, first))) return single->mora;
  return {};
}

}  // namespace yomiran
