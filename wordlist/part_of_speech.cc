/*
 * Holds the fixed table that links each part-of-speech number to its display name and class, and
 * looks rows up by number.
 */
#include "wordlist/part_of_speech.h"

namespace yomiran {
namespace {

// The row index is the number itself: 0 is 名詞 and 27 is 間投詞. Moving a row would change the meaning
// of numbers in existing word lists. A missing row would still compile, leaving an empty name at
// the end.
constexpr PartOfSpeech kPartsOfSpeech[kPartOfSpeechCount] = {
    {u"名詞", kCommonNounClass},
    {u"名詞(サ変)", kVerbalNounClass},
    {u"人名", kPersonNameClass},
    {u"人名(姓)", kSurnameClass},
    {u"人名(名)", kGivenNameClass},
    {u"固有名詞", kProperNounClass},
    {u"固有名詞(組織)", kOrganizationClass},
    {u"固有名詞(地域)", kPlaceNameClass},
    {u"固有名詞(国)", kCountryClass},
    {u"代名詞", kPronounClass},
    {u"代名詞(縮約)", kContractedPronounClass},
    {u"名詞(副詞可能)", kAdverbialNounClass},
    {u"名詞(接続詞的)", kConjunctiveNounClass},
    {u"名詞(形容動詞語幹)", kAdjectivalNounClass},
    {u"名詞(ナイ形容詞語幹)", kNaiAdjectiveStemClass},
    {u"形容詞", kAdjectiveClass},
    {u"副詞", kAdverbClass},
    {u"副詞(助詞類接続)", kParticleTakingAdverbClass},
    {u"接頭詞(名詞接続)", kNounPrefixClass},
    {u"接頭詞(動詞接続)", kVerbPrefixClass},
    {u"接頭詞(数接続)", kNumberPrefixClass},
    {u"接頭詞(形容詞接続)", kAdjectivePrefixClass},
    {u"接続詞", kConjunctionClass},
    {u"連体詞", kAdnominalClass},
    {u"記号", kSymbolClass},
    {u"記号(アルファベット)", kAlphabetSymbolClass},
    {u"感動詞", kInterjectionClass},
    {u"間投詞", kOtherInterjectionClass},
};

}  // namespace

// number indexes the table unchecked, so callers must keep it within 0..27.
const PartOfSpeech& PartOfSpeechOf(int number) { return kPartsOfSpeech[number]; }

}  // namespace yomiran
