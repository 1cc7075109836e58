#include "tools/ymdic_build/chain_rule.h"

#include <gtest/gtest.h>

namespace yomiran {
namespace dicbuild {
namespace {

TEST(ChainRuleTest, EncodesEachPartAsConditionAndCode) {
  const struct {
    const char* rule;
    int ownAccent;
    std::vector<uint8_t> bytes;
  } kCases[] = {
      {"*", 0, {}},
      {"", 0, {}},
      {"C2", 0, {0x43}},                          // (0, 3)
      {"C1", 3, {0x42}},                          // accented: code 2
      {"C1", 0, {0x45}},                          // flat: code 5
      {"C3", 0, {0x45}},
      {"C4", 0, {0x46}},
      {"C5", 0, {0x54}},                          // no effect, 20
      // A prefix decides for the word after it.
      {"P1", 0, {0x4D}}, {"P1", 2, {0x4D}},       // 13
      {"P2", 0, {0x4E}}, {"P2", 1, {0x4E}},       // 14
      // An accented word whose parts all have conditions ends with a part
      // that changes nothing.
      {"動詞%F4@1/助詞%F2@1", 1, {0xF1, 0xC4, 0x54}},  // (5, 37) (4, 24) (0, 20)
      {"名詞%F1/動詞%F2@0/形容詞%F2@0", 0, {0x60, 0xE3, 0xA3}},
      {"名詞%F2@-2/名詞%F2@6", 2, {0x62, 0x6A, 0x54}},  // 22 and 30
      // A fall into an unaccented word (F2 with an offset of 1 or more)
      // changes nothing; F2@0 and below still apply.
      {"動詞%F2@1/形容詞%F4@-2", 0, {0xE0, 0xA2}},  // (5, 20) (3, 22)
      {"名詞%F2@-2/名詞%F2@6", 0, {0x62, 0x60}},
      {"動詞%F3@2", 0, {0xEE}},                    // 34
      {"名詞%F4@9", 0, {0x79}},                    // 45
      {"動詞%F4@-1", 0, {0xEF}},                   // 35
      {"動詞%F5", 0, {0xFB}},                      // 47
      // A missing "/" between two conditional parts.
      {"名詞%F2@1/形容詞%F2@-1動詞%F2@0", 1, {0x64, 0xA1, 0xE3}},
      // Repeated parts once; nothing after an unconditional part.
      {"名詞%F4@2/動詞%F4@2/動詞%F4@2", 0, {0x72, 0xF2}},
      {"C3/名詞%F1", 0, {0x45}},
      {"名詞%F1/C3/動詞%F1", 0, {0x60, 0x45}},
  };
  for (const auto& c : kCases) {
    ChainRuleCounts counts;
    EXPECT_EQ(EncodeChainRule(c.rule, c.ownAccent, &counts), c.bytes) << c.rule;
  }
}

TEST(ChainRuleTest, CountsWhatItCannotCarryExactly) {
  ChainRuleCounts counts;
  EXPECT_EQ(EncodeChainRule("動詞%F3@-1", 0, &counts), (std::vector<uint8_t>{0xEB}));  // 31
  EXPECT_EQ(EncodeChainRule("形容詞%F4@-2", 0, &counts), (std::vector<uint8_t>{0xA2}));  // 22
  EXPECT_EQ(counts.approximated, 2);

  EXPECT_TRUE(EncodeChainRule("-1", 0, &counts).empty());
  EXPECT_TRUE(EncodeChainRule("1", 0, &counts).empty());
  EXPECT_TRUE(EncodeChainRule("動詞F4@0", 0, &counts).empty());
  EXPECT_EQ(counts.unreadable, 3);

  EXPECT_EQ(EncodeChainRule("動詞%F1/特殊助動詞%F2@0", 0, &counts),
            (std::vector<uint8_t>{0xE0}));
  EXPECT_EQ(counts.noCondition, 1);

  // Codes outside what a byte of the condition holds, and offsets no code has.
  EXPECT_TRUE(EncodeChainRule("F4@1", 0, &counts).empty());
  EXPECT_TRUE(EncodeChainRule("名詞%C2", 0, &counts).empty());
  EXPECT_TRUE(EncodeChainRule("名詞%F2@7", 1, &counts).empty());
  EXPECT_EQ(counts.unencodable, 3);

  EXPECT_EQ(EncodeChainRule("名詞%F1/動詞%F1/形容詞%F1/助詞%F1", 0, &counts).size(), 3u);
  EXPECT_EQ(counts.beyondThree, 1);
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
