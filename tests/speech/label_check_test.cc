/*
 * Feeds single lines to CheckFullContextLabel. One test gives it labels it must take, with unknown
 * fields, with numbers and with times in front; the other damages a good label in one place per
 * case and compares the whole error text, so a change of wording there shows up here.
 */
#include "speech/label_check.h"

#include <gtest/gtest.h>

#include "tests/speech/speech_labels.h"

namespace yomiran {
namespace {

TEST(LabelCheckTest, TakesLabelsOfTheFormatWithOrWithoutTimes) {
  const std::string plain = testing::PlainLabel("xx", "sil", "ky", "o", "o");
  const std::string withNumbers =
      "ky^o-o+w=a/A:-1+2+2/B:xx-xx_xx/C:02_xx+xx/D:24+xx_xx/E:xx_xx!xx_xx-xx/F:3_1#0_xx@1_3|1_10"
      "/G:2_1%0_xx_1/H:xx_xx/I:3-10@1+1&1-3|1+10/J:xx_xx/K:1+3-10";
  std::string error;
  for (const std::string& line : {plain, withNumbers, "0 3100000 " + plain}) {
    EXPECT_TRUE(CheckFullContextLabel(line, &error)) << line << ": " << error;
  }
}

TEST(LabelCheckTest, RefusesWhatIsNoLabel) {
  const std::string good = testing::PlainLabel("xx", "sil", "a", "i", "u");
  struct Case {
    std::string line;
    const char* error;
  };
  // Fields count from 1 across the whole label: the phonemes are 1 to 5, so the first A field is
  // 6. Cutting six characters drops "+xx-xx" and leaves the label ending in field 48. A trailing
  // space after two times leaves an empty label, hence the complaint about field 1.
  const Case cases[] = {
      {"", "no \"^\" after field 1"},
      {"garbage", "no \"^\" after field 1"},
      {"0 100 ", "no \"^\" after field 1"},
      {"0 100", "not a label, nor a start and an end time before one"},
      {"a b " + good, "not a label, nor a start and an end time before one"},
      {good.substr(0, good.size() - 6), "no \"+\" after field 48"},
      {good + "x", "the last field is \"xxx\""},
      {"xx^1-a+i=u" + good.substr(good.find("/A:")), "field 2 is \"1\""},
      {"xx^sil-a+i=u/A:x+xx+xx" + good.substr(good.find("/B:")), "field 6 is \"x\""},
      {"xx^sil-a+i=u/A:-+xx+xx" + good.substr(good.find("/B:")), "field 6 is \"-\""},
      {"xx^sil-a+i=u/A:1 2+xx+xx" + good.substr(good.find("/B:")),
       "not a label, nor a start and an end time before one"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CheckFullContextLabel(c.line, &error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

}  // namespace
}  // namespace yomiran
