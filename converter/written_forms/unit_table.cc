/*
 * Finds a unit, a number word or a currency sign in normalized text and gives back its reading
 * from fixed tables. FindUnit and FindNumberWord share the search in Longest, which tries the
 * entries with Matches and keeps the longest that ends at a word boundary; they differ in table,
 * in handling of case and in what may follow. An entry from FindUnit can go on to WordBeforeUnit,
 * for the word that belongs in front of the number. The tables are constants, so no call affects
 * another.
 */
#include "converter/written_forms/unit_table.h"

#include "converter/written_forms/written_chars.h"

namespace yomiran {
namespace {

// Units by their usual symbols. The readings are the full names, which
// the analysis reads as counters (メートル, グラム), but for cm, said and
// counted as センチ; a rate is read with 毎 (メートル毎秒), an area and a
// volume with 平方 and 立方.
constexpr WrittenReading kUnits[] = {
    // Length, area, volume.
    {u"km", u"キロメートル"}, {u"m", u"メートル"}, {u"cm", u"センチ"},
    {u"mm", u"ミリメートル"}, {u"\u03BCm", u"マイクロメートル"},
    {u"\u00B5m", u"マイクロメートル"}, {u"nm", u"ナノメートル"},
    {u"km2", u"平方キロメートル"}, {u"km\u00B2", u"平方キロメートル"},
    {u"m2", u"平方メートル"}, {u"m\u00B2", u"平方メートル"},
    {u"cm2", u"平方センチメートル"}, {u"cm\u00B2", u"平方センチメートル"},
    {u"m3", u"立方メートル"}, {u"m\u00B3", u"立方メートル"},
    {u"cm3", u"立方センチメートル"}, {u"cm\u00B3", u"立方センチメートル"},
    {u"ha", u"ヘクタール"}, {u"inch", u"インチ"}, {u"ft", u"フィート"},
    {u"yd", u"ヤード"}, {u"mile", u"マイル"},
    {u"L", u"リットル"}, {u"l", u"リットル"}, {u"kL", u"キロリットル"},
    {u"mL", u"ミリリットル"}, {u"ml", u"ミリリットル"}, {u"dL", u"デシリットル"},
    {u"dl", u"デシリットル"}, {u"cc", u"シーシー"}, {u"gal", u"ガロン"},
    // Weight.
    {u"kg", u"キログラム"}, {u"g", u"グラム"}, {u"mg", u"ミリグラム"},
    {u"t", u"トン"}, {u"lb", u"ポンド"}, {u"lbs", u"ポンド"}, {u"oz", u"オンス"},
    // Time and rates.
    {u"h", u"時間"}, {u"min", u"分"}, {u"sec", u"秒"}, {u"ms", u"ミリ秒"},
    {u"km/h", u"キロメートル毎時"}, {u"m/s", u"メートル毎秒"},
    {u"KB/s", u"キロバイト毎秒"}, {u"MB/s", u"メガバイト毎秒"},
    {u"GB/s", u"ギガバイト毎秒"}, {u"bps", u"ビーピーエス"},
    {u"kbps", u"キロビーピーエス"}, {u"Mbps", u"メガビーピーエス"},
    {u"Gbps", u"ギガビーピーエス"}, {u"fps", u"エフピーエス"},
    {u"rpm", u"アールピーエム"},
    // Electricity, energy, frequency.
    {u"Hz", u"ヘルツ"}, {u"kHz", u"キロヘルツ"}, {u"MHz", u"メガヘルツ"},
    {u"GHz", u"ギガヘルツ"}, {u"W", u"ワット"}, {u"kW", u"キロワット"},
    {u"MW", u"メガワット"}, {u"Wh", u"ワットアワー"}, {u"kWh", u"キロワットアワー"},
    {u"V", u"ボルト"}, {u"kV", u"キロボルト"}, {u"mA", u"ミリアンペア"},
    {u"mAh", u"ミリアンペアアワー"}, {u"kcal", u"キロカロリー"},
    {u"cal", u"カロリー"}, {u"kJ", u"キロジュール"}, {u"J", u"ジュール"},
    {u"dB", u"デシベル"},
    // Data and screens.
    {u"KB", u"キロバイト"}, {u"kB", u"キロバイト"}, {u"MB", u"メガバイト"},
    {u"GB", u"ギガバイト"}, {u"TB", u"テラバイト"}, {u"PB", u"ペタバイト"},
    {u"bit", u"ビット"}, {u"px", u"ピクセル"}, {u"pt", u"ポイント"},
    {u"dpi", u"ディーピーアイ"}, {u"ppm", u"ピーピーエム"},
    // Temperature and shares.
    {u"\u00B0C", u"度"}, {u"\u2103", u"度"}, {u"\u00B0", u"度"},
    {u"\u00B0F", u"度"}, {u"\u2109", u"度"},
    {u"%", u"パーセント"}, {u"\u2030", u"パーミル"},
    // Currencies by their codes.
    {u"USD", u"ドル"}, {u"JPY", u"円"}, {u"EUR", u"ユーロ"}, {u"GBP", u"ポンド"},
    {u"yen", u"円"},
};

// Units whose reading also puts a word before the number: 100°F is
// 華氏100度, as Fahrenheit is said in Japanese.
constexpr WrittenReading kWordsBeforeUnits[] = {
    {u"\u00B0F", u"華氏"},
    {u"\u2109", u"華氏"},
};

// Numbers and letters read as one word.
constexpr WrittenReading kNumberWords[] = {
    {u"1st", u"ファースト"}, {u"2nd", u"セカンド"},  {u"3rd", u"サード"},
    {u"4th", u"フォース"},   {u"5th", u"フィフス"},  {u"6th", u"シックス"},
    {u"7th", u"セブンス"},   {u"8th", u"エイス"},    {u"9th", u"ナインス"},
    {u"10th", u"テンス"},    {u"2D", u"ツーディー"}, {u"3D", u"スリーディー"},
    {u"3G", u"スリージー"},  {u"4G", u"フォージー"}, {u"5G", u"ファイブジー"},
    {u"4K", u"ヨンケー"},    {u"8K", u"ハチケー"},
};

// The sign is one UTF-16 code unit, compared as it stands in the text, so a dollar sign is found
// only in its widened form ＄.
struct Currency {
  char16_t sign;
  std::u16string_view name;
};
constexpr Currency kCurrencies[] = {
    {u'\uFF04', u"ドル"},   // ＄
    {u'\uFFE5', u"円"},     // ￥
    {u'\u00A5', u"円"},     // ¥
    {u'\uFF3C', u"円"},     // ＼, the yen sign of Japanese keyboards
    {u'\u20AC', u"ユーロ"}, // €
    {u'\u00A3', u"ポンド"}, // £
    {u'\uFFE1', u"ポンド"}, // ￡
    {u'\u20A9', u"ウォン"}, // ₩
    {u'\u20B9', u"ルピー"}, // ₹
    {u'\u20BD', u"ルーブル"},
};


// The length of the run of letters at i.
size_t LetterRun(std::u16string_view text, size_t i) {
  size_t end = i;
  while (end < text.size() && IsLatinLetter(text[end])) ++end;
  return end - i;
}

bool Matches(std::u16string_view text, size_t i, std::u16string_view written, bool anyCase) {
  // i must not lie past the end of text, or the unsigned subtraction would wrap and let the loop
  // read beyond it; both Find functions turn such an i away first.
  if (text.size() - i < written.size()) return false;
  for (size_t k = 0; k < written.size(); ++k) {
    // Only the table side is widened: the m of an entry becomes ｍ, while ² or ℃ stays as it is.
    const char16_t want = TextForm(written[k]);
    const char16_t have = text[i + k];
    if (have != want && !(anyCase && UpperLetter(have) == UpperLetter(want))) return false;
  }
  return true;
}

// The table is taken by reference so that its size is deduced. The result points into that
// constant table, and *length is written only on a match.
template <size_t N>
const WrittenReading* Longest(const WrittenReading (&table)[N], std::u16string_view text,
                              size_t i, bool anyCase, bool (*endsWord)(char16_t),
                              size_t* length) {
  const WrittenReading* best = nullptr;
  for (const WrittenReading& entry : table) {
    // For ｋｍ／ｈ, km is taken first, since ／ is no letter, and then gives way to km/h with its 4
    // units. Of two matching entries of equal length the earlier stays.
    if (best != nullptr && entry.written.size() <= best->written.size()) continue;
    if (!Matches(text, i, entry.written, anyCase)) continue;
    const size_t end = i + entry.written.size();
    // In ５ｍｍ the entry m matches too, but the second ｍ after it rules it out and leaves mm. The
    // end of the text also ends a word.
    if (end < text.size() && !endsWord(text[end])) continue;
    best = &entry;
  }
  if (best != nullptr) *length = best->written.size();
  return best;
}

bool NotLetter(char16_t c) { return !IsLatinLetter(c); }
// The digit test keeps ３Ｄ２ from being read as 3D with a loose 2; after a unit, where NotLetter is
// used, a digit may follow.
bool NotLetterOrDigit(char16_t c) { return !IsLatinLetter(c) && !IsDigit(c); }

}  // namespace

const WrittenReading* FindUnit(std::u16string_view text, size_t i, size_t* length) {
  if (i >= text.size()) return nullptr;
  const WrittenReading* unit = Longest(kUnits, text, i, false, NotLetter, length);
  // The exact pass finds nothing for ＫＣＡＬ, and its run of 4 letters opens the second pass, which
  // takes kcal. ＫＭ has a run of only 2 and gives null.
  if (unit == nullptr && LetterRun(text, i) >= 3)
    unit = Longest(kUnits, text, i, true, NotLetter, length);
  return unit;
}

std::u16string_view WordBeforeUnit(const WrittenReading& unit) {
  for (const WrittenReading& entry : kWordsBeforeUnits) {
    // Compared by written form and not by address, so unit may be a copy of a table entry: °F
    // gives 華氏, °C gives an empty view.
    if (entry.written == unit.written) return entry.spoken;
  }
  return {};
}

const WrittenReading* FindNumberWord(std::u16string_view text, size_t i, size_t* length) {
  if (i >= text.size()) return nullptr;
  // Case is ignored at once, with no minimum run of letters, so ３ｄ and ３Ｄ both give スリーディー.
  return Longest(kNumberWords, text, i, true, NotLetterOrDigit, length);
}

std::u16string_view CurrencyName(char16_t sign) {
  for (const Currency& currency : kCurrencies) {
    if (currency.sign == sign) return currency.name;
  }
  return {};
}

}  // namespace yomiran
