/*
 * Copies the model's weights for the short-ranged templates into one flat array, all zeros without
 * a model.
 */
#include "converter/accent/phrase_scorer.h"

namespace yomiran {

PhraseScorer::PhraseScorer(const PhraseModel& model) : model_(model) {
  using phrase_scorer_shapes::kLayout;
  dense_.assign(kLayout.offsets[kTemplateEnd], 0);
  if (!model.present()) return;
  for (uint32_t u = kRuleKind; u < kTemplateEnd; ++u) {
    const auto t = static_cast<FeatureTemplate>(u);
    const phrase_scorer_shapes::Shape& s = kLayout.shapes[t];
    int32_t* weight = dense_.data() + kLayout.offsets[t];
    // c runs fastest, matching the index in Weight: kRuleNextClass with (2, 5) lies 2 * 112 + 5 =
    // 229 past its offset.
    for (uint32_t a = 0; a < s.a; ++a)
      for (uint32_t b = 0; b < s.b; ++b)
        for (uint32_t c = 0; c < s.c; ++c) *weight++ = model.WeightOf(KeyOf(t, a, b, c));
  }
}

}  // namespace yomiran
