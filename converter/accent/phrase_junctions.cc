#include "converter/accent/phrase_junctions.h"

#include <algorithm>
#include <initializer_list>

#include "converter/accent/phrase_boundaries.h"
#include "dictionary/pos_class.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// Class codes beside the part-of-speech classes: no record, a record
// without class, and a punctuation record (plus its first code).
constexpr int kNoRecord = 90;
constexpr int kClassless = 91;
constexpr int kPunctuationBase = 100;

// The feature templates. Their numbers are part of the keys the trained
// weights name: change one and the model must be trained again.
enum Template : uint32_t {
  kRuleKind = 1,
  kRuleClassPair,
  kClassPair,
  kCurClass,
  kPrevClass,
  kCurWord,
  kPrevWord,
  kPrevWordCurClass,
  kCurWordPrevClass,
  kCurWordNextClass,
  kWordPair,
  kCurNextClass,
  kRuleNextClass,
  kClassTriple,
  kBeforeClassPair,
  kCurMoraeClass,
  kPrevMoraeClass,
  kNextMoraeClass,
  kPhraseMoraeRule,
  kRestMoraeRule,
  kPhraseMoraeClass,
  kRestMoraeClass,
  kPhraseRestMorae,
  kHeadAccentRule,
  kHeadAccentClass,
  kPrevAccentPair,
  kPauseDistanceRule,
  kPauseDistanceClass,
  kJoinMarkPair,
  kContinuativePair,
  kRuleCodeRule,
  kPrevWordCurClassRule,
  kJoinedMoraeRule,
  kJoinedMoraeClassPair,
  kCurWordPhraseMorae,
  kCurWordRestMorae,
};

// FNV-1a over the template and its values.
uint32_t KeyOf(Template t, std::initializer_list<uint32_t> values) {
  uint32_t hash = 2166136261u;
  const auto mix = [&hash](uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (value >> shift) & 0xFF;
      hash *= 16777619u;
    }
  };
  mix(t);
  for (uint32_t value : values) mix(value);
  return hash;
}

// The words whose own identity the model reads: particles, auxiliaries,
// suffixes, prefixes and the dependent words, and every word of up to
// kShortWordMorae morae (ある, いる, なる and their like decide many joins).
constexpr int kShortWordMorae = 3;
bool IsFunctionWord(int c) {
  const PosClass p = static_cast<PosClass>(c);
  return IsParticle(p) || p == kAuxiliaryClass || IsSuffix(p) || IsPrefix(p) ||
         IsDependentNoun(p) || p == kDependentAdjectiveClass || p == kDependentVerbClass;
}

// Mora counts in coarse steps: exact up to cap, then cap.
uint32_t Capped(int morae, int cap) { return static_cast<uint32_t>(std::min(morae, cap)); }

// The morae since the last pause, in steps that widen with the distance.
uint32_t PauseDistanceStep(int morae) {
  static constexpr int kSteps[] = {0, 2, 4, 6, 9, 14, 19};
  uint32_t step = 0;
  for (int bound : kSteps) {
    if (morae <= bound) return step;
    ++step;
  }
  return step;
}

}  // namespace

bool IsPunctuationRecord(const PhraseBuilderContext& context, const AccentPhraseRecord& record) {
  return record.moraCount() > 0 && record.moraCodes[0] <= kLastSymbolCode &&
         context.ClassOf(record) != kNumberClass;
}

Junctions::Junctions(const PhraseBuilderContext& context, const AccentPhraseRecords& records,
                     std::vector<uint16_t> ruleKinds)
    : records_(records), ruleKinds_(std::move(ruleKinds)) {
  const size_t n = records.size();
  classes_.resize(n);
  punctuation_.resize(n);
  moraeBefore_.assign(n + 1, 0);
  identities_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const AccentPhraseRecord& record = *records[i];
    const PosClass c = context.ClassOf(record);
    punctuation_[i] = IsPunctuationRecord(context, record);
    if (punctuation_[i]) {
      classes_[i] = kPunctuationBase + record.moraCodes[0];
    } else {
      classes_[i] = c == kNoPosClass ? kClassless : c;
    }
    moraeBefore_[i + 1] = moraeBefore_[i] + (punctuation_[i] ? 0 : record.moraCount());
    if (!punctuation_[i] &&
        (IsFunctionWord(classes_[i]) || record.moraCount() <= kShortWordMorae)) {
      uint32_t identity = KeyOf(kCurWord, {static_cast<uint32_t>(classes_[i])});
      for (uint8_t code : record.moraCodes) identity = identity * 16777619u ^ code;
      identities_[i] = identity | 1;
    }
  }
}

bool Junctions::Decided(size_t i) const {
  return i > 0 && i < size() && !punctuation_[i] && !punctuation_[i - 1];
}

