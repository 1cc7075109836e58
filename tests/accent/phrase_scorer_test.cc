#include "converter/accent/phrase_scorer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/byte_view.h"
#include "dictionary/phrase_model.h"

namespace yomiran {
namespace {

using phrase_scorer_shapes::kLayout;

struct Feature {
  FeatureTemplate t;
  uint32_t a, b, c;
};

// Every feature whose weight the scorer's array holds, and for each of them
// the neighbours just past the array's bounds (which the model's table
// answers).
std::vector<Feature> FeaturesAtAndPastTheBounds() {
  std::vector<Feature> features;
  for (uint32_t u = kRuleKind; u < kTemplateEnd; ++u) {
    const auto t = static_cast<FeatureTemplate>(u);
    const phrase_scorer_shapes::Shape& s = kLayout.shapes[t];
    for (uint32_t a = 0; a <= s.a; ++a)
      for (uint32_t b = 0; b <= s.b; ++b)
        for (uint32_t c = 0; c <= s.c; ++c) {
          const int past = (a == s.a) + (b == s.b) + (c == s.c);
          if (past <= 1) features.push_back({t, a, b, c});
        }
  }
  return features;
}

// A distinct weight for each feature.
int32_t WeightFor(size_t i) { return static_cast<int32_t>(i % 2 == 0 ? i + 1 : -(i + 1)); }

TEST(PhraseScorerTest, EveryFeatureHasTheWeightOfItsKey) {
  const std::vector<Feature> features = FeaturesAtAndPastTheBounds();
  std::vector<std::pair<uint32_t, int32_t>> weights;
  for (size_t i = 0; i < features.size(); ++i) {
    const Feature& f = features[i];
    weights.emplace_back(KeyOf(f.t, f.a, f.b, f.c), WeightFor(i));
  }
  std::string bytes;
  AppendPhraseModel(&bytes, -3, 5, weights);
  const PhraseModel model = PhraseModel::Find(ViewOf(bytes));
  ASSERT_TRUE(model.present());
  const PhraseScorer scorer(model);
  EXPECT_EQ(scorer.model().bias(), -3);
  size_t own = 0;
  for (size_t i = 0; i < features.size(); ++i) {
    const Feature& f = features[i];
    // Keys of distinct features may meet; the model then holds the first.
    const int32_t expected = model.WeightOf(KeyOf(f.t, f.a, f.b, f.c));
    own += expected == WeightFor(i);
    ASSERT_EQ(scorer.Weight(f.t, f.a, f.b, f.c), expected)
        << "template " << f.t << " values " << f.a << " " << f.b << " " << f.c;
  }
  EXPECT_GE(own + 2, features.size());
  // Hashed templates and values far outside every range.
  EXPECT_EQ(scorer.Weight(kClassTriple, 1, 2, 3), 0);
  EXPECT_EQ(scorer.Weight(kCurClass, 0xFFFFFFFFu), 0);
}

TEST(PhraseScorerTest, WithoutAModelEveryWeightIsZero) {
  const PhraseScorer scorer;
  EXPECT_FALSE(scorer.model().present());
  for (const Feature& f : FeaturesAtAndPastTheBounds())
    ASSERT_EQ(scorer.Weight(f.t, f.a, f.b, f.c), 0) << "template " << f.t;
}

}  // namespace
}  // namespace yomiran
