#include "converter/written_forms/symbol_table.h"

namespace yomiran {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Characters that shape or steer the text without being read: zero-width
// spaces and joiners, direction marks, the byte-order mark, variation
// selectors, the skin tones and tags of emoji, the keycap and the other
// combining marks for symbols, and quotation marks, whose words read the
// same without them.
constexpr CodeRange kInvisible[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x180E, 0x180E},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x20D0, 0x20FF},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFF02, 0xFF02}, {0xFF07, 0xFF07},
    {0xFF40, 0xFF40}, {0x1F3FB, 0x1F3FF}, {0xE0000, 0xE0FFF},
};

// Pictures and ornaments: arrows, technical signs, box drawing, blocks,
// geometric shapes, miscellaneous symbols, dingbats, emoji, private-use
// characters, the marks people decorate text with (※, …, ～, ＊), and
// Hangul letters outside syllables.
// Named symbols and 〇 ○ (a zero in numbers, a blank in ○○さん) are taken
// out before this table is asked.
constexpr CodeRange kDecorative[] = {
    {0x2020, 0x2022}, {0x2025, 0x2026}, {0x203B, 0x203B}, {0x2190, 0x21FF},
    {0x2300, 0x23FF}, {0x2500, 0x25CA}, {0x25CC, 0x27BF}, {0x2900, 0x297F},
    {0x2B00, 0x2BFF}, {0x3013, 0x3013}, {0x301C, 0x301C}, {0x3030, 0x3030},
    {0x303D, 0x303D}, {0x3131, 0x318F}, {0x1100, 0x11FF},
    {0xE000, 0xF8FF},
    {0xFF03, 0xFF03}, {0xFF0A, 0xFF0A}, {0xFF1C, 0xFF1C}, {0xFF1E, 0xFF1E},
    {0xFF3C, 0xFF3C}, {0xFF3E, 0xFF3F}, {0xFF5C, 0xFF5C}, {0xFF5E, 0xFF5E},
    {0xFFFC, 0xFFFD}, {0x1F000, 0x1FAFF},
};

struct NamedSymbol {
  char32_t codePoint;
  std::u16string_view name;
};

// Symbols with a name a Japanese reader gives them.
// Signs of arithmetic between numbers are read by the number forms (たす,
// ひく); these are their names elsewhere.
constexpr NamedSymbol kNamedSymbols[] = {
    {0x00A2, u"セント"},
    {0x00A3, u"ポンド"},
    {0x00A5, u"円"},
    {0x00A9, u"コピーライト"},
    {0x00AE, u"レジスタードマーク"},
    {0x00B0, u"度"},
    {0x00B1, u"プラスマイナス"},
    {0x00D7, u"かける"},
    {0x00F7, u"わる"},
    {0x2030, u"パーミル"},
    {0x20AC, u"ユーロ"},
    {0x2103, u"度"},
    {0x2109, u"華氏"},
    {0x2113, u"リットル"},
    {0x2116, u"ナンバー"},
    {0x2122, u"トレードマーク"},
    {0x2211, u"シグマ"},
    {0x221A, u"ルート"},
    {0x221E, u"無限大"},
    {0x222B, u"インテグラル"},
    {0x2234, u"ゆえに"},
    {0x2235, u"なぜなら"},
    {0x2252, u"ニアリーイコール"},
    {0x2260, u"ノットイコール"},
    {0x2264, u"小なりイコール"},
    {0x2265, u"大なりイコール"},
    {0x2266, u"小なりイコール"},
    {0x2267, u"大なりイコール"},
    {0x2640, u"メス"},
    {0x2642, u"オス"},
    {0x3012, u"郵便"},
    {0x3231, u"株式会社"},
    {0x3232, u"有限会社"},
    {0x3233, u"社団法人"},
    {0x3236, u"財団法人"},
    {0x3239, u"代表"},
    {0x3297, u"祝"},
    {0x3299, u"秘"},
    {0x32A4, u"上"},
    {0x32A5, u"中"},
    {0x32A6, u"下"},
    {0x32A7, u"左"},
    {0x32A8, u"右"},
    {0x32FF, u"令和"},
    {0x3303, u"アール"},
    {0x330D, u"カロリー"},
    {0x3314, u"キロ"},
    {0x3318, u"グラム"},
    {0x3322, u"センチ"},
    {0x3323, u"セント"},
    {0x3326, u"ドル"},
    {0x3327, u"トン"},
    {0x332B, u"パーセント"},
    {0x3336, u"ヘクタール"},
    {0x333B, u"ページ"},
    {0x3349, u"ミリ"},
    {0x334D, u"メートル"},
    {0x3351, u"リットル"},
    {0x337B, u"平成"},
    {0x337C, u"昭和"},
    {0x337D, u"大正"},
    {0x337E, u"明治"},
    {0x337F, u"株式会社"},
    {0x3390, u"ヘルツ"},
    {0x3391, u"キロヘルツ"},
    {0x3392, u"メガヘルツ"},
    {0x3393, u"ギガヘルツ"},
    {0x3396, u"ミリリットル"},
    {0x3397, u"デシリットル"},
    {0x3398, u"キロリットル"},
    {0x339C, u"ミリメートル"},
    {0x339D, u"センチメートル"},
    {0x339E, u"キロメートル"},
    {0x33A1, u"平方メートル"},
    {0x33A5, u"立方メートル"},
    {0x338E, u"ミリグラム"},
    {0x338F, u"キログラム"},
    {0x33C4, u"シーシー"},
    {0x33CA, u"ヘクタール"},
    {0x33CC, u"ドル"},
    {0xFF04, u"ドル"},
    {0xFF05, u"パーセント"},
    {0xFF06, u"アンド"},
    {0xFF0B, u"プラス"},
    {0xFF1D, u"イコール"},
    {0xFF20, u"アット"},
    {0xFFE0, u"セント"},
    {0xFFE1, u"ポンド"},
    {0xFFE5, u"円"},
    {0x20A9, u"ウォン"},
    {0x20B9, u"ルピー"},
};