void Junctions::Keys(size_t i, std::vector<uint32_t>* keys) const {
  keys->clear();
  const AccentPhraseRecord& cur = *records_[i];
  const AccentPhraseRecord& prev = *records_[i - 1];
  const uint32_t r = ruleKinds_[i];
  const uint32_t cc = classes_[i];
  const uint32_t cp = classes_[i - 1];
  const uint32_t cn = i + 1 < size() ? classes_[i + 1] : kNoRecord;
  const uint32_t cb = i >= 2 ? classes_[i - 2] : kNoRecord;
  const uint32_t idc = identities_[i];
  const uint32_t idp = identities_[i - 1];

  // The rules' phrase that cur would join and the one it would open: where
  // it starts, where the next rule boundary after cur lies.
  size_t head = i - 1;
  while (head > 0 && ruleKinds_[head] == kJoinSamePhrase && !punctuation_[head - 1]) --head;
  size_t end = i + 1;
  while (end < size() && ruleKinds_[end] == kJoinSamePhrase && !punctuation_[end]) ++end;
  const int phraseMorae = moraeBefore_[i] - moraeBefore_[head];
  const int restMorae = moraeBefore_[end] - moraeBefore_[i];
  size_t pause = i;
  while (pause > 0 && !punctuation_[pause - 1]) --pause;
  const int pauseDistance = moraeBefore_[i] - moraeBefore_[pause];
  const uint32_t headAccent = records_[head]->accent != 0;
  const uint32_t prevAccent = prev.accent != 0;
  const uint32_t curMorae = Capped(cur.moraCount(), 6);
  const uint32_t nextMorae =
      i + 1 < size() ? Capped(moraeBefore_[i + 2] - moraeBefore_[i + 1], 6) : 0;
  const TokenRecord curToken(cur.node->token);
  const TokenRecord prevToken(prev.node->token);
  const uint32_t ruleCode = cur.ruleCount > 0 ? static_cast<uint32_t>(cur.ruleCode[0]) : 255;

  keys->push_back(KeyOf(kRuleKind, {r}));
  keys->push_back(KeyOf(kRuleClassPair, {r, cp, cc}));
  keys->push_back(KeyOf(kClassPair, {cp, cc}));
  keys->push_back(KeyOf(kCurClass, {cc}));
  keys->push_back(KeyOf(kPrevClass, {cp}));
  if (idc != 0) {
    keys->push_back(KeyOf(kCurWord, {idc}));
    keys->push_back(KeyOf(kCurWordPrevClass, {idc, cp}));
    keys->push_back(KeyOf(kCurWordNextClass, {idc, cn}));
  }
  if (idp != 0) {
    keys->push_back(KeyOf(kPrevWord, {idp}));
    keys->push_back(KeyOf(kPrevWordCurClass, {idp, cc}));
    keys->push_back(KeyOf(kPrevWordCurClassRule, {idp, cc, r}));
  }
  if (idc != 0 && idp != 0) keys->push_back(KeyOf(kWordPair, {idp, idc}));
  keys->push_back(KeyOf(kCurNextClass, {cc, cn}));
  keys->push_back(KeyOf(kRuleNextClass, {r, cn}));
  keys->push_back(KeyOf(kClassTriple, {cp, cc, cn}));
  keys->push_back(KeyOf(kBeforeClassPair, {cb, cp, cc}));
  keys->push_back(KeyOf(kCurMoraeClass, {curMorae, cc}));
  keys->push_back(KeyOf(kPrevMoraeClass, {Capped(prev.moraCount(), 6), cp}));
  keys->push_back(KeyOf(kNextMoraeClass, {nextMorae, cn}));
  keys->push_back(KeyOf(kPhraseMoraeRule, {Capped(phraseMorae, 12), r}));
  keys->push_back(KeyOf(kRestMoraeRule, {Capped(restMorae, 12), r}));
  keys->push_back(KeyOf(kPhraseMoraeClass, {Capped(phraseMorae, 10), cc}));
  keys->push_back(KeyOf(kRestMoraeClass, {Capped(restMorae, 10), cc}));
  keys->push_back(KeyOf(kPhraseRestMorae, {Capped(phraseMorae, 10), Capped(restMorae, 10)}));
  keys->push_back(KeyOf(kHeadAccentRule, {headAccent, r}));
  keys->push_back(KeyOf(kHeadAccentClass, {headAccent, cc}));
  keys->push_back(KeyOf(kPrevAccentPair, {prevAccent, cp, cc}));
  keys->push_back(KeyOf(kPauseDistanceRule, {PauseDistanceStep(pauseDistance), r}));
  keys->push_back(KeyOf(kPauseDistanceClass, {PauseDistanceStep(pauseDistance), cc}));
  keys->push_back(KeyOf(kJoinMarkPair, {static_cast<uint32_t>(curToken.joinMark()), cp, cc}));
  keys->push_back(KeyOf(kContinuativePair,
                        {prevToken.isContinuative(), curToken.isContinuative(), cc}));
  keys->push_back(KeyOf(kRuleCodeRule, {ruleCode, r}));
  const uint32_t joined = Capped(phraseMorae + restMorae, 16);
  keys->push_back(KeyOf(kJoinedMoraeRule, {joined, r}));
  keys->push_back(KeyOf(kJoinedMoraeClassPair, {Capped(phraseMorae + restMorae, 12), cp, cc}));
  if (idc != 0) {
    keys->push_back(KeyOf(kCurWordPhraseMorae, {idc, Capped(phraseMorae, 8)}));
    keys->push_back(KeyOf(kCurWordRestMorae, {idc, Capped(restMorae, 8)}));
  }
  std::sort(keys->begin(), keys->end());
  keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
}

void ApplyPhraseModel(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  const PhraseModel& model = context.phraseModel;
  if (!model.present()) return;
  std::vector<uint16_t> ruleKinds(records->size());
  for (size_t i = 0; i < records->size(); ++i) ruleKinds[i] = (*records)[i]->joinKind;
  const Junctions junctions(context, *records, std::move(ruleKinds));
  std::vector<uint32_t> keys;
  for (size_t i = 1; i < junctions.size(); ++i) {
    if (!junctions.Decided(i)) continue;
    junctions.Keys(i, &keys);
    const uint16_t rule = junctions.RuleKind(i);
    int64_t score = model.bias();
    score += rule != kJoinSamePhrase ? model.ruleWeight() : -int64_t{model.ruleWeight()};
    for (uint32_t key : keys) score += model.WeightOf(key);
    uint16_t kind = kJoinSamePhrase;
    if (score > 0) kind = rule != kJoinSamePhrase ? rule : uint16_t{kJoinNewPhrase};
    (*records)[i]->joinKind = kind;
  }
}

}  // namespace yomiran
