/*
 * Checks the mapping between word classes and their dictionary names in both directions, and which
 * set predicates hold for a class. The first test walks the class values by number and looks each
 * name up again. The second turns the predicates' answers into a string of letters and compares it
 * with a table.
 */
#include "dictionary/pos_class.h"

#include <gtest/gtest.h>

#include <string>

namespace yomiran {
namespace {

TEST(PosClassTest, EveryListedClassHasTheNameThatFindsIt) {
  // Covers the values below kOtherNounClass, so a class numbered from there on gets no round trip
  // here.
  for (int c = 0; c < kOtherNounClass; ++c) {
    const PosClass posClass = static_cast<PosClass>(c);
    ASSERT_FALSE(PosClassName(posClass).empty()) << c;
    EXPECT_EQ(PosClassNamed(PosClassName(posClass)), posClass) << c;
  }
  EXPECT_EQ(PosClassName(kCommonNounClass), "名詞,一般,*,*");
  EXPECT_EQ(PosClassName(kCounterClass), "名詞,接尾,助数詞,*");
  EXPECT_TRUE(PosClassName(kOtherNounClass).empty());
  EXPECT_TRUE(PosClassName(kNoPosClass).empty());
  // A value cast from a bare number must give an empty name too.
  EXPECT_TRUE(PosClassName(static_cast<PosClass>(200)).empty());
  EXPECT_EQ(PosClassNamed("名詞,非自立,*,*"), kNoPosClass);
  EXPECT_EQ(PosClassNamed(""), kNoPosClass);
}

// Each class's membership in the sets, as a row of letters: A adjective,
// P particle, X prefix, V verb, D adverb, S suffix, U noun suffix, N noun,
// F non-suffix noun, E dependent noun, R verbal noun.
std::string SetsOf(PosClass c) {
  // Letters are appended in the order of the checks, so the table must spell them that way:
  // kVerbalSuffixClass passes S, U, N and R and gives "SUNR", without F because it is a suffix.
  std::string sets;
  if (IsAdjective(c)) sets += 'A';
  if (IsParticle(c)) sets += 'P';
  if (IsPrefix(c)) sets += 'X';
  if (IsVerb(c)) sets += 'V';
  if (IsAdverb(c)) sets += 'D';
  if (IsSuffix(c)) sets += 'S';
  if (IsNounSuffix(c)) sets += 'U';
  if (IsNoun(c)) sets += 'N';
  if (IsNonSuffixNoun(c)) sets += 'F';
  if (IsDependentNoun(c)) sets += 'E';
  if (IsVerbalNoun(c)) sets += 'R';
  return sets;
}

TEST(PosClassTest, SetsHoldTheirClasses) {
  const struct {
    PosClass posClass;
    const char* sets;
  } kCases[] = {
      {kNoPosClass, ""},
      {kOtherInterjectionClass, ""},
      {kSymbolClass, ""},
      {kAdjectiveClass, "A"},
      {kAdjectiveSuffixClass, "AS"},
      {kCaseParticleClass, "P"},
      {kAdnominalParticleClass, "P"},
      {kAuxiliaryClass, ""},
      {kNounPrefixClass, "X"},
      {kVerbSuffixClass, "VS"},
      {kParticleTakingAdverbClass, "D"},
      {kVerbalNounClass, "NFR"},
      {kNumberClass, "NF"},
      {kVerbalSuffixClass, "SUNR"},
      {kCounterClass, "SUN"},
      {kAdverbialSuffixClass, "SUN"},
      {kPronounClass, "NF"},
      {kDependentNounClass, "NFE"},
      {kDependentAdverbialNounClass, "NFE"},
      {kAdverbialNounClass, "NF"},
      {kAdnominalClass, ""},
      {kOtherNounClass, "NFE"},
      {static_cast<PosClass>(200), ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(SetsOf(c.posClass), c.sets) << c.posClass;
}

}  // namespace
}  // namespace yomiran
