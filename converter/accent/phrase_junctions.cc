/*
 * Decides between opening and continuing an accent phrase at each junction by summing model
 * weights over the junction's features. The Junctions constructor walks the list once forwards and
 * once backwards and stores the rules' join kinds, classes, running mora totals and phrase limits
 * in points_. VisitFeatures combines these with a few record fields and hands each feature to a
 * sink, which either stores its key (Keys) or adds its weight (Score). ApplyPhraseModel writes the
 * outcome back to joinKind, so the rules must have set that field first.
 */
#include "converter/accent/phrase_junctions.h"

#include <algorithm>

#include "base/inline_calls.h"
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
// A symbol whose first mora code is 5 gets 105. Codes up to 111 fall inside the scorer's array
// (kClasses is 112); a larger one is looked up by its hash.
constexpr int kPunctuationBase = 100;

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
  // Inclusive upper bounds: 0 morae give step 0, 5 give step 3, and 20 or more give step 7. The
  // scorer's shapes for the pause distance templates hold exactly these eight steps.
  static constexpr int kSteps[] = {0, 2, 4, 6, 9, 14, 19};
  uint32_t step = 0;
  for (int bound : kSteps) {
    if (morae <= bound) return step;
    ++step;
  }
  return step;
}

}  // namespace

// The mora count is tested first because moraCodes[0] is read next; a record without morae is
// never punctuation.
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
    // The running total is written one point ahead, so the end point holds the morae of the whole
    // list. Records of 3 morae, "、" and 2 morae give 0, 3, 3, 5.
    points_[i + 1].moraeBefore =
        point.moraeBefore + (point.punctuation ? 0 : record.moraCount());
    if (!point.punctuation &&
        (IsFunctionWord(point.posClass) || record.moraCount() <= kShortWordMorae)) {
      // The hash starts from the class, so that words with the same morae but different classes
      // can be told apart.
      uint32_t identity = KeyOf(kCurWord, static_cast<uint32_t>(point.posClass));
      for (uint8_t code : record.moraCodes) identity = identity * 16777619u ^ code;
      // The low bit is forced on because VisitFeatures takes 0 to mean a word without identity.
      point.identity = identity | 1;
    }
    if (i > 0) {
      const Point& before = points_[i - 1];
      // A record after punctuation starts a phrase even when its joinKind continues one. Record 0
      // keeps the default start, 0.
      const bool opens = point.ruleKind != kJoinSamePhrase || before.punctuation;
      point.ruleHead = opens ? i : before.ruleHead;
      point.stretchStart = before.punctuation ? i : before.stretchStart;
    }
  }
  points_[n].ruleEnd = n;
  // Runs backwards because ruleEnd is taken from the following point, with the end point as the
  // last resort. Join kinds 0, 0, 1, 0 give ruleEnd 2, 2, 2, 4 and ruleHead 0, 0, 2, 2.
  for (size_t i = n; i-- > 0;) {
    const Point& point = points_[i];
    const bool ends = point.ruleKind != kJoinSamePhrase || point.punctuation;
    points_[i].ruleEnd = ends ? i : points_[i + 1].ruleEnd;
  }
}

bool Junctions::Decided(size_t i) const {
  // The range checks come first, as they keep both reads of points_ in bounds.
  return i > 0 && i < size() && !points_[i].punctuation && !points_[i - 1].punctuation;
}

