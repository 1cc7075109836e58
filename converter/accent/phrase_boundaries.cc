#include "converter/accent/phrase_boundaries.h"

#include "base/inline_calls.h"
#include "converter/accent/accent_combiner.h"
#include "converter/accent/pause_tables.h"
#include "converter/accent/phrase_junctions.h"
#include "dictionary/accent_rule.h"
#include "dictionary/pos_class.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// Pause placement: stretches of more than kLongStretch morae get a pause,
// and only where more than kPauseMargin morae lie on either side of it.
constexpr int kLongStretch = 20;
constexpr int kPauseMargin = 10;

// The class sets that only the boundary rules use; the common ones are in
// pos_class.h. kNoPosClass is in none of them.
// A noun that a following noun or suffix joins: the nouns from サ変 to
// country names, 名詞,動詞非自立的 and 名詞,特殊,助動詞語幹.
bool IsNominalHead(PosClass c) {
  return InClasses(c, kVerbalNounClass, kCountryClass) || c == kVerbLikeNounClass ||
         c == kSpecialAuxiliaryStemClass;
}
// A noun that joins a nominal head before it.
bool IsNominalTail(PosClass c) {
  return InClasses(c, kNaiAdjectiveStemClass, kAdjectivalNounClass) ||
         c == kAdverbialSuffixClass || c == kVerbLikeNounClass ||
         c == kSpecialAuxiliaryStemClass;
}
// Independent words outside the content words: interjections, fillers,
// symbols, conjunctions and adnominals.
bool IsIndependentOther(PosClass c) {
  return c == kOtherInterjectionClass || c == kFillerClass || c == kInterjectionClass ||
         c == kSymbolClass || c == kConjunctionClass || c == kAdnominalClass;
}
// Adjectives and verbs but their suffixes, adverbs and every noun but the
// noun suffixes.
bool IsContentWord(PosClass c) {
  return c == kAdjectiveClass || c == kDependentAdjectiveClass || c == kVerbClass ||
         c == kDependentVerbClass || IsAdverb(c) || IsNonSuffixNoun(c);
}
bool IsSentencePunctuation(PosClass c) { return c == kPeriodClass || c == kCommaClass; }

// What the boundary rules read of one record.
struct Word {
  const AccentPhraseRecord* record;
  PosClass posClass;
  bool continuative;
  int joinMark;
};

Word WordOf(const PhraseBuilderContext& context, const AccentPhraseRecord& record) {
  const TokenRecord token(record.node->token);
  return Word{&record, context.ClassOf(record), token.isContinuative(), token.joinMark()};
}

// The accent phrase that the records so far end in: the accent of the
// record that opened it, and the phrase's accent and morae as the accent
// rules combine them.
struct OpenPhrase {
  int headAccent = 0;
  int accent = 0;
  int morae = 0;

  void Open(const AccentPhraseRecord& record) {
    headAccent = accent = record.accent;
    morae = record.moraCount();
  }
  void Extend(const PhraseBuilderContext& context, const AccentPhraseRecord& prev,
              const AccentPhraseRecord& cur) {
    accent = ApplyRule(SelectRule(context, cur, prev), static_cast<int16_t>(accent), morae, cur);
    morae += cur.moraCount();
  }
};

