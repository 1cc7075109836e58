/*
 * Holds the respelling pairs as one constant table, built on the first call and shared by
 * reference afterwards. It only supplies the data: matching spellings in a text and replacing them
 * is left to the caller.
 */
#include "notation/kana_respellings.h"

namespace yomiran {

// Entries are not sorted by length, and short spellings can precede longer ones that begin with
// them. Taking the first match would turn ヴァ into ブ and then ア, where the longer entry gives バ. A
// replaced text must not be respelled again either: ヂャ gives ジャ, whose ャ is itself listed as ヤ.
const std::vector<KanaRespelling>& KanaRespellings() {
  // The v-row, kw/gw and ty/dy choices follow the conventions of the
  // reference phonetic strings, so that built readings and references stay
  // comparable.
  static const std::vector<KanaRespelling> respellings = {
      {u"ヲ", u"オ"},     {u"ヅ", u"ズ"},     {u"ヂ", u"ジ"},     {u"ヂャ", u"ジャ"},
      {u"ヂュ", u"ジュ"}, {u"ヂョ", u"ジョ"}, {u"ヂェ", u"ジェ"}, {u"ヴ", u"ブ"},
      {u"ヴァ", u"バ"},   {u"ヴィ", u"ビ"},   {u"ヴェ", u"ベ"},   {u"ヴォ", u"ボ"},
      {u"ヴャ", u"ビャ"}, {u"ヴュ", u"ビュ"}, {u"ヴョ", u"ビョ"}, {u"ヷ", u"バ"},
      {u"ヸ", u"ビ"},     {u"ヹ", u"ベ"},     {u"ヺ", u"ボ"},     {u"フュ", u"ヒュ"},
      {u"フョ", u"ヒョ"}, {u"クァ", u"カ"},   {u"クィ", u"キ"},   {u"クェ", u"ケ"},
      {u"クォ", u"コ"},   {u"クヮ", u"カ"},   {u"グァ", u"ガ"},   {u"グィ", u"ギ"},
      {u"グェ", u"ゲ"},   {u"グォ", u"ゴ"},   {u"グヮ", u"ガ"},   {u"シィ", u"シ"},
      {u"ジィ", u"ジ"},   {u"ビィ", u"ビ"},   {u"キィ", u"キ"},   {u"テャ", u"チャ"},
      {u"テョ", u"チョ"}, {u"デャ", u"ジャ"}, {u"デョ", u"ジョ"}, {u"ジァ", u"ジャ"},
      {u"チァ", u"チャ"}, {u"コァ", u"コア"}, {u"エィ", u"エイ"}, {u"スェ", u"セ"},
      {u"イュ", u"ユ"},   {u"ナュ", u"ニュ"}, {u"ネュ", u"ニュ"}, {u"ケュ", u"キュ"},
      {u"ゲュ", u"ギュ"}, {u"ガュ", u"ギュ"}, {u"ムュ", u"ミュ"}, {u"モュ", u"ミュ"},
      {u"セュ", u"シュ"}, {u"ルュ", u"リュ"}, {u"チャュ", u"チュ"}, {u"デェ", u"デ"},
      {u"テェ", u"テ"},   {u"グゥ", u"グ"},   {u"ゴォォ", u"ゴーー"}, {u"ーィ", u"ーイ"},
      {u"ーェ", u"ーエ"}, {u"ーォ", u"ーオ"}, {u"ァ", u"ア"},     {u"ィ", u"イ"},
      {u"ゥ", u"ウ"},     {u"ェ", u"エ"},     {u"ォ", u"オ"},     {u"ャ", u"ヤ"},
      {u"ュ", u"ユ"},     {u"ョ", u"ヨ"},     {u"ヮ", u"ワ"},     {u"ヵ", u"カ"},
      {u"ヶ", u"カ"},     {u"ヰ", u"イ"},     {u"ヱ", u"エ"},     {u"ヿ", u"コト"},
      {u"ゟ", u"ヨリ"},
      // The small katakana of the Ainu block.
      {u"ㇰ", u"ク"}, {u"ㇱ", u"シ"}, {u"ㇲ", u"ス"}, {u"ㇳ", u"ト"},
      {u"ㇴ", u"ヌ"}, {u"ㇵ", u"ハ"}, {u"ㇶ", u"ヒ"}, {u"ㇷ", u"フ"},
      {u"ㇸ", u"ヘ"}, {u"ㇹ", u"ホ"}, {u"ㇺ", u"ム"}, {u"ㇻ", u"ラ"},
      {u"ㇼ", u"リ"}, {u"ㇽ", u"ル"}, {u"ㇾ", u"レ"}, {u"ㇿ", u"ロ"},
  };
  // The table lives until the program ends, and its views point into string literals, so copied
  // entries stay valid too.
  return respellings;
}

}  // namespace yomiran