template <typename Sink>
void Junctions::VisitFeatures(size_t i, Sink& sink) const {
  const auto add = [&sink](FeatureTemplate t, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    sink(t, a, b, c);
  };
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
  // Searches from i + 1, so that a rule boundary at cur itself does not cut the rest to nothing.
  // With join kinds 0, 0, 1, 0 and 2, 1, 3, 1 morae, junction 2 has 3 phrase morae and 4 rest
  // morae.
  const size_t end = points_[i + 1].ruleEnd;
  const int before = points_[i].moraeBefore;
  const int phraseMorae = before - points_[head].moraeBefore;
  const int restMorae = points_[end].moraeBefore - before;
  const int pauseDistance = before - points_[points_[i].stretchStart].moraeBefore;
  const uint32_t headAccent = records_[head]->accent != 0;
  const uint32_t prevAccent = prev.accent != 0;
  const uint32_t curMorae = Capped(cur.moraCount(), 6);
  // Taken from the running totals, so following punctuation counts 0 morae.
  const uint32_t nextMorae =
      i + 1 < size() ? Capped(points_[i + 2].moraeBefore - points_[i + 1].moraeBefore, 6) : 0;
  const TokenRecord curToken(cur.node->token);
  const TokenRecord prevToken(prev.node->token);
  const uint32_t ruleCode = cur.ruleCount > 0 ? static_cast<uint32_t>(cur.ruleCode[0]) : 255;

  add(kRuleKind, r);
  add(kRuleClassPair, r, cp, cc);
  add(kClassPair, cp, cc);
  add(kCurClass, cc);
  add(kPrevClass, cp);
  if (idc != 0) {
    add(kCurWord, idc);
    add(kCurWordPrevClass, idc, cp);
    add(kCurWordNextClass, idc, cn);
  }
  if (idp != 0) {
    add(kPrevWord, idp);
    add(kPrevWordCurClass, idp, cc);
    add(kPrevWordCurClassRule, idp, cc, r);
  }
  if (idc != 0 && idp != 0) add(kWordPair, idp, idc);
  add(kCurNextClass, cc, cn);
  add(kRuleNextClass, r, cn);
  add(kClassTriple, cp, cc, cn);
  add(kBeforeClassPair, cb, cp, cc);
  add(kCurMoraeClass, curMorae, cc);
  add(kPrevMoraeClass, Capped(prev.moraCount(), 6), cp);
  add(kNextMoraeClass, nextMorae, cn);
  add(kPhraseMoraeRule, Capped(phraseMorae, 12), r);
  add(kRestMoraeRule, Capped(restMorae, 12), r);
  add(kPhraseMoraeClass, Capped(phraseMorae, 10), cc);
  add(kRestMoraeClass, Capped(restMorae, 10), cc);
  add(kPhraseRestMorae, Capped(phraseMorae, 10), Capped(restMorae, 10));
  add(kHeadAccentRule, headAccent, r);
  add(kHeadAccentClass, headAccent, cc);
  add(kPrevAccentPair, prevAccent, cp, cc);
  add(kPauseDistanceRule, PauseDistanceStep(pauseDistance), r);
  add(kPauseDistanceClass, PauseDistanceStep(pauseDistance), cc);
  add(kJoinMarkPair, static_cast<uint32_t>(curToken.joinMark()), cp, cc);
  add(kContinuativePair, prevToken.isContinuative(), curToken.isContinuative(), cc);
  add(kRuleCodeRule, ruleCode, r);
  // The length of the phrase if the two sides were joined.
  const uint32_t joined = Capped(phraseMorae + restMorae, 16);
  add(kJoinedMoraeRule, joined, r);
  add(kJoinedMoraeClassPair, Capped(phraseMorae + restMorae, 12), cp, cc);
  if (idc != 0) {
    add(kCurWordPhraseMorae, idc, Capped(phraseMorae, 8));
    add(kCurWordRestMorae, idc, Capped(restMorae, 8));
  }
}

// Each template is visited at most once, which makes at most 36 keys.
size_t Junctions::Keys(size_t i, uint32_t* keys) const {
  size_t count = 0;
  const auto sink = [keys, &count](FeatureTemplate t, uint32_t a, uint32_t b, uint32_t c) {
    keys[count++] = KeyOf(t, a, b, c);
  };
  VisitFeatures(i, sink);
  return count;
}

// Score has every call of its feature walk inlined, so that each feature's
// template is a constant where its weight is looked up: the shape checks
// fold away, and a weight in the array costs an index and a load.
YOMIRAN_INLINE_CALLS int64_t Junctions::Score(size_t i, const PhraseScorer& scorer) const {
  const PhraseModel& model = scorer.model();
  int64_t score = model.bias();
  score += RuleKind(i) != kJoinSamePhrase ? model.ruleWeight() : -int64_t{model.ruleWeight()};
  const auto sink = [&scorer, &score](FeatureTemplate t, uint32_t a, uint32_t b, uint32_t c) {
    score += scorer.Weight(t, a, b, c);
  };
  VisitFeatures(i, sink);
  return score;
}

void ApplyPhraseModel(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  const PhraseScorer& scorer = context.phraseScorer;
  if (!scorer.model().present()) return;
  // Built before the first write: RuleKind and the features use the kinds copied here, so a
  // rewritten joinKind does not affect later junctions.
  const Junctions junctions(context, *records);
  for (size_t i = 1; i < junctions.size(); ++i) {
    if (!junctions.Decided(i)) continue;
    const uint16_t rule = junctions.RuleKind(i);
    uint16_t kind = kJoinSamePhrase;
    // A score of exactly 0 joins. Above 0, rule kind 3 stays 3 and rule kind 0 becomes 1.
    if (junctions.Score(i, scorer) > 0)
      kind = rule != kJoinSamePhrase ? rule : uint16_t{kJoinNewPhrase};
    (*records)[i]->joinKind = kind;
  }
}

}  // namespace yomiran
