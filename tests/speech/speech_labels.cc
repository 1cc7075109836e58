/*
 * Turns accent phrases into full-context labels, one for each phoneme. UtteranceLabels first
 * flattens the phrases into a list of units, each with its own A and F text, and only then has
 * Label write them out, since a label also names the two phonemes on either side. PlainLabel works
 * apart from that list and sets five given phonemes before unknown fields.
 */
#include "tests/speech/speech_labels.h"

namespace yomiran {
namespace testing {
namespace {

struct Unit {
  std::string phoneme;
  std::string a;  // the A fields, "xx+xx+xx" outside a phrase
  std::string f;  // the F fields
};

std::string Label(const std::vector<Unit>& units, size_t i) {
  // Takes a signed index, because the first unit asks for -2 and -1; a place outside the list
  // reads xx.
  auto at = [&](long k) -> std::string {
    return k < 0 || k >= static_cast<long>(units.size()) ? "xx" : units[k].phoneme;
  };
  const long n = static_cast<long>(i);
  return at(n - 2) + "^" + at(n - 1) + "-" + at(n) + "+" + at(n + 1) + "=" + at(n + 2) +
         "/A:" + units[i].a + "/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:" +
         units[i].f + "/G:xx_xx%xx_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:xx+xx-xx";
}

constexpr char kNoPosition[] = "xx+xx+xx";
constexpr char kNoPhrase[] = "xx_xx#xx_xx@xx_xx|xx_xx";

}  // namespace

std::vector<std::string> UtteranceLabels(const std::vector<TestPhrase>& phrases) {
  std::vector<Unit> units = {{"sil", kNoPosition, kNoPhrase}};
  for (const TestPhrase& phrase : phrases) {
    const int count = static_cast<int>(phrase.morae.size());
    // A flat phrase measures from its last mora. Three morae with accent 0 give the A fields
    // -2+1+3, -1+2+2 and 0+3+1; with accent 1 they give 0+1+3, 1+2+2 and 2+3+1.
    const int nucleus = phrase.accent == 0 ? count : phrase.accent;
    const std::string f = std::to_string(count) + "_" + std::to_string(phrase.accent) +
                          "#0_xx@1_1|1_" + std::to_string(count);
    for (int k = 1; k <= count; ++k) {
      const std::string a = std::to_string(k - nucleus) + "+" + std::to_string(k) + "+" +
                            std::to_string(count - k + 1);
      for (const std::string& phoneme : phrase.morae[k - 1]) units.push_back({phoneme, a, f});
    }
    if (phrase.pauseAfter) units.push_back({"pau", kNoPosition, kNoPhrase});
  }
  units.push_back({"sil", kNoPosition, kNoPhrase});
  std::vector<std::string> labels;
  for (size_t i = 0; i < units.size(); ++i) labels.push_back(Label(units, i));
  return labels;
}

std::string PlainLabel(const std::string& p1, const std::string& p2, const std::string& p3,
                       const std::string& p4, const std::string& p5) {
  return p1 + "^" + p2 + "-" + p3 + "+" + p4 + "=" + p5 +
         "/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:xx_xx#xx_xx@xx_xx|"
         "xx_xx/G:xx_xx%xx_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:xx+xx-xx";
}

}  // namespace testing
}  // namespace yomiran
