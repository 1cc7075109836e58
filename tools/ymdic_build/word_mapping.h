// One source word as a token record of the system word lexicon.
//
// The source feature has 11 fields: pos, pos1, pos2, pos3, conjugation
// type, conjugation form, base form, reading, pronunciation, accent/morae
// (the parts of compound entries separated by ":"), chain rule.
//   key      the surface, normalized as the analysis normalizes text
//   id       the word's context id (ContextIds::IdFor); a class row of the
//            word rules (word_rules.h) gives it a variant of that id in
//            another class
//   cost     the source cost
//   codes    the pronunciation (or the reading a word rule gives) read by
//            KanaReader, long vowels written as spoken (MarkLongVowels); a
//            word without kana gets the code a mark row gives it
//            (punctuation); other symbols get none and are read by fragments
//            or dropped later
//   accent   the first part's accent, at most the number of codes, or the
//            accent a word rule gives; verb forms take the accent of their
//            base form (VerbAccents), dependent nouns in kanji that of their
//            kana spelling (DependentNounAccents)
//   rules    the chain rule's bytes (EncodeChainRule) as an accent_rule row
//            changes them
//   flags    by id (ContextIds), the join mark as a join row changes it
//   texts    the base form, reading and chain rule fields, a compound
//            entry's parts joined (ありがとう:ございます: ありがとうございます)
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
#include "tools/ymdic_build/verb_accents.h"
#include "tools/ymdic_build/word_rules.h"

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

// What the word-text table keeps of a word beside its record: the base
// form, the reading as the source writes it (ハ for は, whose
// pronunciation is ワ) and the chain rule, UTF-8 (empty: not known).
struct SourceTexts {
  std::string baseForm;
  std::string reading;
  std::string chainRule;
};

struct MappedWord {
  std::u16string key;
  TokenFields fields;
  SourceTexts texts;
};

// Counts of the mapping for the summary.
struct MappingCounts {
  long accentsClamped = 0;     // accent beyond the codes
  long accentsByRule = 0;      // accents a word rule changed
  long punctuationCodes = 0;   // marks given their code
  long withoutReading = 0;     // kept with no codes
  ChainRuleCounts rules;
};

class WordMapper {
 public:
  // reader, ids, the accent tables and the rules must outlive the mapper;
  // ids gains the pair ids and class variants.
  WordMapper(const KanaReader* reader, ContextIds* ids, const VerbAccents* verbAccents,
             const DependentNounAccents* nounAccents, const WordRules* rules)
      : reader_(reader),
        ids_(ids),
        verbAccents_(verbAccents),
        nounAccents_(nounAccents),
        rules_(rules) {}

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
  const WordRules* rules_;
  MappingCounts counts_;
};

// Whether a multi-character number word (名詞,数) starting with a character
// of the number reader would hide the single number characters that the
// number reader needs, one word each.
bool IsNumberCompound(const std::u16string& surface, const std::vector<std::string>& fields);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_WORD_MAPPING_H_