// The joinKind of cur after prev; the first rule that applies decides.
// next is the first record after cur that is no auxiliary, null if none.
uint16_t JoinKindOf(const PhraseBuilderContext& context, const Word& prev, const Word& cur,
                    const AccentPhraseRecord* next, const OpenPhrase& phrase) {
  const int lastHeadAccent = phrase.headAccent;
  const PosClass p = prev.posClass;
  const PosClass c = cur.posClass;
  // A word after a prefix always joins it.
  if (IsPrefix(p)) return kJoinSamePhrase;
  if (cur.record->ruleCount == 1 && cur.record->ruleCode[0] == kRuleOwnPhrase)
    return kJoinNewPhrase;

  // Dependent words lean on the word before them.
  if (IsSuffix(c)) return kJoinSamePhrase;
  if (c == kDependentAdjectiveClass || c == kDependentVerbClass) {
    if (IsParticle(p) && (c == kDependentAdjectiveClass || lastHeadAccent != 0))
      return NextWordKind(context, next);
    return kJoinSamePhrase;
  }
  if (IsDependentNoun(c)) {
    if (IsNonSuffixNoun(p)) return IsDependentNoun(p) ? kJoinNewPhraseWeak : kJoinSamePhrase;
    if (IsNounSuffix(p)) return kJoinSamePhrase;
    if (IsAdverb(p)) return kJoinNewPhrase;
    if (p == kAdnominalClass || IsAdjective(p)) return kJoinSamePhrase;
    if (cur.joinMark == kJoinsFlatPhraseMark && phrase.accent == 0) return kJoinSamePhrase;
    return kJoinNewPhraseWeak;
  }

  // Function words, then pairs of words that read as one phrase.
  if (c == kAuxiliaryClass) {
    return p == kBindingParticleClass && cur.joinMark != kJoinsBindingParticleMark
               ? kJoinNewPhrase
               : kJoinSamePhrase;
  }
  if (IsParticle(c)) return kJoinSamePhrase;
  if (cur.joinMark == kSuruFormMark && IsVerbalNoun(p))
    return prev.record->accent != 0 ? kJoinNewPhraseWeak : kJoinSamePhrase;
  if (prev.continuative && cur.continuative) return kJoinSamePhrase;
  if (IsVerb(c)) return IsVerb(p) && prev.continuative ? kJoinSamePhrase : kJoinNewPhrase;
  if (p == kNumberClass && (c == kNumberClass || c == kCommonNounClass || IsVerbalNoun(c)))
    return kJoinSamePhrase;
  if (IsNominalHead(p)) {
    if (IsNominalTail(c)) return kJoinSamePhrase;
    if (IsVerbalNoun(c)) {
      const bool nextMarked =
          next != nullptr && TokenRecord(next->node->token).joinMark() == kSuruFormMark;
      return nextMarked ? kJoinNewPhrase : kJoinSamePhrase;
    }
    return kJoinNewPhrase;
  }
  if (IsIndependentOther(p) && IsIndependentOther(c) && c != kAdnominalClass)
    return kJoinSamePhrase;
  return kJoinNewPhrase;
}

}  // namespace

void SetRuleJoinKinds(const PhraseBuilderContext& context, AccentPhraseRecords& records) {
  records[0]->joinKind = kJoinNewPhrase;
  OpenPhrase phrase;
  phrase.Open(*records[0]);
  Word prev = WordOf(context, *records[0]);
  for (size_t i = 1; i < records.size(); ++i) {
    AccentPhraseRecord& record = *records[i];
    const Word cur = WordOf(context, record);
    // The word after cur that is no auxiliary: what a dependent verb's
    // clause runs into (いて + た + ので).
    size_t after = i + 1;
    while (after < records.size() && context.ClassOf(*records[after]) == kAuxiliaryClass) ++after;
    const AccentPhraseRecord* next = after < records.size() ? records[after].get() : nullptr;
    record.joinKind = JoinKindOf(context, prev, cur, next, phrase);
    if (record.joinKind != kJoinSamePhrase) {
      phrase.Open(record);
    } else {
      phrase.Extend(context, *records[i - 1], record);
    }
    prev = cur;
  }
}