// The names of marks said when a text is nothing but marks: the marks of
// the keyboard, stars, notes, hearts, arrows, shapes, ticks and crosses.
constexpr NamedSymbol kNamesAlone[] = {
    {0x203B, u"こめじるし"},
    {0x2190, u"矢印"},
    {0x2191, u"矢印"},
    {0x2192, u"矢印"},
    {0x2193, u"矢印"},
    {0x25A0, u"四角"},
    {0x25A1, u"四角"},
    {0x25B2, u"三角"},
    {0x25B3, u"三角"},
    {0x25C6, u"ひし形"},
    {0x25C7, u"ひし形"},
    {0x25CE, u"二重丸"},
    {0x25CF, u"黒丸"},
    {0x25EF, u"丸"},
    {0x2605, u"星"},
    {0x2606, u"星"},
    {0x2661, u"ハート"},
    {0x2665, u"ハート"},
    {0x266A, u"音符"},
    {0x266B, u"音符"},
    {0x266C, u"音符"},
    {0x2713, u"チェック"},
    {0x2714, u"チェック"},
    {0x2715, u"バツ"},
    {0x2716, u"バツ"},
    {0x274C, u"バツ"},
    {0x2764, u"ハート"},
    {0x2B50, u"星"},
    {0x2B55, u"丸"},
    {0x301C, u"ナミセン"},
    {0xFF03, u"シャープ"},
    {0xFF0A, u"アスタリスク"},
    {0xFF0F, u"スラッシュ"},
    {0xFF1A, u"コロン"},
    {0xFF1B, u"セミコロン"},
    {0xFF1C, u"小なり"},
    {0xFF1E, u"大なり"},
    {0xFF3C, u"バックスラッシュ"},
    {0xFF3F, u"アンダーバー"},
    {0xFF5C, u"縦線"},
    {0xFF5E, u"ナミセン"},
    {0x1F3B5, u"音符"},
    {0x1F3B6, u"音符"},
};

template <size_t N>
bool InRanges(const CodeRange (&ranges)[N], char32_t c) {
  for (const CodeRange& range : ranges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

}  // namespace

std::u16string_view SymbolName(char32_t codePoint) {
  for (const NamedSymbol& symbol : kNamedSymbols) {
    if (symbol.codePoint == codePoint) return symbol.name;
  }
  return {};
}

std::u16string_view NameAlone(char32_t codePoint) {
  for (const NamedSymbol& symbol : kNamesAlone) {
    if (symbol.codePoint == codePoint) return symbol.name;
  }
  return {};
}

SymbolKind KindOfSymbol(char32_t c) {
  // Kana, kanji and the full-width letters and digits are the bulk of every
  // text: none of them is a symbol.
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
      (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
      (c >= 0xFF41 && c <= 0xFF5A) || c < 0x00A0) {
    return SymbolKind::kKeep;
  }
  if (!SymbolName(c).empty()) return SymbolKind::kNamed;
  if (InRanges(kInvisible, c)) return SymbolKind::kInvisible;
  if (InRanges(kDecorative, c)) return SymbolKind::kDecorative;
  return SymbolKind::kKeep;
}

}  // namespace yomiran
