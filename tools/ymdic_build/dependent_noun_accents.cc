/*
 * Collects, by subclass and reading, the accents of dependent nouns spelled in kana and hands them
 * to the other spellings of the same word. All words have to be offered before the first accent is
 * asked for, since an answer rests on what has been noted so far.
 */
#include "tools/ymdic_build/dependent_noun_accents.h"

#include <algorithm>

#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

bool IsDependentNoun(const std::vector<std::string>& fields) {
  return fields[kPos] == "名詞" && fields[kPos1] == "非自立";
}

bool IsKana(const std::u16string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'ぁ' && c <= u'ゖ') || (c >= u'ァ' && c <= u'ヺ') || c == u'ー';
  });
}

}  // namespace

void DependentNounAccents::Offer(const std::u16string& surface,
                                 const std::vector<std::string>& fields) {
  if (!IsDependentNoun(fields) || !IsKana(surface)) return;
  const int accent = LeadingNumber(fields[kAccent]);
  if (accent < 0) return;
  const auto [entry, added] = kanaAccents_.emplace(Key{fields[kPos2], fields[kReading]}, accent);
  // Disagreement is final: after accents 1 and 2 the entry is -1, and a later 1 differs from -1,
  // so -1 is stored again.
  if (!added && entry->second != accent) entry->second = -1;
}

int DependentNounAccents::Accent(const std::u16string& surface,
                                 const std::vector<std::string>& fields, int accent) const {
  if (!IsDependentNoun(fields) || IsKana(surface)) return accent;
  const auto found = kanaAccents_.find(Key{fields[kPos2], fields[kReading]});
  if (found == kanaAccents_.end() || found->second < 0) return accent;
  return found->second;
}

}  // namespace dicbuild
}  // namespace yomiran
