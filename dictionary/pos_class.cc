/*
 * Translates between part-of-speech classes and their pos-id.def names through one constant table.
 * PosClassName uses the class number as the row index, while PosClassNamed scans the rows for an
 * equal name. The indexing is right only while row n holds class n, which a compile-time check
 * enforces.
 */
#include "dictionary/pos_class.h"

#include <iterator>

namespace yomiran {
namespace {

// One row of the table. The names are string literals, so views of them stay valid for the whole
// run of the program.
struct NamedClass {
  PosClass posClass;
  std::string_view name;
};

// Every class below kOtherNounClass with its pos-id.def name, in class order.
constexpr NamedClass kNamedClasses[] = {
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

// Compares each row's class with its position, so a swapped, repeated or skipped row fails.
constexpr bool InClassOrder() {
  for (size_t c = 0; c < std::size(kNamedClasses); ++c)
    if (kNamedClasses[c].posClass != static_cast<int>(c)) return false;
  // The array takes its length from its rows, so a missing last row passes the loop and is caught
  // only here: 68 rows are not 69.
  return std::size(kNamedClasses) == kOtherNounClass;
}
// Stops the build when a class is added or moved without its row, before PosClassName could return
// a neighbour's name.
static_assert(InClassOrder(), "one name for every class below kOtherNounClass, in order");

}  // namespace

std::string_view PosClassName(PosClass posClass) {
  // Only 0 to 68 may reach the index: the first test stops kNoPosClass (-1), the second
  // kOtherNounClass (69) and any larger byte kept from a table.
  if (posClass < 0 || posClass >= kOtherNounClass) return {};
  return kNamedClasses[posClass].name;
}

// Matches the whole name, asterisks included: "名詞,数,*,*" gives kNumberClass, "名詞,数" gives
// kNoPosClass. kOtherNounClass does not survive a round trip, since its empty name matches no row.
PosClass PosClassNamed(std::string_view name) {
  for (const NamedClass& named : kNamedClasses)
    if (named.name == name) return named.posClass;
  return kNoPosClass;
}

}  // namespace yomiran
