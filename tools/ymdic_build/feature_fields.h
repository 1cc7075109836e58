// The comma-separated fields of a MeCab feature string.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_FEATURE_FIELDS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_FEATURE_FIELDS_H_

#include <string>
#include <string_view>
#include <vector>

namespace yomiran {
namespace dicbuild {

// Splits feature at commas into fields (resized to the field count; the
// strings are reused between calls). A field in double quotes may hold
// commas, and "" inside it is one quote, as in MeCab's CSV. Returns false
// for a quote that is never closed.
bool SplitFeature(std::string_view feature, std::vector<std::string>* fields);

// The fields of an OpenJTalk NAIST-jdic feature string, by index.
enum FeatureField {
  kPos = 0,
  kPos1 = 1,
  kPos2 = 2,
  kConjugationType = 4,
  kConjugationForm = 5,
  kBase = 6,
  kReading = 7,
  kPronunciation = 8,
  kAccent = 9,
  kChainRule = 10,
};

// The leading number of an "n/m" accent field (the accent nucleus), or -1
// when the field does not begin with a digit.
int LeadingNumber(const std::string& field);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_FEATURE_FIELDS_H_
