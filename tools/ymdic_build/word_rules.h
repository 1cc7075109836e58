// The word rules of the build (word_rules.tsv): which source words take
// another class, reading, accent, accent rule or join than the source gives
// them, one rule a row (rule_table.h):
//   feature  the words the row is for: a feature pattern (FeaturePattern)
//   action   what it changes, one of
//     id_class     the class of every context id whose fields (pos to base
//                  form, as left-id.def has them) match: its words and the
//                  unknown words of the id alike
//     class        the class of the matching words alone: they take an id of
//                  their own that connects as theirs does (ContextIds::
//                  ClassVariant)
//     reading      the pronunciation read instead of the source's (katakana)
//     mark         the code of a word without kana (punctuation): period
//                  (。), comma (、), space (/), question (？) or silent (a
//                  separator inside a number)
//     accent       the word's own accent (the nucleus in morae, 0 flat)
//     accent_rule  the word's accent-rule bytes, as the value says (below)
//     join         how the word joins the accent phrase before it:
//                  flat_phrase (kJoinsFlatPhraseMark)
//   value    a class by its pos-id.def name ("名詞,接尾,特殊,*",
//            PosClassNamed), a reading, a mark, an accent, a join, or for
//            accent_rule an attribute COND:RULE (a condition and a rule by
//            their names in accent_rule.h) written as
//              COND:RULE        the word's attributes become this one
//              +COND:RULE       this one goes before the word's own
//              ?COND:RULE       this one when the word has none
//              COND:FROM>TO     each attribute of condition COND ("*": any
//                               condition but always) whose rule is one of
//                               FROM (names separated by "|") takes rule TO
//            OwnAccentIfFlat, which a conditional byte cannot hold, is
//            written under a condition as IfFlatFallAt of the word's own
//            accent (NoEffect for a flat word; the row changes nothing for
//            an accent beyond 6)
//   why      one line saying what the rule is for
// For each action the first row that matches a word decides; rows of other
// actions apply as well. The C++ keeps the mechanisms these rows feed: the
// chain-rule decoding, long vowels, compound joins and the accents of verb
// forms and dependent nouns.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULES_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/pos_class.h"
#include "tools/ymdic_build/kana_reader.h"
#include "tools/ymdic_build/rule_table.h"
#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

inline constexpr char kWordRulesHeader[] = "feature\taction\tvalue\twhy";

class WordRules {
 public:
  // Takes the rows of word_rules.tsv; an unknown action, class, rule,
  // condition, mark or join, an unreadable pattern, reading or accent, or a rule
  // that cannot have its condition is an error naming the line. Readings
  // must be readable by reader.
  Status Set(const std::vector<RuleRow>& rows, const KanaReader& reader);

  // The class of a context id with these fields, kNoPosClass when no
  // id_class row gives it one.
  PosClass IdClass(const std::vector<std::string>& idFields) const;

  // The class that the word of feature fields takes instead of its id's,
  // kNoPosClass when no class row gives it one.
  PosClass WordClass(const std::vector<std::string>& fields) const;

  // The pronunciation that the word reads instead of its source one, or
  // null.
  const std::u16string* Reading(const std::vector<std::string>& fields) const;

  // The code of the mark of a word without kana, or 0 when no mark row
  // gives it one.
  uint8_t MarkCode(const std::vector<std::string>& fields) const;

  // The word's accent in *accent when a row gives it one; false otherwise.
  bool Accent(const std::vector<std::string>& fields, int* accent) const;

  // Applies the accent_rule row that matches the word, whose own accent is
  // accent, to its rule bytes.
  void ApplyAccentRule(const std::vector<std::string>& fields, int accent,
                       std::vector<uint8_t>* bytes) const;

  // The join mark that a join row gives the word, else joinMark.
  uint8_t JoinMark(const std::vector<std::string>& fields, uint8_t joinMark) const;

 private:
  enum class Action { kIdClass, kClass, kReading, kMark, kAccent, kAccentRule, kJoin };
  enum class RuleChange { kSet, kPrepend, kIfNone, kReplace };
  struct Row {
    FeaturePattern pattern;
    Action action;
    int number = 0;             // a class, a mark's code, an accent or a join mark
    std::u16string reading;
    RuleChange change = RuleChange::kSet;
    int condition = 0;          // for kReplace, -1 for any but always
    int code = 0;               // the rule set, added or replaced to
    std::vector<int> from;      // for kReplace
  };
  const Row* First(Action action, const std::vector<std::string>& fields) const;
  // The code that row writes under condition for a word of accent: its
  // rule, but for OwnAccentIfFlat under a condition the IfFlatFallAt rule
  // of accent (NoEffect for 0; -1, no code, beyond 6).
  static int RuleFor(const Row& row, int condition, int accent);

  std::vector<Row> rows_;
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULES_H_
