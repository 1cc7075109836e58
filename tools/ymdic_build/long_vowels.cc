#include "tools/ymdic_build/long_vowels.h"

#include <algorithm>
#include <string_view>

#include "notation/mora_code_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

bool IsHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }
bool IsKanji(char16_t c) { return (c >= u'一' && c <= u'鿿') || c == u'々'; }
// The devoicing mark of the source's pronunciations, after a kana.
constexpr char16_t kDevoiced = u'’';

// Matches surface[s...] against pronunciation[p...]: a hiragana matches its
// katakana (and the devoicing mark after it), a kanji one kana or more, any
// other character ends the match unmatched. Appends to joins the
// pronunciation offsets where a kanji after kana starts.
bool Align(std::u16string_view surface, size_t s, std::u16string_view pronunciation, size_t p,
           std::vector<size_t>* joins) {
  if (s == surface.size()) return p == pronunciation.size();
  const char16_t c = surface[s];
  if (IsHiragana(c)) {
    if (p == pronunciation.size() || pronunciation[p] != c + 0x60) return false;
    ++p;
    while (p < pronunciation.size() && pronunciation[p] == kDevoiced) ++p;
    return Align(surface, s + 1, pronunciation, p, joins);
  }
  if (!IsKanji(c)) return false;
  const bool join = s > 0 && IsHiragana(surface[s - 1]);
  for (size_t end = p + 1; end <= pronunciation.size(); ++end) {
    const size_t count = joins->size();
    if (join) joins->push_back(p);
    if (Align(surface, s + 1, pronunciation, end, joins)) return true;
    joins->resize(count);
  }
  return false;
}

}  // namespace

std::vector<size_t> CompoundJoins(std::u16string_view surface,
                                  std::u16string_view pronunciation, const KanaReader& reader) {
  // Only a kanji after kana makes a join; words longer than 8 characters
  // are left alone, as the match tries every split of the kana among the
  // kanji.
  bool hasJoin = false;
  for (size_t i = 1; i < surface.size(); ++i)
    hasJoin = hasJoin || (IsHiragana(surface[i - 1]) && IsKanji(surface[i]));
  std::vector<size_t> offsets;
  if (!hasJoin || surface.size() > 8 || !Align(surface, 0, pronunciation, 0, &offsets))
    return {};
  std::vector<size_t> joins;
  std::vector<uint8_t> codes;
  for (size_t offset : offsets) {
    codes.clear();
    if (!reader.Read(pronunciation.substr(0, offset), &codes)) return {};
    joins.push_back(codes.size());
  }
  return joins;
}

void MarkLongVowels(std::vector<uint8_t>* codes, const std::vector<size_t>& joins) {
  for (size_t i = 1; i < codes->size(); ++i) {
    uint8_t& code = (*codes)[i];
    if (code < kMoraA || code > kMoraO || MoraVowel((*codes)[i - 1]) != code) continue;
    if (std::find(joins.begin(), joins.end(), i) != joins.end()) continue;
    // Inside a word, after the second vowel of a diphthong (the イ of ダイ,
    // ズイ, カイ) the same vowel is heard as a mora of its own: ダイイチ,
    // ズイイチ, カイイン. At the end it is the adjective's い, which
    // lengthens the vowel before it as in イー (カワイー).
    if (i >= 2 && i + 1 < codes->size() && (*codes)[i - 1] == code &&
        !IsSpecialMora((*codes)[i - 2]) && MoraVowel((*codes)[i - 2]) != code)
      continue;
    // A vowel lengthened by the mora after it opens a long vowel of its
    // own (ジョオー, ヨソオウ): merged too, it would leave two long marks
    // or a mark before the vowel that lengthens it.
    const uint8_t next = i + 1 < codes->size() ? (*codes)[i + 1] : 0;
    if (next == kLongVowelCode || (code == kMoraO && next == kMoraU) ||
        (code == kMoraE && next == kMoraI))
      continue;
    code = kLongVowelCode;
  }
}

}  // namespace dicbuild
}  // namespace yomiran
