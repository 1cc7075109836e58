#include "tools/ymdic_build/kana_reader.h"

#include <gtest/gtest.h>

#include "notation/mora_code_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

TEST(KanaReaderTest, ReadsEveryMoraOfTheCodeTable) {
  const KanaReader reader;
  for (int code = kFirstMoraCode; code <= 152; ++code) {
    std::vector<uint8_t> codes;
    ASSERT_TRUE(reader.Read(MoraText(code), &codes)) << code;
    EXPECT_EQ(codes, std::vector<uint8_t>{static_cast<uint8_t>(code)}) << code;
  }
}

TEST(KanaReaderTest, ReadsPronunciations) {
  const struct {
    const char16_t* text;
    std::vector<uint8_t> codes;
  } kCases[] = {
      {u"トーキョー", {27, 152, 86, 152}},
      {u"キ゜ャク", {113, 17}},          // the nasal row attaches like a small kana
      {u"マス’", {39, 155}},              // ’ devoices the unit before it
      {u"ア’", {10}},                     // ... and is ignored after one without a devoiced code
      {u"タカヲ:ククル", {25, 15, 14, 17, 17, 46}},  // compound parts, ヲ as オ
      {u"ヴァイオリン", {69, 11, 14, 45, 150}},
      {u"ヅ", {60}},
      {u"チャュ", {94}},                  // a rare unit of the source
      {u"ゴォォ", {58, 152, 152}},
      {u"ッ", {151}},
      {u"ァ", {10}},                      // a small kana alone
  };
  const KanaReader reader;
  for (const auto& c : kCases) {
    std::vector<uint8_t> codes;
    EXPECT_TRUE(reader.Read(c.text, &codes));
    EXPECT_EQ(codes, c.codes);
  }
}

TEST(KanaReaderTest, RefusesWhatIsNoKana) {
  const KanaReader reader;
  for (const char16_t* text : {u"。", u"ヴヮ", u"かな", u"’ア", u"ア’’"}) {
    std::vector<uint8_t> codes;
    EXPECT_FALSE(reader.Read(text, &codes));
  }
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
