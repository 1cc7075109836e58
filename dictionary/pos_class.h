// The part-of-speech classes: the byte that the POS table gives every
// part-of-speech id, and the sets of classes that the accent rules test.
//
// Classes 0-68 are the parts of speech of the source dictionary's
// pos-id.def, in its order; class 69 holds the nouns outside that list (in
// the source, the dependent nouns without a subclass, 名詞,非自立). The
// dictionary builder gives ids their class by these names (PosClassName),
// and the converter relies on the numbers, so they never change.
#ifndef YOMIRAN_DICTIONARY_POS_CLASS_H_
#define YOMIRAN_DICTIONARY_POS_CLASS_H_

#include <string_view>

namespace yomiran {

// A class byte of the POS table, or kNoPosClass for an id without one. A
// byte outside 0-69 (only a foreign or damaged table holds one) is kept as
// it is and belongs to no set. The part of speech of each class is its
// pos-id.def name, listed in pos_class.cc.
enum PosClass : int {
  kNoPosClass = -1,
  kOtherInterjectionClass = 0,
  kFillerClass = 1,
  kInterjectionClass = 2,
  kAlphabetSymbolClass = 3,
  kSymbolClass = 4,
  kOpeningBracketClass = 5,
  kClosingBracketClass = 6,
  kPeriodClass = 7,
  kSpaceClass = 8,
  kCommaClass = 9,
  kAdjectiveClass = 10,
  kAdjectiveSuffixClass = 11,
  kDependentAdjectiveClass = 12,
  kCaseParticleClass = 13,
  kQuotativeParticleClass = 14,
  kCompoundCaseParticleClass = 15,
  kBindingParticleClass = 16,
  kSentenceEndingParticleClass = 17,
  kConjunctiveParticleClass = 18,
  kSpecialParticleClass = 19,
  kAdverbializingParticleClass = 20,
  kAdverbialParticleClass = 21,
  kAdverbialParallelEndingParticleClass = 22,
  kParallelParticleClass = 23,
  kAdnominalParticleClass = 24,
  kAuxiliaryClass = 25,
  kConjunctionClass = 26,
  kAdjectivePrefixClass = 27,
  kNumberPrefixClass = 28,
  kVerbPrefixClass = 29,
  kNounPrefixClass = 30,
  kVerbClass = 31,
  kVerbSuffixClass = 32,
  kDependentVerbClass = 33,
  kAdverbClass = 34,
  kParticleTakingAdverbClass = 35,
  kVerbalNounClass = 36,
  kNaiAdjectiveStemClass = 37,
  kCommonNounClass = 38,
  kQuotedStringClass = 39,
  kAdjectivalNounClass = 40,
  kProperNounClass = 41,
  kPersonNameClass = 42,
  kSurnameClass = 43,
  kGivenNameClass = 44,
  kOrganizationClass = 45,
  kPlaceNameClass = 46,
  kCountryClass = 47,
  kNumberClass = 48,
  kConjunctiveNounClass = 49,
  kVerbalSuffixClass = 50,
  kNounSuffixClass = 51,
  kAdjectivalSuffixClass = 52,
  kCounterClass = 53,
  kAuxiliaryStemSuffixClass = 54,
  kPersonSuffixClass = 55,
  kPlaceSuffixClass = 56,
  kSpecialSuffixClass = 57,
  kAdverbialSuffixClass = 58,
  kPronounClass = 59,
  kContractedPronounClass = 60,
  kVerbLikeNounClass = 61,
  kSpecialAuxiliaryStemClass = 62,
  kDependentNounClass = 63,
  kDependentAdjectivalNounClass = 64,
  kDependentAuxiliaryStemClass = 65,
  kDependentAdverbialNounClass = 66,
  kAdverbialNounClass = 67,
  kAdnominalClass = 68,
  kOtherNounClass = 69,                // a noun outside the list above
};

// The number of classes, kOtherNounClass included: every class is below it.
constexpr int kPosClassCount = 70;

// The pos-id.def name ("名詞,一般,*,*") of classes 0-68; empty for
// kOtherNounClass and for anything that is no class.
std::string_view PosClassName(PosClass posClass);

// The class named name in pos-id.def, or kNoPosClass.
PosClass PosClassNamed(std::string_view name);

// The sets of classes. kNoPosClass and bytes outside the list are in none.
constexpr bool InClasses(PosClass c, PosClass first, PosClass last) {
  return c >= first && c <= last;
}
constexpr bool IsAdjective(PosClass c) {
  return InClasses(c, kAdjectiveClass, kDependentAdjectiveClass);
}
constexpr bool IsParticle(PosClass c) {
  return InClasses(c, kCaseParticleClass, kAdnominalParticleClass);
}
constexpr bool IsPrefix(PosClass c) {
  return InClasses(c, kAdjectivePrefixClass, kNounPrefixClass);
}
constexpr bool IsVerb(PosClass c) { return InClasses(c, kVerbClass, kDependentVerbClass); }
constexpr bool IsAdverb(PosClass c) {
  return c == kAdverbClass || c == kParticleTakingAdverbClass;
}
// The nouns that attach to the word before them (名詞,接尾).
constexpr bool IsNounSuffix(PosClass c) {
  return InClasses(c, kVerbalSuffixClass, kAdverbialSuffixClass);
}
// The suffixes of every part of speech: adjective, verb and noun suffixes.
constexpr bool IsSuffix(PosClass c) {
  return c == kAdjectiveSuffixClass || c == kVerbSuffixClass || IsNounSuffix(c);
}
// The dependent nouns (名詞,非自立), kOtherNounClass among them.
constexpr bool IsDependentNoun(PosClass c) {
  return InClasses(c, kDependentNounClass, kDependentAdverbialNounClass) ||
         c == kOtherNounClass;
}
// Every noun but the noun suffixes.
constexpr bool IsNonSuffixNoun(PosClass c) {
  return InClasses(c, kVerbalNounClass, kConjunctiveNounClass) ||
         InClasses(c, kPronounClass, kAdverbialNounClass) || c == kOtherNounClass;
}
// Every noun, the noun suffixes included.
constexpr bool IsNoun(PosClass c) { return IsNonSuffixNoun(c) || IsNounSuffix(c); }
// The nouns and noun suffixes of サ変 verbs (研究, 化), which する follows.
constexpr bool IsVerbalNoun(PosClass c) {
  return c == kVerbalNounClass || c == kVerbalSuffixClass;
}

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_POS_CLASS_H_
