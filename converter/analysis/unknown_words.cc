#include "converter/analysis/unknown_words.h"

#include "converter/analysis/char_category.h"

namespace yomiran {
namespace {

// Whether a node of list has length.
bool HasLength(const LatticeNode* list, uint16_t length) {
  for (const LatticeNode* node = list; node != nullptr; node = node->beginNext) {
    if (node->length == length) return true;
  }
  return false;
}

}  // namespace

LatticeNode* AddUnknownWords(const UnknownWordTable& table, NodePool* pool,
                             uint16_t mask, uint32_t start, uint16_t length,
                             LatticeNode* list) {
  // Without a node of length in list, the only nodes that can cover an
  // entry are the ones made here, at the front of the list.
  const bool lengthInList = HasLength(list, length);
  for (size_t word = 0; word < table.setWords; ++word) {
    // The entries of this word that share a bit with mask, lowest first.
    uint64_t entries = 0;
    for (uint64_t bits = mask; bits != 0; bits &= bits - 1)
      entries |= table.entrySets[static_cast<size_t>(LowestBit(bits)) * table.setWords + word];
    for (; entries != 0; entries &= entries - 1) {
      const size_t i = 64 * word + static_cast<size_t>(LowestBit(entries));
      if (lengthInList ? CoveredByEarlier(list, length, table.token(i))
                       : CoveredAtFront(list, length, table.token(i)))
        continue;
      list = pool->NewNode(start, length, table.token(i), list);
    }
  }
  return list;
}

LatticeNode* AddUnknownCandidates(const UnknownWordTable& table, NodePool* pool,
                                  CategoryRuns* runs, size_t position,
                                  LatticeNode* list, size_t longestLexiconLength) {
  const uint16_t categories = runs->CategoriesAt(position);
  const uint32_t start = static_cast<uint32_t>(position);
  const bool hasNext = position + 1 < runs->length();

  // A lexicon word at a space, or one of two or more characters at a
  // kanji, leaves no room for unknown words.
  if (list != nullptr &&
      ((categories & kSpaceCategory) != 0 ||
       ((categories & kKanjiCategory) != 0 && longestLexiconLength >= 2)))
    return list;

  // The run of characters that share a category with this one, its mask
  // narrowed to what they all share. Kanji alone never run.
  if ((categories & ~kKanjiCategory) != 0 && hasNext) {
    uint16_t shared;
    const size_t end = runs->RunEnd(position, kMaxNodeLength, &shared);
    list = AddUnknownWords(table, pool, shared, start,
                           static_cast<uint16_t>(end - position), list);
  }

  // Kana and kanji also make words of one and of two characters (where a
  // run of one or two made the same words already, they are covered).
  constexpr uint16_t kKanaOrKanji =
      kKanjiCategory | kHiraganaCategory | kKatakanaCategory;
  if ((categories & kKanaOrKanji) != 0) {
    list = AddUnknownWords(table, pool, categories, start, 1, list);
    const uint16_t shared =
        hasNext ? runs->CategoriesAt(position + 1) & categories : 0;
    if (shared != 0) list = AddUnknownWords(table, pool, shared, start, 2, list);
  }

  // The last resort: the single character. A character of no category
  // (a surrogate, a control character, a script without a category) is
  // taken as a symbol: a character nothing covered would end the path
  // there and leave the rest of the text out of the result.
  if (list == nullptr) {
    list = AddUnknownWords(table, pool, categories != 0 ? categories : kSymbolCategory, start,
                           1, list);
  }
  return list;
}

}  // namespace yomiran
