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
//   and a zero before the point is レー. A value with a leading zero
//   ("05") is a digit string and read as a NUM value.
// - A NUM value is read digit by digit, 2 and 5 lengthened to ニー and ゴー,
//   0 as ゼロ.
// - A counter ("ホ'ン", or にち, にん, てん for 日, 人, 点) follows the
//   numeral. The last part of the numeral and the counter's first mora
//   change each other: a geminate before a voiceless onset (イッポン,
//   ロッパイ, ハッサツ, ジュップン, ヒャッキロ), a voiced or half-voiced
//   onset after ン where the counter takes one (サンボン, サンプン), and the
//   forms 4 ヨ, 7 シチ, 9 ク, 4 シ before the counters that take them
//   (ヨジ, シチジ, クジ, シガツ). Some values of some counters have a reading
//   of their own (フツカ to トオカ, ジューヨッカ, ハツカ, ニジューヨッカ;
//   ヒトリ, フタリ). 一日 is read イチニチ, the length of a day, never the
//   date ツイタチ: the tag carries no context to tell them apart.
//
// Accent. A numeral alone is accented as its last part is: a digit on its
// own nucleus (イチ', ニ', サ'ン, ヨ'ン, ゴ', ロク', ナナ', ハチ', キュ'ー,
// ゼ'ロ), a ten on ジュ (ニジュ'ー), a hundred on ヒャ (サンビャ'ク), a
// thousand on セ (ハッセ'ン), a group unit on its first mora (ジューマ'ン,
// ニジューオ'ク, イッチョ'ー). A decimal is accented as its last digit, a
// digit string as its last digit (ニーイチサ'ン).
// With a counter, the accent of the whole word depends on the counter's
// class. Tokyo accent dictionaries describe numeral + counter words in a few
// patterns, and the reader uses four of them:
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
// tag that cannot be spoken: an empty value or one that is not digits with
// at most one inner point, more than 16 digits before the point, a digit
// string with a point, or a counter that is not katakana (with at most one
// "'" right after a mora) nor one of にち, にん and てん. The mode is not
// spoken.
bool ReadNumber(const NumberTag& tag, SpokenNumber* spoken);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_NUMBER_READER_H_
