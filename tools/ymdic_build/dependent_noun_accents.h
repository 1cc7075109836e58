// The accents of dependent nouns written in kanji, from their kana spelling.
//
// Dependent nouns (名詞,非自立: とき, よう, かた) are written in kana as a
// rule, and the source's kana entries carry the accent of their use after
// a clause; a few kanji spellings of the same word carry another accent
// (時 2 against とき 1), while speakers say both alike (シテイルト'キニ,
// コドモノト'キカラ). A kanji spelling takes the accent of the kana
// spelling with the same subclass and reading.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_DEPENDENT_NOUN_ACCENTS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_DEPENDENT_NOUN_ACCENTS_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace yomiran {
namespace dicbuild {

class DependentNounAccents {
 public:
  // Notes the accent of a dependent noun spelled in kana; other words are
  // ignored. fields are a source feature's fields, surface its surface.
  void Offer(const std::u16string& surface, const std::vector<std::string>& fields);

  // The accent of a word with the given surface, fields and source accent:
  // for a dependent noun not spelled in kana, that of its kana spelling
  // when exactly one accent is known for it, else the source accent.
  int Accent(const std::u16string& surface, const std::vector<std::string>& fields,
             int accent) const;

 private:
  using Key = std::pair<std::string, std::string>;  // subclass, reading
  std::map<Key, int> kanaAccents_;  // -1: kana spellings that disagree
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_DEPENDENT_NOUN_ACCENTS_H_
