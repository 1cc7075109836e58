#include "tools/ymdic_build/kana_reader.h"

#include <cstdlib>
#include <utility>

#include "notation/mora_code_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr char16_t kDevoiceMark = u'’';
constexpr char16_t kCompoundSeparator = u':';

// Spellings the mora-code table lacks, with the kana they are read as. The
// v-row, kw/gw and ty/dy choices follow the conventions of the reference
// phonetic strings, so that built readings and references stay comparable.
constexpr std::pair<const char16_t*, const char16_t*> kSubstitutions[] = {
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

// Characters that attach to the kana before them within one unit.
bool IsAttached(char16_t c) {
  switch (c) {
    case u'ァ': case u'ィ': case u'ゥ': case u'ェ': case u'ォ':
    case u'ャ': case u'ュ': case u'ョ': case u'ヮ': case u'゜':
      return true;
    default:
      return false;
  }
}

// The end of the unit that starts at i.
size_t UnitEnd(std::u16string_view text, size_t i) {
  size_t end = i + 1;
  while (end < text.size() && IsAttached(text[end])) ++end;
  return end;
}

}  // namespace

KanaReader::KanaReader() {
  for (int code = kFirstMoraCode; code <= 152; ++code)
    spellings_[std::u16string(MoraText(code))] = {static_cast<uint8_t>(code)};
  for (int code = 153; code <= kLastMoraCode; ++code) {
    const std::u16string_view text = MoraText(code);
    const auto plain = spellings_.find(std::u16string(text.substr(1)));
    if (text[0] == u'_' && plain != spellings_.end())
      devoiced_[plain->second[0]] = static_cast<uint8_t>(code);
  }
  for (const auto& [spelling, reading] : kSubstitutions) {
    std::vector<uint8_t> codes;
    if (!Read(reading, &codes)) std::abort();  // a spelling of the list itself is wrong
    spellings_.emplace(spelling, std::move(codes));
  }
}

bool KanaReader::Read(std::u16string_view text, std::vector<uint8_t>* codes) const {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == kCompoundSeparator) {
      ++i;
      continue;
    }
    const size_t end = UnitEnd(text, i);
    const auto unit = spellings_.find(std::u16string(text.substr(i, end - i)));
    if (unit == spellings_.end()) return false;
    codes->insert(codes->end(), unit->second.begin(), unit->second.end());
    i = end;
    if (i < text.size() && text[i] == kDevoiceMark) {
      if (uint8_t devoiced = devoiced_[codes->back()]; devoiced != 0) codes->back() = devoiced;
      ++i;
    }
  }
  return true;
}

std::u16string HiraganaOf(std::u16string_view katakana) {
  std::u16string hiragana;
  for (char16_t c : katakana) {
    if (c >= u'ァ' && c <= u'ヶ') {
      hiragana.push_back(static_cast<char16_t>(c - 0x60));
    } else if (c == u'ー' || c == u'゜') {
      hiragana.push_back(c);
    } else {
      return {};
    }
  }
  return hiragana;
}

}  // namespace dicbuild
}  // namespace yomiran
