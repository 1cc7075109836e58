// The word rule tables: tab-separated files in the rules folder that change
// what the builder writes for the source words they match.
//
// Every table has a header line naming its columns, then one row a line;
// empty lines and lines starting with "#" are skipped. The match columns
// name feature fields (pos, pos1, pos2, base, pronunciation); "*" matches
// anything. The column "why" holds the reason for the row and may not be
// empty. The first row that matches a word decides for it.
//
//   join_rules.tsv     column join: how the word joins the accent phrase
//                      before it: flat_phrase (kJoinsFlatPhraseMark) or
//                      dependent_verb (it takes the class of the dependent
//                      verbs, which lean on the particle before them)
//   suffix_accents.tsv columns condition and rule: the word's rule bytes
//                      become that one attribute (condition: always, noun,
//                      verb, adjective, particle, verb_or_auxiliary; rule:
//                      an AccentRule by the name of its enumerator less
//                      "kRule", such as FallBefore or Flat)
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULE_TABLES_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULE_TABLES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "converter/core/dictionary_writer.h"
#include "converter/core/pos_class.h"
#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

class WordRuleTables {
 public:
  // Reads the tables from folder; a missing or malformed table is an error
  // that names the file and line.
  Status Load(const std::string& folder);

  // The class that the word of feature fields takes instead of its id's,
  // kNoPosClass when no join row gives it one.
  PosClass VariantClass(const std::vector<std::string>& fields) const;

  // Applies the rows that match the word of feature fields to out (its rule
  // bytes and join mark). Without loaded tables nothing changes.
  void Apply(const std::vector<std::string>& fields, TokenFields* out) const;

  // Parses one table's text; exposed for tests.
  Status ParseJoinRules(const std::string& text);
  Status ParseSuffixAccents(const std::string& text);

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

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULE_TABLES_H_
