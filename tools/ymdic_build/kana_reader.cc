/*
 * Cuts katakana text into units and looks each one up in a map from spelling to mora codes. The
 * constructor fills the map in a fixed order: plain codes first, then the devoiced codes that are
 * linked to them, and last the respellings, whose codes come from running Read on what is already
 * there.
 */
#include "tools/ymdic_build/kana_reader.h"

#include <cstdlib>
#include <utility>

#include "notation/kana_respellings.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr char16_t kDevoiceMark = u'’';
constexpr char16_t kCompoundSeparator = u':';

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
  // The longest run is taken and never shortened: キャァ is one unit, and キャ followed by ァ is not
  // tried.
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
    // The text after the underscore names the plain mora, so a text _キ would link the code of キ to
    // this one.
    const auto plain = spellings_.find(std::u16string(text.substr(1)));
    if (text[0] == u'_' && plain != spellings_.end())
      devoiced_[plain->second[0]] = static_cast<uint8_t>(code);
  }
  for (const KanaRespelling& respelling : KanaRespellings()) {
    std::vector<uint8_t> codes;
    // A reading of the list itself is wrong.
    if (!Read(respelling.reading, &codes)) std::abort();
    // emplace keeps an existing entry, so a respelling cannot replace a spelling from the mora
    // table.
    spellings_.emplace(respelling.spelling, std::move(codes));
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
      // Only the last code of a unit with several is devoiced.
      if (uint8_t devoiced = devoiced_[codes->back()]; devoiced != 0) codes->back() = devoiced;
      ++i;
    }
  }
  return true;
}

}  // namespace dicbuild
}  // namespace yomiran
