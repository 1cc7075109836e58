#include "converter/written_forms/latin_word_table.h"

#include "converter/written_forms/written_chars.h"

namespace yomiran {
namespace {

// Words that the analysis cannot read as one word: joined by a hyphen, a
// point or a sign (Ｗｉ－Ｆｉ, Ｃ＃ fall apart into letters and marks), and
// abbreviations whose point would end the sentence. Words of letters alone
// are read after the analysis, where the dictionaries come first
// (converter/accent/latin_word_readings.cc).
constexpr WrittenReading kLatinWords[] = {
    // Written with a hyphen, a point or a sign: read as one word.
    {u"Wi-Fi", u"ワイファイ"}, {u"WiFi", u"ワイファイ"}, {u"e-mail", u"イーメール"},
    {u"E-mail", u"イーメール"}, {u"C#", u"シーシャープ"}, {u"F#", u"エフシャープ"},
    {u"C++", u"シープラスプラス"}, {u"Node.js", u"ノードジェイエス"},
    {u"Vue.js", u"ビュージェイエス"}, {u"Next.js", u"ネクストジェイエス"},
    {u"ASP.NET", u"エーエスピードットネット"}, {u"K-POP", u"ケイポップ"},
    {u"J-POP", u"ジェイポップ"}, {u"T-shirt", u"ティーシャツ"}, {u"X-ray", u"エックス線"},
    // Abbreviations with their points: the word they stand for.
    {u"e.g.", u"たとえば"}, {u"i.e.", u"すなわち"}, {u"etc.", u"エトセトラ"},
    {u"vs.", u"ブイエス"}, {u"Dr.", u"ドクター"}, {u"Mrs.", u"ミセス"},
    {u"Ms.", u"ミズ"}, {u"Jr.", u"ジュニア"}, {u"Inc.", u"インク"}, {u"Co.", u"カンパニー"},
    {u"Ltd.", u"リミテッド"},
};

// Abbreviations that stand before a number: a page, a version, a number
// in a list, a volume, a figure, a chapter.
constexpr WrittenReading kNumberAbbreviations[] = {
    {u"p.", u"ページ"},       {u"pp.", u"ページ"},      {u"P.", u"ページ"},
    {u"Ver.", u"バージョン"}, {u"ver.", u"バージョン"}, {u"v.", u"バージョン"},
    {u"No.", u"ナンバー"},    {u"no.", u"ナンバー"},    {u"Vol.", u"ボリューム"},
    {u"vol.", u"ボリューム"}, {u"Fig.", u"図"},         {u"fig.", u"図"},
    {u"Ch.", u"チャプター"},  {u"ch.", u"チャプター"},  {u"Tel.", u"電話"},
    {u"TEL.", u"電話"},
};

// Parts of addresses with a reading of their own: top-level domains and
// the parts beside them, and file extensions, as people read them aloud.
// An address part not listed is left in letters for the analysis.
constexpr WrittenReading kAddressParts[] = {
    {u"www", u"ダブリューダブリューダブリュー"}, {u"com", u"コム"}, {u"net", u"ネット"},
    {u"org", u"オルグ"}, {u"info", u"インフォ"}, {u"biz", u"ビズ"}, {u"jp", u"ジェイピー"},
    {u"co", u"シーオー"}, {u"ne", u"エヌイー"}, {u"or", u"オーアール"}, {u"ac", u"エーシー"},
    {u"go", u"ジーオー"}, {u"ed", u"イーディー"}, {u"io", u"アイオー"}, {u"ai", u"エーアイ"},
    {u"us", u"ユーエス"}, {u"uk", u"ユーケイ"}, {u"tv", u"ティーブイ"}, {u"me", u"ミー"},
    {u"dev", u"デブ"}, {u"app", u"アップ"}, {u"gov", u"ガブ"}, {u"edu", u"エデュ"},
    {u"html", u"エイチティーエムエル"}, {u"htm", u"エイチティーエム"},
    {u"php", u"ピーエイチピー"}, {u"js", u"ジェイエス"}, {u"py", u"ピーワイ"},
    {u"txt", u"テキスト"}, {u"pdf", u"ピーディーエフ"}, {u"csv", u"シーエスブイ"},
    {u"json", u"ジェイソン"}, {u"xml", u"エックスエムエル"}, {u"css", u"シーエスエス"},
    {u"md", u"エムディー"}, {u"zip", u"ジップ"}, {u"png", u"ピーエヌジー"},
    {u"jpg", u"ジェイペグ"}, {u"gif", u"ジフ"}, {u"mp3", u"エムピースリー"},
    {u"mp4", u"エムピーフォー"}, {u"exe", u"エグゼ"}, {u"cpp", u"シーピーピー"},
    {u"docx", u"ドックス"}, {u"xlsx", u"エックスエルエスエックス"},
};

// Schemes before an address: letters by their names, the marks by theirs.
constexpr WrittenReading kSchemes[] = {
    {u"https://", u"エイチティーティーピーエスコロンスラッシュスラッシュ"},
    {u"http://", u"エイチティーティーピーコロンスラッシュスラッシュ"},
    {u"ftp://", u"エフティーピーコロンスラッシュスラッシュ"},
};

// Top-level domains and file extensions: the last parts that make a
// dotted word an address or a file name.
constexpr std::u16string_view kAddressEndings[] = {
    u"com", u"net", u"org", u"info", u"biz", u"jp", u"io", u"ai", u"us", u"uk", u"tv",
    u"me", u"dev", u"app", u"gov", u"edu", u"html", u"htm", u"php", u"js", u"py", u"txt",
    u"pdf", u"csv", u"json", u"xml", u"css", u"md", u"zip", u"png", u"jpg", u"gif",
    u"mp3", u"mp4", u"exe", u"cpp", u"docx", u"xlsx",
};

// Whether text holds written at i, letters in any case.
bool Holds(std::u16string_view text, size_t i, std::u16string_view written) {
  if (text.size() - i < written.size()) return false;
  for (size_t k = 0; k < written.size(); ++k) {
    if (UpperLetter(text[i + k]) != UpperLetter(TextForm(written[k]))) return false;
  }
  return true;
}

// The longest entry of table at i that does not run on into a longer word.
template <size_t N>
const WrittenReading* LongestWord(const WrittenReading (&table)[N], std::u16string_view text,
                                  size_t i, size_t* length) {
  const WrittenReading* best = nullptr;
  for (const WrittenReading& entry : table) {
    if (best != nullptr && entry.written.size() <= best->written.size()) continue;
    if (!Holds(text, i, entry.written)) continue;
    const size_t end = i + entry.written.size();
    // A word ending in a letter goes on with the next letter; one ending
    // in a mark does not (Ｄｒ．Ｗｈｏ, Ｃ＃ｅｒ).
    const char16_t last = TextForm(entry.written.back());
    if (IsLatinLetter(last) && end < text.size() && IsLatinLetter(text[end])) continue;
    best = &entry;
  }
  if (best != nullptr) *length = best->written.size();
  return best;
}

}  // namespace

const WrittenReading* FindLatinWord(std::u16string_view text, size_t i, size_t* length) {
  if (i >= text.size()) return nullptr;
  return LongestWord(kLatinWords, text, i, length);
}

const WrittenReading* FindNumberAbbreviation(std::u16string_view text, size_t i,
                                             size_t* length) {
  if (i >= text.size()) return nullptr;
  size_t used = 0;
  const WrittenReading* entry = LongestWord(kNumberAbbreviations, text, i, &used);
  if (entry == nullptr) return nullptr;
  size_t end = i + used;
  if (end < text.size() && text[end] == u'\u3000') ++end;
  if (end >= text.size() || !IsDigit(text[end])) return nullptr;
  *length = end - i;
  return entry;
}

const WrittenReading* FindScheme(std::u16string_view text, size_t i, size_t* length) {
  if (i >= text.size()) return nullptr;
  for (const WrittenReading& scheme : kSchemes) {
    if (Holds(text, i, scheme.written)) {
      *length = scheme.written.size();
      return &scheme;
    }
  }
  return nullptr;
}

std::u16string_view AddressPartReading(std::u16string_view part) {
  for (const WrittenReading& entry : kAddressParts) {
    if (entry.written.size() == part.size() && Holds(part, 0, entry.written)) return entry.spoken;
  }
  return {};
}

bool IsAddressEnding(std::u16string_view part) {
  for (std::u16string_view ending : kAddressEndings) {
    if (ending.size() == part.size() && Holds(part, 0, ending)) return true;
  }
  return false;
}

}  // namespace yomiran
