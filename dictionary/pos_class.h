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

#include <iterator>
#include <string_view>

namespace yomiran {

// A class byte of the POS table, or kNoPosClass for an id without one. A
// byte outside 0-69 (only a foreign or damaged table holds one) is kept as
// it is and belongs to no set. The part of speech of each class is its
// pos-id.def name, listed below.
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

namespace pos_class_names {
struct NamedClass {
  PosClass posClass;
  std::string_view name;
};

// Every class below kOtherNounClass with its pos-id.def name, in class order.
inline constexpr NamedClass kNamedClasses[] = {
    {kOtherInterjectionClass, "その他,間投,*,*"},
    {kFillerClass, "フィラー,*,*,*"},
    {kInterjectionClass, "感動詞,*,*,*"},
    {kAlphabetSymbolClass, "記号,アルファベット,*,*"},
    {kSymbolClass, "記号,一般,*,*"},
    {kOpeningBracketClass, "記号,括弧開,*,*"},
    {kClosingBracketClass, "記号,括弧閉,*,*"},
    {kPeriodClass, "記号,句点,*,*"},
    {kSpaceClass, "記号,空白,*,*"},
    {kCommaClass, "記号,読点,*,*"},
    {kAdjectiveClass, "形容詞,自立,*,*"},
    {kAdjectiveSuffixClass, "形容詞,接尾,*,*"},
    {kDependentAdjectiveClass, "形容詞,非自立,*,*"},
    {kCaseParticleClass, "助詞,格助詞,一般,*"},
    {kQuotativeParticleClass, "助詞,格助詞,引用,*"},
    {kCompoundCaseParticleClass, "助詞,格助詞,連語,*"},
    {kBindingParticleClass, "助詞,係助詞,*,*"},
    {kSentenceEndingParticleClass, "助詞,終助詞,*,*"},
    {kConjunctiveParticleClass, "助詞,接続助詞,*,*"},
    {kSpecialParticleClass, "助詞,特殊,*,*"},
    {kAdverbializingParticleClass, "助詞,副詞化,*,*"},
    {kAdverbialParticleClass, "助詞,副助詞,*,*"},
    {kAdverbialParallelEndingParticleClass, "助詞,副助詞／並立助詞／終助詞,*,*"},
    {kParallelParticleClass, "助詞,並立助詞,*,*"},
    {kAdnominalParticleClass, "助詞,連体化,*,*"},
    {kAuxiliaryClass, "助動詞,*,*,*"},
    {kConjunctionClass, "接続詞,*,*,*"},
    {kAdjectivePrefixClass, "接頭詞,形容詞接続,*,*"},
    {kNumberPrefixClass, "接頭詞,数接続,*,*"},
    {kVerbPrefixClass, "接頭詞,動詞接続,*,*"},
    {kNounPrefixClass, "接頭詞,名詞接続,*,*"},
    {kVerbClass, "動詞,自立,*,*"},
    {kVerbSuffixClass, "動詞,接尾,*,*"},
    {kDependentVerbClass, "動詞,非自立,*,*"},
    {kAdverbClass, "副詞,一般,*,*"},
    {kParticleTakingAdverbClass, "副詞,助詞類接続,*,*"},
    {kVerbalNounClass, "名詞,サ変接続,*,*"},
    {kNaiAdjectiveStemClass, "名詞,ナイ形容詞語幹,*,*"},
    {kCommonNounClass, "名詞,一般,*,*"},
    {kQuotedStringClass, "名詞,引用文字列,*,*"},
    {kAdjectivalNounClass, "名詞,形容動詞語幹,*,*"},
    {kProperNounClass, "名詞,固有名詞,一般,*"},
    {kPersonNameClass, "名詞,固有名詞,人名,一般"},
    {kSurnameClass, "名詞,固有名詞,人名,姓"},
    {kGivenNameClass, "名詞,固有名詞,人名,名"},
    {kOrganizationClass, "名詞,固有名詞,組織,*"},
    {kPlaceNameClass, "名詞,固有名詞,地域,一般"},
    {kCountryClass, "名詞,固有名詞,地域,国"},
    {kNumberClass, "名詞,数,*,*"},
    {kConjunctiveNounClass, "名詞,接続詞的,*,*"},
    {kVerbalSuffixClass, "名詞,接尾,サ変接続,*"},
    {kNounSuffixClass, "名詞,接尾,一般,*"},
    {kAdjectivalSuffixClass, "名詞,接尾,形容動詞語幹,*"},
    {kCounterClass, "名詞,接尾,助数詞,*"},
    {kAuxiliaryStemSuffixClass, "名詞,接尾,助動詞語幹,*"},
    {kPersonSuffixClass, "名詞,接尾,人名,*"},
    {kPlaceSuffixClass, "名詞,接尾,地域,*"},
    {kSpecialSuffixClass, "名詞,接尾,特殊,*"},
    {kAdverbialSuffixClass, "名詞,接尾,副詞可能,*"},
    {kPronounClass, "名詞,代名詞,一般,*"},
    {kContractedPronounClass, "名詞,代名詞,縮約,*"},
    {kVerbLikeNounClass, "名詞,動詞非自立的,*,*"},
    {kSpecialAuxiliaryStemClass, "名詞,特殊,助動詞語幹,*"},
    {kDependentNounClass, "名詞,非自立,一般,*"},
    {kDependentAdjectivalNounClass, "名詞,非自立,形容動詞語幹,*"},
    {kDependentAuxiliaryStemClass, "名詞,非自立,助動詞語幹,*"},
    {kDependentAdverbialNounClass, "名詞,非自立,副詞可能,*"},
    {kAdverbialNounClass, "名詞,副詞可能,*,*"},
    {kAdnominalClass, "連体詞,*,*,*"},
};

constexpr bool InClassOrder() {
  for (size_t c = 0; c < std::size(kNamedClasses); ++c)
    if (kNamedClasses[c].posClass != static_cast<int>(c)) return false;
  return std::size(kNamedClasses) == kOtherNounClass;
}
static_assert(InClassOrder(), "one name for every class below kOtherNounClass, in order");

}  // namespace pos_class_names

// The pos-id.def name ("名詞,一般,*,*") of classes 0-68; empty for
// kOtherNounClass and for anything that is no class.
constexpr std::string_view PosClassName(PosClass posClass) {
  if (posClass < 0 || posClass >= kOtherNounClass) return {};
  return pos_class_names::kNamedClasses[posClass].name;
}

// The class named name in pos-id.def, or kNoPosClass.
constexpr PosClass PosClassNamed(std::string_view name) {
  for (const pos_class_names::NamedClass& named : pos_class_names::kNamedClasses)
    if (named.name == name) return named.posClass;
  return kNoPosClass;
}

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
