// The number reader: how a number tag is spoken, as katakana morae with an
// accent nucleus.
//
//   NumberTag tag;  // counted, value u"3", counter u"ホ'ン"
//   SpokenNumber spoken;
//   if (ReadNumber(tag, &spoken)) { /* spoken.kana u"サンボン", accent 1 */ }
//
// What is read:
// - A NUMK value (at most 16 digits before an optional point) is read as a
//   Japanese numeral: four-digit groups joined by 万, 億 and 兆, each group
//   of thousands, hundreds, tens and ones with the numerals' own sound
//   changes (サンビャク, ロッピャク, サンゼン, ハッセン, イッチョー,
//   ジュッチョー). After a point the digits are read one by one behind テン,
//   which the numeral before it meets as a counter of its onset would
//   (イッテンゴ, ジュッテンニ); a zero before the point is レー, a further
//   point is テン again (1.2.3) and a point that ends the value is not read.
//   A value with a leading zero ("05") or more than 16 digits before the
//   point is a digit string and read as a NUM value.
// - A NUM value is read digit by digit, 2 and 5 lengthened to ニー and ゴー,
//   0 as ゼロ.
// - A counter ("ホ'ン", or にち, にん, てん for 日, 人, 点) follows the
//   numeral. The last part of the numeral and the counter's first mora
//   change each other: a geminate before a voiceless onset (イッポン,
//   ロッパイ, ハッサツ, ジュップン, ヒャッキロ), a voiced or half-voiced
//   onset after ン where the counter takes one (サンボン, サンプン), and the
//   forms 4 ヨ, 7 シチ, 9 ク, 4 シ before the counters that take them and
//   the counters made from them (ヨジ, クジカン, シガツ, ヨネンセー), and 0
//   レー on the clock and the thermometer (レージ, レード; ゼロジカン); 1 stays イチ before ページ and ポンド, and
//   loanword morae such as フィ change nothing (ハチフィート). Some values of
//   some counters have a reading of their own (フツカ to トオカ,
//   ジューヨッカ, ハツカ, ニジューヨッカ; ヒトリ, フタリ; ヒトクミ;
//   ヒトバン for 晩, the バン that comes without a nucleus; ハタチ; フツカカン
//   to トオカカン for 日間). 一日 is read イチニチ, the length of a day: the
//   date ツイタチ is written as a word before the analysis
//   (converter/written_forms), which sees the 月 before it.
//   Counters of one reading that are spoken apart are told apart by the
//   counter's word, which the converter gives and a tag read from a string
//   lacks: 階 is voiced after ン (サンガイ, センガイ; ヨンカイ), 回 and a bare
//   カイ are not (サンカイ); 軒 is voiced (サンゲン), 件 and a bare ケン are
//   not (サンケン); 敗 is half-voiced (サンパイ), 杯 voiced (サンバイ).
//
// Accent. A numeral alone is accented as its last part is: a digit on its
// own nucleus (イチ', ニ', サ'ン, ヨ'ン, ゴ', ロク', ナナ', ハチ', キュ'ー,
// ゼ'ロ), a ten on ジュ (ニジュ'ー), a hundred on ヒャ (サンビャ'ク; 百
// alone ヒャク'), a thousand on セ (ハッセ'ン), a group unit on its first
// mora (ジューマ'ン, ニジューオ'ク, イッチョ'ー). A decimal is accented as
// its last digit, a digit string as its last digit (ニーイチサ'ン).
// With a counter, the accent of the whole word depends on the counter's
// class. The pronunciation and accent dictionaries of Tokyo Japanese sort
// the words a numeral makes with a counter into a few accent patterns, and
// the reader uses four of them (number_tables.cc names the counters of
// each):
//   numeral  the word keeps the numeral's accent, the counter is unaccented
//            (本 イ'ッポン, 枚 イチ'マイ, 年 ジュ'ーネン, 時 ヨ'ジ);
//   flat     the word is unaccented (回 イッカイ, 度 ニド, 円 ゴセンエン),
//            except that a numeral ending in 万, 億 or 兆 keeps its accent
//            (ニジューオ'クエン);
//   head     the nucleus is on the counter's first mora (人 ゴニ'ン,
//            時間 イチジ'カン, 週間 イッシュ'ーカン);
//   own      the counter keeps its own nucleus (ヶ月 サンカ'ゲツ, パーセント
//            ジュッパーセ'ント).
// Counters the tables do not name are classed by their reading in the
// tag: flat when the tag gives no nucleus, own when a nucleus is given and
// the counter has three morae or more, numeral otherwise. A nucleus that
// lands on ン, ッ or ー moves one mora to the left (イ'ッポン).
//
// In its accent phrase (SpeakPhrases, notation/spoken_phrases.h), a spoken
// number takes the place of its tag among the morae around it, and the
// phrase's nucleus is where the converter put its mark: after a mora, on
// that mora (ゴドルグ'ライ); right after the tag, on the number's last mora,
// moved off ン, ッ or ー. A phrase without a mark takes the nucleus of its
// first accented number, counted from the number's first mora (ゴニ'ンノ,
// ジューニ'ジカラ, ダイサ'ンカンガ): the converter writes no mark when the
// nucleus falls inside a number, and in the yardstick's read speech a
// number keeps its own accent before the particles that follow it far more
// often than the phrase turns flat.
//
// The reader keeps no state; every call may run on any thread.
#ifndef YOMIRAN_NOTATION_NUMBER_READER_H_
#define YOMIRAN_NOTATION_NUMBER_READER_H_

#include <string>

#include "notation/number_tag.h"

namespace yomiran {

struct SpokenNumber {
  std::u16string kana;  // katakana morae, no marks
  int accent = 0;       // 1-based mora of the nucleus, 0 when flat
};

// Reads tag into *spoken. Returns false, leaving *spoken unspecified, for a
// tag that cannot be spoken: a value that is not digits and points with at
// least one digit, or a counter that is not katakana morae (the nasal カ゜
// to コ゜ among them, at most one "'" right after a mora) nor one of にち,
// にん and てん. Every tag the converter writes is spoken. The mode is not
// spoken.
bool ReadNumber(const NumberTag& tag, SpokenNumber* spoken);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_NUMBER_READER_H_
