#include "wordlist/part_of_speech.h"

namespace yomiran {
namespace {

constexpr PartOfSpeech kPartsOfSpeech[kPartOfSpeechCount] = {
    {u"名詞", 38},
    {u"名詞(サ変)", 36},
    {u"人名", 42},
    {u"人名(姓)", 43},
    {u"人名(名)", 44},
    {u"固有名詞", 41},
    {u"固有名詞(組織)", 45},
    {u"固有名詞(地域)", 46},
    {u"固有名詞(国)", 47},
    {u"代名詞", 59},
    {u"代名詞(縮約)", 60},
    {u"名詞(副詞可能)", 67},
    {u"名詞(接続詞的)", 49},
    {u"名詞(形容動詞語幹)", 40},
    {u"名詞(ナイ形容詞語幹)", 37},
    {u"形容詞", 10},
    {u"副詞", 34},
    {u"副詞(助詞類接続)", 35},
    {u"接頭詞(名詞接続)", 30},
    {u"接頭詞(動詞接続)", 29},
    {u"接頭詞(数接続)", 28},
    {u"接頭詞(形容詞接続)", 27},
    {u"接続詞", 26},
    {u"連体詞", 68},
    {u"記号", 4},
    {u"記号(アルファベット)", 3},
    {u"感動詞", 2},
    {u"間投詞", 0},
};

}  // namespace

const PartOfSpeech& PartOfSpeechOf(int number) { return kPartsOfSpeech[number]; }

}  // namespace yomiran