namespace {

// Second pass: a word of two morae or less that opens a phrase right before
// "、" or "。" opens it behind "+". The first record keeps its kind.
void WeakenShortWordsBeforePunctuation(const PhraseBuilderContext& context,
                                       AccentPhraseRecords& records) {
  for (size_t j = 2; j < records.size(); ++j) {
    AccentPhraseRecord& before = *records[j - 1];
    if (before.joinKind == kJoinNewPhrase && before.moraCount() <= 2 &&
        IsSentencePunctuation(context.ClassOf(*records[j]))) {
      before.joinKind = kJoinNewPhraseWeak;
    }
  }
}

// The separator that a punctuation record leaves on the record before it,
// or kSeparatorNone when the record is not folded.
uint16_t FoldedSeparator(const PhraseBuilderContext& context,
                         const AccentPhraseRecord& record) {
  if (record.moraCodes.empty()) return kSeparatorNone;
  switch (record.moraCodes[0]) {
    case kCommaCode:  // a "、" inside a number is left to the number step
      return context.ClassOf(record) != kNumberClass ? kSeparatorComma : kSeparatorNone;
    case kPeriodCode: return kSeparatorPeriod;
    case kQuestionCode: return kSeparatorQuestion;
    case kSlashCode: return kSeparatorPhrase;
  }
  return kSeparatorNone;
}

uint16_t SeparatorBefore(uint16_t joinKind) {
  switch (joinKind) {
    case kJoinSamePhrase: return kSeparatorNone;
    case kJoinNewPhraseWeak: return kSeparatorWeak;
  }
  return kSeparatorPhrase;
}

// Third pass: separators, punctuation folded into them, the final "。".
void SetSeparators(const PhraseBuilderContext& context, AccentPhraseRecords& records) {
  for (size_t i = 1; i < records.size(); ++i) {
    AccentPhraseRecord& prev = *records[i - 1];
    AccentPhraseRecord& cur = *records[i];
    // The mark of a folded record already stands on the word before it.
    if (prev.separator == kSeparatorRemoved) continue;
    const uint16_t folded = FoldedSeparator(context, cur);
    if (folded != kSeparatorNone) {
      prev.separator = folded;
      cur.separator = kSeparatorRemoved;
    } else {
      prev.separator = SeparatorBefore(cur.joinKind);
    }
  }
  AccentPhraseRecord& last = *records.back();
  if (last.separator != kSeparatorRemoved) last.separator = kSeparatorPeriod;
  RemoveMarkedRecords(&records);
}

// The score a boundary needs for a pause once cum morae of the stretch lie
// before it: the longer the stretch already is, the weaker the boundary may be.
int PauseThreshold(int cum) {
  if (cum >= 40) return 2;
  if (cum >= 30) return 25;
  if (cum >= 20) return 128;
  return 256;  // never met
}

// Places at most one pause in the stretch [a, c) of total morae and returns
// where the next stretch begins: right after the pause, or c.
size_t PlacePause(const PhraseBuilderContext& context, AccentPhraseRecords& records,
                  size_t a, size_t c, int total) {
  int cum = 0;
  int best = 0;
  size_t bestIndex = a;
  for (size_t k = a; k < c; ++k) {
    cum += records[k]->moraCount();
    if (records[k]->separator != kSeparatorPhrase || cum <= kPauseMargin) continue;
    const bool restIsLong = cum < total - kPauseMargin;
    if (restIsLong) {
      const int score = PauseScore(context, records, k);
      if (score > best) {
        best = score;
        bestIndex = k;
      }
    } else {
      // No later boundary can leave enough behind it: judge the best so far
      // against the whole stretch.
      cum = total;
    }
    if (best >= PauseThreshold(cum)) {
      records[bestIndex]->separator = kSeparatorPause;
      return bestIndex + 1;
    }
    if (!restIsLong) break;
  }
  return c;
}

// The class of a record for the score tables, 0 when it has none.
int ScoreClassOf(const PhraseBuilderContext& context, const AccentPhraseRecord& record) {
  const PosClass posClass = context.ClassOf(record);
  return posClass == kNoPosClass ? 0 : posClass;
}

}  // namespace

// The passes of the rules and of the model are inlined here with their
// small helpers, which are otherwise called once a record.
YOMIRAN_INLINE_CALLS
void DecideBoundaries(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  if (records->size() < 2) return;
  SetRuleJoinKinds(context, *records);
  ApplyPhraseModel(context, records);
  WeakenShortWordsBeforePunctuation(context, *records);
  SetSeparators(context, *records);
}

void InsertPauses(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  const size_t n = records->size();
  size_t a = 0;
  while (a + 1 < n) {
    // The stretch runs to the first pause or sentence mark, or to the end.
    size_t c = a;
    int total = 0;
    while (c < n) {
      const AccentPhraseRecord& record = *(*records)[c++];
      total += record.moraCount();
      if (record.separator >= kSeparatorSemicolon) break;
    }
    // After a pause the rest of the stretch is judged on its own; its end
    // stays where it was.
    while (total > kLongStretch) {
      const size_t next = PlacePause(context, *records, a, c, total);
      if (next == c) break;
      for (; a < next; ++a) total -= (*records)[a]->moraCount();
      if (a + 1 >= n) return;
    }
    a = c;
  }
}

int PauseScore(const PhraseBuilderContext& context, const AccentPhraseRecords& records,
               size_t k) {
  if (k + 1 >= records.size() || records[k]->separator != kSeparatorPhrase) return 0;
  const AccentPhraseRecord& left = *records[k];
  const int leftClass = ScoreClassOf(context, left);
  const int rightClass = ScoreClassOf(context, *records[k + 1]);
  if (leftClass == kCaseParticleClass)
    return ParticlePauseTable::Score(ParticlePauseTable::RowOf(left.moraCodes), rightClass);
  return ClassPairPauseTable::Score(TokenRecord(left.node->token).isContinuative(), leftClass,
                                    rightClass);
}

uint16_t NextWordKind(const PhraseBuilderContext& context, const AccentPhraseRecord* next) {
  if (next == nullptr) return kJoinNewPhraseWeak;
  const PosClass c = context.ClassOf(*next);
  return IsContentWord(c) || IsIndependentOther(c) ? kJoinSamePhrase : kJoinNewPhraseWeak;
}

}  // namespace yomiran
