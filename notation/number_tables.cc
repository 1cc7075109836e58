#include "notation/number_tables.h"

namespace yomiran {

// The nuclei follow the usual Tokyo accent of the numerals: a digit on its
// own nucleus, a ten on ジュ, a hundred on ヒャ (百 alone on ク), a thousand
// on セ.
const std::array<AccentedKana, 10> kOnesReadings = {{
    {u"", 0}, {u"イチ", 2}, {u"ニ", 1}, {u"サン", 1}, {u"ヨン", 1},
    {u"ゴ", 1}, {u"ロク", 2}, {u"ナナ", 2}, {u"ハチ", 2}, {u"キュー", 1},
}};

// Each row from 1 up ends in ジュー, the tail that the tens rule of kGeminations replaces (ニジュー to
// ニジュッ). Nuclei count morae, not characters: ニジュー is ニ, ジュ, ー, so 2 is ジュ, although that mora
// takes two kana.
const std::array<AccentedKana, 10> kTensReadings = {{
    {u"", 0}, {u"ジュー", 1}, {u"ニジュー", 2}, {u"サンジュー", 3},
    {u"ヨンジュー", 3}, {u"ゴジュー", 2}, {u"ロクジュー", 3},
    {u"ナナジュー", 3}, {u"ハチジュー", 3}, {u"キュージュー", 3},
}};

// Each row from 1 up must keep its final ク: the hundreds rule of kGeminations turns that one kana
// into ッ, as in ヒャク to ヒャッ.
const std::array<AccentedKana, 10> kHundredsReadings = {{
    {u"", 0}, {u"ヒャク", 2}, {u"ニヒャク", 2}, {u"サンビャク", 3},
    {u"ヨンヒャク", 3}, {u"ゴヒャク", 2}, {u"ロッピャク", 3},
    {u"ナナヒャク", 3}, {u"ハッピャク", 3}, {u"キューヒャク", 3},
}};

const std::array<AccentedKana, 10> kThousandsReadings = {{
    {u"", 0}, {u"セン", 1}, {u"ニセン", 2}, {u"サンゼン", 3},
    {u"ヨンセン", 3}, {u"ゴセン", 2}, {u"ロクセン", 3},
    {u"ナナセン", 3}, {u"ハッセン", 3}, {u"キューセン", 3},
}};

// The nucleus is counted inside the unit, so the morae before it have to be added: ニジュー has 3,
// which puts the nucleus of ニジューオク on mora 4.
const std::array<AccentedKana, 4> kGroupUnitReadings = {{
    {u"", 0}, {u"マン", 1}, {u"オク", 1}, {u"チョー", 1},
}};

const AccentedKana kZeroReading = {u"ゼロ", 1};
const AccentedKana kZeroBeforePoint = {u"レー", 1};
const AccentedKana kPointReading = {u"テン", 1};

const std::array<AccentedKana, 10> kSpelledDigits = {{
    {u"ゼロ", 1}, {u"イチ", 2}, {u"ニー", 1}, {u"サン", 1}, {u"ヨン", 1},
    {u"ゴー", 1}, {u"ロク", 2}, {u"ナナ", 2}, {u"ハチ", 2}, {u"キュー", 1},
}};

// Differs from kSpelledDigits in 2 and 5, which stay short here: the digits 25 are ニゴ after a
// point and ニーゴー in a digit string.
const std::array<AccentedKana, 10> kDecimalDigits = {{
    {u"ゼロ", 1}, {u"イチ", 2}, {u"ニ", 1}, {u"サン", 1}, {u"ヨン", 1},
    {u"ゴ", 1}, {u"ロク", 2}, {u"ナナ", 2}, {u"ハチ", 2}, {u"キュー", 1},
}};

// The voiced and half-voiced forms replace the counter's first kana: ホン gives サンボン with ボ and イッポン
// with ポ. A 0 means there is no such form and is no kana to write. Kana with other onsets, such as
// マ, have no row.
const std::array<OnsetKana, 25> kOnsetKana = {{
    {u'カ', kOnsetK, u'ガ', 0}, {u'キ', kOnsetK, u'ギ', 0},
    {u'ク', kOnsetK, u'グ', 0}, {u'ケ', kOnsetK, u'ゲ', 0},
    {u'コ', kOnsetK, u'ゴ', 0},
    {u'サ', kOnsetS, u'ザ', 0}, {u'シ', kOnsetS, u'ジ', 0},
    {u'ス', kOnsetS, u'ズ', 0}, {u'セ', kOnsetS, u'ゼ', 0},
    {u'ソ', kOnsetS, u'ゾ', 0},
    {u'タ', kOnsetT, u'ダ', 0}, {u'チ', kOnsetT, u'ヂ', 0},
    {u'ツ', kOnsetT, u'ヅ', 0}, {u'テ', kOnsetT, u'デ', 0},
    {u'ト', kOnsetT, u'ド', 0},
    {u'ハ', kOnsetH, u'バ', u'パ'}, {u'ヒ', kOnsetH, u'ビ', u'ピ'},
    {u'フ', kOnsetH, u'ブ', u'プ'}, {u'ヘ', kOnsetH, u'ベ', u'ペ'},
    {u'ホ', kOnsetH, u'ボ', u'ポ'},
    {u'パ', kOnsetP, 0, 0}, {u'ピ', kOnsetP, 0, 0}, {u'プ', kOnsetP, 0, 0},
    {u'ペ', kOnsetP, 0, 0}, {u'ポ', kOnsetP, 0, 0},
}};

namespace {
constexpr uint8_t kVoiceless = kOnsetK | kOnsetS | kOnsetT | kOnsetH | kOnsetP;
// The bits 1, 8 and 16 make 25, without those of S and T: カ gives 1 & 25 = 1, so ロク becomes ロッ,
// and サ gives 2 & 25 = 0, so ロク stays.
constexpr uint8_t kBackAndLabial = kOnsetK | kOnsetH | kOnsetP;
}  // namespace

// 一 and 八 and every ten geminate before any voiceless onset (イッサツ,
// ハッテン, ジュッセンチ); 六 and the hundreds only before K, H and P
// (ロッカイ, ロクサツ, ヒャッキロ, ヒャクテン). A thousand and 万 never do.
const std::array<GeminationRule, 5> kGeminations = {{
    {NumeralPart::kOnes, 1, kVoiceless, u"イチ", u"イッ"},
    {NumeralPart::kOnes, 6, kBackAndLabial, u"ロク", u"ロッ"},
    {NumeralPart::kOnes, 8, kVoiceless, u"ハチ", u"ハッ"},
    {NumeralPart::kTens, 0, kVoiceless, u"ジュー", u"ジュッ"},
    {NumeralPart::kHundreds, 0, kBackAndLabial, u"ク", u"ッ"},
}};

const std::array<CounterClass, 58> kCounterClasses = {{
    // The counter's own nucleus.
    {u"ページ", CounterAccent::kOwn, AfterNasal::kKeep, Gemination::kTensOnly},
    {u"ポンド", CounterAccent::kOwn, AfterNasal::kKeep, Gemination::kTensOnly},  // The numeral's accent.
    {u"ホン", CounterAccent::kNumeral, AfterNasal::kVoice},  // 本
    // 敗 is half-voiced after ン (サンパイ), 杯 voiced (サンバイ).
    {u"ハイ", CounterAccent::kNumeral, AfterNasal::kHalfVoice, Gemination::kAll, u"敗"},
    {u"ハイ", CounterAccent::kNumeral, AfterNasal::kVoice},  // 杯
    {u"ホ", CounterAccent::kNumeral, AfterNasal::kHalfVoice},  // 歩
    {u"ヒキ", CounterAccent::kNumeral, AfterNasal::kVoice},  // 匹
    {u"フン", CounterAccent::kNumeral, AfterNasal::kHalfVoice},  // 分
    {u"ハツ", CounterAccent::kNumeral, AfterNasal::kHalfVoice},  // 発
    {u"ハク", CounterAccent::kNumeral, AfterNasal::kHalfVoice},  // 泊
    {u"ヘン", CounterAccent::kNumeral, AfterNasal::kHalfVoice},  // 片, 遍
    // 軒 is voiced after ン (サンゲン); 件, 県 and a bare ケン are not (サンケン).
    {u"ケン", CounterAccent::kNumeral, AfterNasal::kVoice, Gemination::kAll, u"軒"},
    {u"ケン", CounterAccent::kNumeral, AfterNasal::kKeep},  // 件
    {u"ソク", CounterAccent::kNumeral, AfterNasal::kVoice},  // 足
    {u"ヒン", CounterAccent::kNumeral, AfterNasal::kHalfVoice},  // 品
    {u"フク", CounterAccent::kNumeral, AfterNasal::kHalfVoice},  // 服
    {u"ヒョー", CounterAccent::kNumeral, AfterNasal::kVoice},  // 票
    {u"マイ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 枚
    {u"ネン", CounterAccent::kNumeral, AfterNasal::kKeep},  // 年
    {u"ジ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 時
    {u"ガツ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 月
    {u"ニチ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 日
    {u"サツ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 冊
    {u"サイ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 歳
    {u"コ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 個
    {u"カン", CounterAccent::kNumeral, AfterNasal::kKeep},  // 巻
    {u"モク", CounterAccent::kNumeral, AfterNasal::kKeep},  // 目
    {u"ジョー", CounterAccent::kNumeral, AfterNasal::kKeep},  // 錠, 畳
    {u"レツ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 列
    {u"ゴ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 語
    {u"ゴー", CounterAccent::kNumeral, AfterNasal::kKeep},  // 号
    {u"バン", CounterAccent::kNumeral, AfterNasal::kKeep},  // 番
    {u"ダイ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 台
    {u"ビョー", CounterAccent::kNumeral, AfterNasal::kKeep},  // 秒
    {u"テン", CounterAccent::kNumeral, AfterNasal::kKeep},  // 点
    {u"トー", CounterAccent::kNumeral, AfterNasal::kKeep},  // 頭
    {u"ツー", CounterAccent::kNumeral, AfterNasal::kKeep},  // 通
    {u"メー", CounterAccent::kNumeral, AfterNasal::kKeep},  // 名
    {u"イ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 位
    {u"ワリ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 割
    {u"バイ", CounterAccent::kNumeral, AfterNasal::kKeep},  // 倍
    {u"ドル", CounterAccent::kNumeral, AfterNasal::kKeep},
    {u"キロ", CounterAccent::kNumeral, AfterNasal::kKeep},  // Unaccented.
    {u"カイ", CounterAccent::kFlat, AfterNasal::kVoice, Gemination::kAll, u"階"},
    {u"カイ", CounterAccent::kFlat, AfterNasal::kKeep},  // 回
    {u"ド", CounterAccent::kFlat, AfterNasal::kKeep},  // 度
    {u"エン", CounterAccent::kFlat, AfterNasal::kKeep},  // 円
    {u"メン", CounterAccent::kFlat, AfterNasal::kKeep},  // 面
    {u"ルイ", CounterAccent::kFlat, AfterNasal::kKeep},  // 塁
    // The counter's first mora.
    {u"メートル", CounterAccent::kHead, AfterNasal::kKeep},
    {u"リットル", CounterAccent::kHead, AfterNasal::kKeep},
    {u"ポイント", CounterAccent::kHead, AfterNasal::kKeep},
    {u"ニン", CounterAccent::kHead, AfterNasal::kKeep},  // 人
    {u"ジカン", CounterAccent::kHead, AfterNasal::kKeep},  // 時間
    {u"シューカン", CounterAccent::kHead, AfterNasal::kKeep},  // 週間
    {u"ニチカン", CounterAccent::kHead, AfterNasal::kKeep},  // 日間
    {u"ケイ", CounterAccent::kHead, AfterNasal::kKeep, Gemination::kAll, u"京"},
    {u"ガイ", CounterAccent::kHead, AfterNasal::kKeep, Gemination::kAll, u"垓"},
}};

// Each row holds for the counters whose reading begins with the row's
// morae: ネン for 年 and 年間, 年生, 年前 (ヨネンカン), ニン for 人 and 人前,
// 人目 (ヨニンマエ), ジ for 時 and 時間, 時半 (クジカン), but not ジョー.
// Zero is レー on the clock and on a thermometer (レージ, レード), but only
// there: a length of zero hours is ゼロジカン.
const std::array<DigitBeforeCounter, 14> kDigitsBeforeCounters = {{
    {u"ジ", 0, {u"レー", 1}, false},
    {u"ジハン", 0, {u"レー", 1}, false},
    {u"ド", 0, {u"レー", 1}, false},
    {u"ネン", 4, {u"ヨ", 1}},
    {u"エン", 4, {u"ヨ", 1}},
    {u"ニン", 4, {u"ヨ", 1}},
    {u"ジ", 4, {u"ヨ", 1}},
    {u"ジ", 7, {u"シチ", 2}},
    {u"ジ", 9, {u"ク", 1}},
    {u"ガツ", 4, {u"シ", 1}},
    {u"ガツ", 7, {u"シチ", 2}},
    {u"ガツ", 9, {u"ク", 1}},
    {u"ニチ", 7, {u"シチ", 2}},
    {u"ニチ", 9, {u"ク", 1}},
}};

// The native day numbers are unaccented as dates; as a length of days (日間)
// they fall on the カ of カン, as the other counts of 日間 do. 一日 is the
// length of a day.
const std::array<CountedReading, 33> kCountedReadings = {{
    {u"ニチ", kAnyNucleus, u"1", {u"イチニチ", 4}},
    {u"ニチ", kAnyNucleus, u"2", {u"フツカ", 0}},
    {u"ニチ", kAnyNucleus, u"3", {u"ミッカ", 0}},
    {u"ニチ", kAnyNucleus, u"4", {u"ヨッカ", 0}},
    {u"ニチ", kAnyNucleus, u"5", {u"イツカ", 0}},
    {u"ニチ", kAnyNucleus, u"6", {u"ムイカ", 0}},
    {u"ニチ", kAnyNucleus, u"7", {u"ナノカ", 0}},
    {u"ニチ", kAnyNucleus, u"8", {u"ヨーカ", 0}},
    {u"ニチ", kAnyNucleus, u"9", {u"ココノカ", 0}},
    {u"ニチ", kAnyNucleus, u"10", {u"トオカ", 0}},
    {u"ニチ", kAnyNucleus, u"14", {u"ジューヨッカ", 0}},
    {u"ニチ", kAnyNucleus, u"20", {u"ハツカ", 0}},
    {u"ニチ", kAnyNucleus, u"24", {u"ニジューヨッカ", 0}},
    {u"ニチカン", kAnyNucleus, u"2", {u"フツカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"3", {u"ミッカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"4", {u"ヨッカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"5", {u"イツカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"6", {u"ムイカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"7", {u"ナノカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"8", {u"ヨーカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"9", {u"ココノカカン", 5}},
    {u"ニチカン", kAnyNucleus, u"10", {u"トオカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"14", {u"ジューヨッカカン", 6}},
    {u"ニチカン", kAnyNucleus, u"20", {u"ハツカカン", 4}},
    {u"ニチカン", kAnyNucleus, u"24", {u"ニジューヨッカカン", 7}},
    {u"ニン", kAnyNucleus, u"1", {u"ヒトリ", 2}},
    {u"ニン", kAnyNucleus, u"2", {u"フタリ", 3}},
    {u"ニン", kAnyNucleus, u"3", {u"サンニン", 0}},
    {u"クミ", kAnyNucleus, u"1", {u"ヒトクミ", 2}},
    {u"クミ", kAnyNucleus, u"2", {u"フタクミ", 2}},
    {u"バン", 0, u"1", {u"ヒトバン", 2}},
    {u"バン", 0, u"2", {u"フタバン", 2}},
    {u"サイ", kAnyNucleus, u"20", {u"ハタチ", 1}},
}};

// The katakana must be spelled like the keys of the other tables: only as ニチ can にち match the row
// that reads 2 as フツカ.
const std::array<HiraganaCounter, 3> kHiraganaCounters = {{
    {u"にち", u"ニチ"}, {u"にん", u"ニン"}, {u"てん", u"テン"},
}};

}  // namespace yomiran
