// One source word as a token record of the system word lexicon.
//
// The source feature has 11 fields: pos, pos1, pos2, pos3, conjugation
// type, conjugation form, base form, reading, pronunciation, accent/morae
// (the parts of compound entries separated by ":"), chain rule.
//   key      the surface, normalized as the analysis normalizes text
//   id       the word's context id (ContextIds::IdFor); the nominalizer
//            の (ん) takes a variant of its id in the class of the special
//            noun suffixes, and the end form of the progressive いる one in
//            the class of the suffix verbs: they never open an accent phrase;
//            the いける of prohibition takes one in the class of the
//            independent verbs: it always opens one; the join table
//            (PhraseRules::VariantClass) gives others theirs
//   cost     the source cost
//   codes    the pronunciation read by KanaReader, long vowels written as
//            spoken (MarkLongVowels; the auxiliary う of will is ー; the end
//            form of いう is ユー, IsEndFormOfIu);
//            punctuation without kana gets the code of its mark (。 ． ！ 8,
//            、 ， and the word-separating ・ 7, ？ 9, the space 4; as number
//            words 、 ， 7 and ． ・ the silent 5); other symbols get none
//            and are read by fragments or dropped later
//   accent   the first part's accent, at most the number of codes; verb
//            forms take the accent of their base form (VerbAccents),
//            dependent nouns in kanji that of their kana spelling
//            (DependentNounAccents);
//            counters read ニン, ニチ or テン are unaccented, so that the
//            number tag writes them in hiragana
//   rules    WordRuleBytes
//   flags    by id (ContextIds)
// then the phrase rules (PhraseRules) change rules and join mark.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_WORD_MAPPING_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_WORD_MAPPING_H_

#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "tools/ymdic_build/chain_rule.h"
#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/dependent_noun_accents.h"
#include "tools/ymdic_build/kana_reader.h"
#include "tools/ymdic_build/mecab_dictionary.h"
#include "tools/ymdic_build/phrase_rules.h"
#include "tools/ymdic_build/verb_accents.h"

namespace yomiran {
namespace dicbuild {

enum class DropReason {
  kMalformedFeature,         // fewer than 11 fields
  kNumberCompound,           // a number word of several characters
  kUnreadablePronunciation,  // kana the reader does not know
  kTooManyMorae,             // more than 31 codes
  kEmptyKey,                 // nothing left after normalization
  kTooManyIdPairs,           // left and right ids or classes differ beyond the limit
  kDuplicate,                // same key and record as another, not cheaper
};
constexpr int kDropReasonCount = 7;

// A short description of a reason for the summary.
const char* DropReasonText(DropReason reason);

struct MappedWord {
  std::u16string key;
  TokenFields fields;
};

// Counts of the mapping for the summary.
struct MappingCounts {
  long accentsClamped = 0;     // accent beyond the codes
  long countersUnaccented = 0;
  long punctuationCodes = 0;   // marks given their code
  long withoutReading = 0;     // kept with no codes
  ChainRuleCounts rules;
};

class WordMapper {
 public:
  // reader, ids and the accent tables must outlive the mapper; ids gains
  // the pair ids and class variants.
  WordMapper(const KanaReader* reader, ContextIds* ids, const VerbAccents* verbAccents,
             const DependentNounAccents* nounAccents, const PhraseRules* phraseRules)
      : reader_(reader),
        ids_(ids),
        verbAccents_(verbAccents),
        nounAccents_(nounAccents),
        phraseRules_(phraseRules) {}

  // Maps one word of the given surface, source token and feature fields
  // into word. Returns false, with *reason, when it is dropped.
  bool Map(const std::u16string& surface, const MecabToken& token,
           const std::vector<std::string>& fields, MappedWord* word, DropReason* reason);

  const MappingCounts& counts() const { return counts_; }

 private:
  const KanaReader* reader_;
  ContextIds* ids_;
  const VerbAccents* verbAccents_;
  const DependentNounAccents* nounAccents_;
  const PhraseRules* phraseRules_;
  MappingCounts counts_;
};

// Whether a source word is the verb いう (言う) in its end form, which also
// stands before nouns: spelled イウ, spoken ユー (という, 言うこと), as the
// source itself writes it in そういう and こういう. Its other forms keep
// their イ (言った, 言えば).
bool IsEndFormOfIu(const std::vector<std::string>& fields);

// Whether a multi-character number word (名詞,数) starting with a character
// of the number reader would hide the single number characters that the
// number reader needs, one word each.
bool IsNumberCompound(const std::u16string& surface, const std::vector<std::string>& fields);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_WORD_MAPPING_H_
