// How the words of two rule tables (rule_table.h) join and accent their
// phrase:
//   join_rules.tsv     pos, pos1, pos2, type, base, join, why: join is how
//                      the word joins the accent phrase before it:
//                      flat_phrase (kJoinsFlatPhraseMark) or dependent_verb
//                      (it takes the class of the dependent verbs, which
//                      lean on the particle before them)
//   suffix_accents.tsv pos, pos1, pos2, base, pronunciation, condition,
//                      rule, why: the word's rule bytes become that one
//                      attribute (condition: always, noun, verb, adjective,
//                      particle, verb_or_auxiliary; rule: an AccentRule by
//                      the name of its enumerator less "kRule", such as
//                      FallBefore or Flat)
// The match columns name feature fields; "*" matches anything. The first
// row of a table that matches a word decides for it.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_PHRASE_RULES_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_PHRASE_RULES_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/pos_class.h"
#include "tools/ymdic_build/rule_table.h"
#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

inline constexpr char kJoinRulesHeader[] = "pos\tpos1\tpos2\ttype\tbase\tjoin\twhy";
inline constexpr char kSuffixAccentsHeader[] =
    "pos\tpos1\tpos2\tbase\tpronunciation\tcondition\trule\twhy";

class PhraseRules {
 public:
  // Takes the rows of join_rules.tsv; an unknown join is an error naming
  // the line.
  Status SetJoinRules(const std::vector<RuleRow>& rows);

  // Takes the rows of suffix_accents.tsv; an unknown condition or rule, or
  // a rule that cannot have its condition, is an error naming the line.
  Status SetSuffixAccents(const std::vector<RuleRow>& rows);

  // The class that the word of feature fields takes instead of its id's,
  // kNoPosClass when no join row gives it one.
  PosClass VariantClass(const std::vector<std::string>& fields) const;

  // Applies the rows that match the word of feature fields to out (its rule
  // bytes and join mark). Without rows nothing changes.
  void Apply(const std::vector<std::string>& fields, TokenFields* out) const;

 private:
  struct Match {
    std::vector<std::pair<int, std::string>> fields;  // feature index, value
    bool Matches(const std::vector<std::string>& feature) const;
  };
  struct JoinRow {
    Match match;
    int joinMark;       // kNoJoinMark when the row gives none
    PosClass posClass;  // kNoPosClass when the row gives none
  };
  struct AccentRow {
    Match match;
    uint8_t ruleByte;
  };

  std::vector<JoinRow> joinRows_;
  std::vector<AccentRow> accentRows_;
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_PHRASE_RULES_H_
