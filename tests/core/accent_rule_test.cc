/*
 * Checks how an accent rule's condition and code pack into one byte: the round trip of each
 * accepted pair, fixed byte values, and the limits of what is accepted.
 */
#include "dictionary/accent_rule.h"

#include <gtest/gtest.h>

namespace yomiran {
namespace {

// The 256 held pairs are as many as a byte has values, and since each decodes to itself no two
// share a byte; a further pair could not fit.
TEST(AccentRuleTest, EveryHeldPairSurvivesItsRuleByte) {
  int held = 0;
  for (int condition = -2; condition <= 5; ++condition) {
    for (int code = 0; code <= kLastRuleCode; ++code) {
      if (!RuleByteHolds(condition, code)) continue;
      ++held;
      const uint8_t byte = EncodeRuleByte(condition, code);
      EXPECT_EQ(RuleConditionOf(byte), condition) << condition << " " << code;
      EXPECT_EQ(RuleCodeOf(byte), code) << condition << " " << code;
    }
  }
  // 32 codes without a condition, 32 with each of the seven others.
  EXPECT_EQ(held, 8 * 32);
}

// The top three bits tell the condition, the low five the code within its range: 0xFD splits into
// 7 and 29, and condition -2 gives 0.
TEST(AccentRuleTest, BytesKeepTheirLayout) {
  const struct {
    int condition;
    int code;
    uint8_t byte;
  } kCases[] = {
      {kAlways, kRuleDefault, 0x40},
      {kAlways, kRuleNextOpensPhrase, 0x4F},
      {kAlways, 31, 0x5F},
      {kAfterNoun, kRuleNoEffect, 0x60},
      {kAfterVerbOrAuxiliary, kRuleFallBeforeOrOwnAccent, 0xFD},
      {-2, kLastRuleCode, 0x1F},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(EncodeRuleByte(c.condition, c.code), c.byte) << c.condition << " " << c.code;
    EXPECT_EQ(RuleConditionOf(c.byte), c.condition);
    EXPECT_EQ(RuleCodeOf(c.byte), c.code);
  }
}

TEST(AccentRuleTest, TheCodesARuleByteHoldsDependOnItsCondition) {
  EXPECT_TRUE(RuleByteHolds(kAlways, 0));
  EXPECT_FALSE(RuleByteHolds(kAlways, 32));
  EXPECT_FALSE(RuleByteHolds(kAfterNoun, kRuleOpensPhraseWeak));
  EXPECT_TRUE(RuleByteHolds(kAfterNoun, kRuleNoEffect));
  EXPECT_FALSE(RuleByteHolds(kAfterNoun, kLastRuleCode + 1));
  // 6 and -3 lie just outside the conditions -2 to 5.
  EXPECT_FALSE(RuleByteHolds(6, kRuleNoEffect));
  EXPECT_FALSE(RuleByteHolds(-3, kRuleNoEffect));
}

}  // namespace
}  // namespace yomiran
