// The weights of the phrase model as the junctions look them up.
//
// A junction feature is a template and up to three small values; its key
// in the model is their hash (KeyOf). Hashing a key and probing the model's
// table for it took most of the time of the phrase decisions, so the
// templates whose values all lie in short ranges (a rule kind, a class, a
// capped mora count) have the weights of every value laid out in one array,
// indexed by the values: made from the model's table once per instance, a
// lookup there is an index and a load. Values outside those ranges, and the
// templates of word identities and of class pairs and triples, are hashed
// and looked up in the model as before. Both give the weight of the same
// key.
#ifndef YOMIRAN_CONVERTER_ACCENT_PHRASE_SCORER_H_
#define YOMIRAN_CONVERTER_ACCENT_PHRASE_SCORER_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary/phrase_model.h"

namespace yomiran {

// The feature templates. Their numbers are part of the keys the trained
// weights name: change one and the model must be trained again.
enum FeatureTemplate : uint32_t {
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
  kTemplateEnd,
};

// The key of a feature: a hash of the template and its values (at most
// three), each value times its own odd constant, summed in 64 bits, then
// mixed down to 32.
inline uint32_t KeyOf(FeatureTemplate t, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
  uint64_t x = (uint64_t{t} + 1) * 0x9E3779B97F4A7C15u + a * 0xC2B2AE3D27D4EB4Fu +
               b * 0x165667B19E3779F9u + c * 0xD6E8FEB86659FD93u;
  x ^= x >> 29;
  x *= 0xBF58476D1CE4E5B9u;
  return static_cast<uint32_t>(x >> 32);
}

namespace phrase_scorer_shapes {

// The values of a template that the array holds: a below a, b below b, c
// below c; a of 0 for a template the array does not hold. A class value is
// a class code of the junctions (a part-of-speech class, or one of the codes
// beside them, all below kClasses for a sound dictionary); a rule value a
// join kind.
struct Shape {
  uint32_t a = 0;
  uint32_t b = 1;
  uint32_t c = 1;
};
constexpr uint32_t kClasses = 112;
constexpr uint32_t kRules = 4;

constexpr Shape ShapeOf(FeatureTemplate t) {
  switch (t) {
    case kRuleKind: return {kRules, 1, 1};
    case kCurClass:
    case kPrevClass: return {kClasses, 1, 1};
    case kRuleNextClass: return {kRules, kClasses, 1};
    case kCurMoraeClass:
    case kPrevMoraeClass:
    case kNextMoraeClass: return {7, kClasses, 1};
    case kPhraseMoraeRule:
    case kRestMoraeRule: return {13, kRules, 1};
    case kPhraseMoraeClass:
    case kRestMoraeClass: return {11, kClasses, 1};
    case kPhraseRestMorae: return {11, 11, 1};
    case kHeadAccentRule: return {2, kRules, 1};
    case kHeadAccentClass: return {2, kClasses, 1};
    case kPauseDistanceRule: return {8, kRules, 1};
    case kPauseDistanceClass: return {8, kClasses, 1};
    case kContinuativePair: return {2, 2, kClasses};
    case kRuleCodeRule: return {256, kRules, 1};
    case kJoinedMoraeRule: return {17, kRules, 1};
    default: return {0, 1, 1};
  }
}

// Each template's shape, and where its weights begin in the array; the
// entry of kTemplateEnd is the array's size.
struct Layout {
  Shape shapes[kTemplateEnd + 1];
  size_t offsets[kTemplateEnd + 1];
};
constexpr Layout MakeLayout() {
  Layout layout{};
  size_t offset = 0;
  for (uint32_t u = 0; u <= kTemplateEnd; ++u) {
    const Shape s = u == kTemplateEnd ? Shape{} : ShapeOf(static_cast<FeatureTemplate>(u));
    layout.shapes[u] = s;
    layout.offsets[u] = offset;
    offset += size_t{s.a} * s.b * s.c;
  }
  return layout;
}
inline constexpr Layout kLayout = MakeLayout();

}  // namespace phrase_scorer_shapes

// Made once per instance from its model and only read from then on, so
// threads may share one. Copies the model's view; the model's bytes must
// outlive the scorer.
class PhraseScorer {
 public:
  // Without a model: every weight 0.
  PhraseScorer() : PhraseScorer(PhraseModel()) {}
  explicit PhraseScorer(const PhraseModel& model);

  const PhraseModel& model() const { return model_; }

  // The weight of KeyOf(t, a, b, c) in the model.
  int32_t Weight(FeatureTemplate t, uint32_t a, uint32_t b = 0, uint32_t c = 0) const {
    using phrase_scorer_shapes::kLayout;
    const phrase_scorer_shapes::Shape& s = kLayout.shapes[t];
    if (a < s.a && b < s.b && c < s.c)
      return dense_[kLayout.offsets[t] + (size_t{a} * s.b + b) * s.c + c];
    return model_.WeightOf(KeyOf(t, a, b, c));
  }

 private:
  PhraseModel model_;
  std::vector<int32_t> dense_;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PHRASE_SCORER_H_
