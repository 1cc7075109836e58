// The quotative particle と and the end form of いう after it (という,
// と言う) as one word.
//
// Spoken, という is one unit that closes the phrase of the quote before it
// (フ'ルトユー/ヒト, トビタ'イトユー/ヨクボー): the noun it introduces opens
// the next phrase. As two words, いう is a verb after a particle and opens a
// phrase of its own (フ'ルト/ユー/ヒト), while a suffix-like いう would
// also join the phrase where it is a predicate (カ'レラワ/ユー, ウ'ソオ/ユーナ).
// The compound keeps the analysis unchanged: it connects to the word before
// it as と does and to the word after it as いう does, and costs one less
// than the two words with their connection, so it is chosen exactly where
// the two words would be. It reads as the two words read, with と's
// accent rules, and takes the class of the suffix verbs, which join the
// phrase before them.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_QUOTATIVE_COMPOUNDS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_QUOTATIVE_COMPOUNDS_H_

#include <string>
#include <vector>

#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/mecab_dictionary.h"
#include "tools/ymdic_build/mecab_matrix.h"
#include "tools/ymdic_build/word_mapping.h"

namespace yomiran {
namespace dicbuild {

class QuotativeCompounds {
 public:
  // Keeps word when it is the quotative と or an end form of いう; token and
  // fields are the source word it was mapped from.
  void Offer(const MecabToken& token, const std::vector<std::string>& fields,
             const MappedWord& word);

  // Appends one compound for every pair of a kept と and a kept いう to
  // words. ids gains their pair ids; false when it has no room for them.
  bool AppendTo(const MecabMatrix& matrix, ContextIds* ids, std::vector<MappedWord>* words) const;

 private:
  struct Part {
    MecabToken token;
    MappedWord word;
  };
  std::vector<Part> particles_;
  std::vector<Part> verbs_;
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_QUOTATIVE_COMPOUNDS_H_
