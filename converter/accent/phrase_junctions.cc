#include "converter/accent/phrase_junctions.h"

#include <algorithm>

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

// A hash of the template and its values (at most three): each value
// times its own odd constant, summed in 64 bits, then mixed down to 32.
uint32_t KeyOf(Template t, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
  uint64_t x = (uint64_t{t} + 1) * 0x9E3779B97F4A7C15u + a * 0xC2B2AE3D27D4EB4Fu +
               b * 0x165667B19E3779F9u + c * 0xD6E8FEB86659FD93u;
  x ^= x >> 29;
  x *= 0xBF58476D1CE4E5B9u;
  return static_cast<uint32_t>(x >> 32);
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

Junctions::Junctions(const PhraseBuilderContext& context, const AccentPhraseRecords& records)
    : records_(records), points_(records.size() + 1) {
  const size_t n = records.size();
  for (size_t i = 0; i < n; ++i) {
    const AccentPhraseRecord& record = *records[i];
    Point& point = points_[i];
    const PosClass c = context.ClassOf(record);
    point.ruleKind = record.joinKind;
    point.punctuation = IsPunctuationRecord(context, record);
    if (point.punctuation) {
      point.posClass = kPunctuationBase + record.moraCodes[0];
    } else {
      point.posClass = c == kNoPosClass ? kClassless : c;
    }
    points_[i + 1].moraeBefore =
        point.moraeBefore + (point.punctuation ? 0 : record.moraCount());
    if (!point.punctuation &&
        (IsFunctionWord(point.posClass) || record.moraCount() <= kShortWordMorae)) {
      uint32_t identity = KeyOf(kCurWord, static_cast<uint32_t>(point.posClass));
      for (uint8_t code : record.moraCodes) identity = identity * 16777619u ^ code;
      point.identity = identity | 1;
    }
    if (i > 0) {
      const Point& before = points_[i - 1];
      const bool opens = point.ruleKind != kJoinSamePhrase || before.punctuation;
      point.ruleHead = opens ? i : before.ruleHead;
      point.stretchStart = before.punctuation ? i : before.stretchStart;
    }
  }
  points_[n].ruleEnd = n;
  for (size_t i = n; i-- > 0;) {
    const Point& point = points_[i];
    const bool ends = point.ruleKind != kJoinSamePhrase || point.punctuation;
    points_[i].ruleEnd = ends ? i : points_[i + 1].ruleEnd;
  }
}

bool Junctions::Decided(size_t i) const {
  return i > 0 && i < size() && !points_[i].punctuation && !points_[i - 1].punctuation;
}

size_t Junctions::Keys(size_t i, uint32_t* keys) const {
  size_t count = 0;
  const auto add = [keys, &count](uint32_t key) { keys[count++] = key; };
  const AccentPhraseRecord& cur = *records_[i];
  const AccentPhraseRecord& prev = *records_[i - 1];
  const uint32_t r = points_[i].ruleKind;
  const uint32_t cc = points_[i].posClass;
  const uint32_t cp = points_[i - 1].posClass;
  const uint32_t cn = i + 1 < size() ? points_[i + 1].posClass : kNoRecord;
  const uint32_t cb = i >= 2 ? points_[i - 2].posClass : kNoRecord;
  const uint32_t idc = points_[i].identity;
  const uint32_t idp = points_[i - 1].identity;

  // The rules' phrase that cur would join and the one it would open: where
  // it starts, where the next rule boundary after cur lies.
  const size_t head = points_[i - 1].ruleHead;
  const size_t end = points_[i + 1].ruleEnd;
  const int before = points_[i].moraeBefore;
  const int phraseMorae = before - points_[head].moraeBefore;
  const int restMorae = points_[end].moraeBefore - before;
  const int pauseDistance = before - points_[points_[i].stretchStart].moraeBefore;
  const uint32_t headAccent = records_[head]->accent != 0;
  const uint32_t prevAccent = prev.accent != 0;
  const uint32_t curMorae = Capped(cur.moraCount(), 6);
  const uint32_t nextMorae =
      i + 1 < size() ? Capped(points_[i + 2].moraeBefore - points_[i + 1].moraeBefore, 6) : 0;
  const TokenRecord curToken(cur.node->token);
  const TokenRecord prevToken(prev.node->token);
  const uint32_t ruleCode = cur.ruleCount > 0 ? static_cast<uint32_t>(cur.ruleCode[0]) : 255;

  add(KeyOf(kRuleKind, r));
  add(KeyOf(kRuleClassPair, r, cp, cc));
  add(KeyOf(kClassPair, cp, cc));
  add(KeyOf(kCurClass, cc));
  add(KeyOf(kPrevClass, cp));
  if (idc != 0) {
    add(KeyOf(kCurWord, idc));
    add(KeyOf(kCurWordPrevClass, idc, cp));
    add(KeyOf(kCurWordNextClass, idc, cn));
  }
  if (idp != 0) {
    add(KeyOf(kPrevWord, idp));
    add(KeyOf(kPrevWordCurClass, idp, cc));
    add(KeyOf(kPrevWordCurClassRule, idp, cc, r));
  }
  if (idc != 0 && idp != 0) add(KeyOf(kWordPair, idp, idc));
  add(KeyOf(kCurNextClass, cc, cn));
  add(KeyOf(kRuleNextClass, r, cn));
  add(KeyOf(kClassTriple, cp, cc, cn));
  add(KeyOf(kBeforeClassPair, cb, cp, cc));
  add(KeyOf(kCurMoraeClass, curMorae, cc));
  add(KeyOf(kPrevMoraeClass, Capped(prev.moraCount(), 6), cp));
  add(KeyOf(kNextMoraeClass, nextMorae, cn));
  add(KeyOf(kPhraseMoraeRule, Capped(phraseMorae, 12), r));
  add(KeyOf(kRestMoraeRule, Capped(restMorae, 12), r));
  add(KeyOf(kPhraseMoraeClass, Capped(phraseMorae, 10), cc));
  add(KeyOf(kRestMoraeClass, Capped(restMorae, 10), cc));
  add(KeyOf(kPhraseRestMorae, Capped(phraseMorae, 10), Capped(restMorae, 10)));
  add(KeyOf(kHeadAccentRule, headAccent, r));
  add(KeyOf(kHeadAccentClass, headAccent, cc));
  add(KeyOf(kPrevAccentPair, prevAccent, cp, cc));
  add(KeyOf(kPauseDistanceRule, PauseDistanceStep(pauseDistance), r));
  add(KeyOf(kPauseDistanceClass, PauseDistanceStep(pauseDistance), cc));
  add(KeyOf(kJoinMarkPair, static_cast<uint32_t>(curToken.joinMark()), cp, cc));
  add(KeyOf(kContinuativePair, prevToken.isContinuative(), curToken.isContinuative(), cc));
  add(KeyOf(kRuleCodeRule, ruleCode, r));
  const uint32_t joined = Capped(phraseMorae + restMorae, 16);
  add(KeyOf(kJoinedMoraeRule, joined, r));
  add(KeyOf(kJoinedMoraeClassPair, Capped(phraseMorae + restMorae, 12), cp, cc));
  if (idc != 0) {
    add(KeyOf(kCurWordPhraseMorae, idc, Capped(phraseMorae, 8)));
    add(KeyOf(kCurWordRestMorae, idc, Capped(restMorae, 8)));
  }
  return count;
}

void ApplyPhraseModel(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  const PhraseModel& model = context.phraseModel;
  if (!model.present()) return;
  const Junctions junctions(context, *records);
  uint32_t keys[kMaxJunctionKeys];
  for (size_t i = 1; i < junctions.size(); ++i) {
    if (!junctions.Decided(i)) continue;
    const size_t count = junctions.Keys(i, keys);
    const uint16_t rule = junctions.RuleKind(i);
    int64_t score = model.bias();
    score += rule != kJoinSamePhrase ? model.ruleWeight() : -int64_t{model.ruleWeight()};
    for (size_t k = 0; k < count; ++k) score += model.WeightOf(keys[k]);
    uint16_t kind = kJoinSamePhrase;
    if (score > 0) kind = rule != kJoinSamePhrase ? rule : uint16_t{kJoinNewPhrase};
    (*records)[i]->joinKind = kind;
  }
}

}  // namespace yomiran
