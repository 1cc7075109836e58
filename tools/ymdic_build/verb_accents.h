// The accents of conjugated verb forms, from the accent of their base form.
//
// In the standard accent a verb is either flat or accented, and the forms of
// an accented verb place their fall by rule: the continuative form (書き,
// 食べ), the form before た and て (書い, 走っ) and the conditional form
// (書け, 食べれ) fall on the mora of the base form's fall, but never on
// their own last mora (カ'キ, タ'ベ, ハシ'ッ, タベ'レ). The source gives
// every form its own accent, and some contradict their verb (しまっ 2 of
// the flat しまう, 落とし 3 of オト'ス); the forms take the accent their base
// form implies. The volitional stem before う (行こ, 歩こ, しよ) falls on its
// last mora for flat and accented verbs alike (イコ'ー, アルコ'ー).
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_VERB_ACCENTS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_VERB_ACCENTS_H_

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace yomiran {
namespace dicbuild {

class VerbAccents {
 public:
  // Notes the accent of a base form (基本形) of a verb; other words are
  // ignored. fields are a source feature's fields.
  void Offer(const std::vector<std::string>& fields);

  // The accent of a verb form with the given fields, source accent and
  // mora count: derived from its verb's base form when exactly one base
  // form of the verb is known, else the source accent.
  int Accent(const std::vector<std::string>& fields, int accent, int moraCount) const;

 private:
  // Part of speech, subclass, conjugation type, base form, reading stem.
  using Key = std::tuple<std::string, std::string, std::string, std::string, std::string>;
  std::map<Key, int> baseAccents_;  // -1: verbs that disagree
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_VERB_ACCENTS_H_
