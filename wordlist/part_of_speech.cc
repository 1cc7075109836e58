/*
 * Holds the part-of-speech table and looks rows up by position, so the number in a word list is
 * simply a row index.
 */
#include "wordlist/part_of_speech.h"

namespace yomiran {
namespace {

// The order of the rows is the file format: the first row is number 0 and the last is 27. Moving
// or inserting a row would change the meaning of existing word lists. More rows than
// kPartOfSpeechCount do not compile, but fewer would leave empty rows at the end without an error.
constexpr PartOfSpeech kPartsOfSpeech[kPartOfSpeechCount] = {
    {u"名詞", "common noun", kCommonNounClass},
    {u"名詞(サ変)", "verbal noun, takes suru", kVerbalNounClass},
    {u"人名", "person's name", kPersonNameClass},
    {u"人名(姓)", "surname", kSurnameClass},
    {u"人名(名)", "given name", kGivenNameClass},
    {u"固有名詞", "proper noun", kProperNounClass},
    {u"固有名詞(組織)", "organization", kOrganizationClass},
    {u"固有名詞(地域)", "place name", kPlaceNameClass},
    {u"固有名詞(国)", "country", kCountryClass},
    {u"代名詞", "pronoun", kPronounClass},
    {u"代名詞(縮約)", "contracted pronoun", kContractedPronounClass},
    {u"名詞(副詞可能)", "adverbial noun", kAdverbialNounClass},
    {u"名詞(接続詞的)", "conjunctive noun", kConjunctiveNounClass},
    {u"名詞(形容動詞語幹)", "adjectival noun, takes na", kAdjectivalNounClass},
    {u"名詞(ナイ形容詞語幹)", "stem of a nai adjective", kNaiAdjectiveStemClass},
    {u"形容詞", "adjective", kAdjectiveClass},
    {u"副詞", "adverb", kAdverbClass},
    {u"副詞(助詞類接続)", "adverb taking a particle", kParticleTakingAdverbClass},
    {u"接頭詞(名詞接続)", "prefix to nouns", kNounPrefixClass},
    {u"接頭詞(動詞接続)", "prefix to verbs", kVerbPrefixClass},
    {u"接頭詞(数接続)", "prefix to numbers", kNumberPrefixClass},
    {u"接頭詞(形容詞接続)", "prefix to adjectives", kAdjectivePrefixClass},
    {u"接続詞", "conjunction", kConjunctionClass},
    {u"連体詞", "adnominal", kAdnominalClass},
    {u"記号", "symbol", kSymbolClass},
    {u"記号(アルファベット)", "letter of the alphabet", kAlphabetSymbolClass},
    {u"感動詞", "interjection", kInterjectionClass},
    {u"間投詞", "filler", kOtherInterjectionClass},
};

}  // namespace

// The index is not checked, so the caller must keep number within 0..27. The reference points into
// static storage and stays valid.
const PartOfSpeech& PartOfSpeechOf(int number) { return kPartsOfSpeech[number]; }

}  // namespace yomiran
