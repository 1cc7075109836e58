#include "converter/analysis/unknown_words.h"

#include "converter/analysis/char_category.h"

namespace yomiran {

LatticeNode* AddUnknownWords(const UnknownWordTable& table, NodePool* pool,
                             uint16_t mask, uint32_t start, uint16_t length,
                             LatticeNode* list) {
  for (size_t i = 0; i < table.entryCount; ++i) {
    if ((table.categoryMask(i) & mask) == 0) continue;
    LatticeNode* node = pool->NewNode();
    node->start = start;
    node->length = length;
    node->token = table.token(i);
    node->beginNext = list;
    list = node;
  }
  return list;
}

LatticeNode* AddUnknownCandidates(const UnknownWordTable& table, NodePool* pool,
                                  const char16_t* text, size_t position,
                                  size_t textLength, LatticeNode* list,
                                  size_t longestLexiconLength) {
  const uint16_t categories = CharCategories(text[position]);
  const uint32_t start = static_cast<uint32_t>(position);

  // A lexicon word at a space, or one of two or more characters at a
  // kanji, leaves no room for unknown words.
  if (list != nullptr &&
      ((categories & kSpaceCategory) != 0 ||
       ((categories & kKanjiCategory) != 0 && longestLexiconLength >= 2)))
    return list;

  // The run of characters that share a category with this one, its mask
  // narrowed to what they all share. Kanji alone never run.
  if ((categories & ~kKanjiCategory) != 0 && position + 1 < textLength) {
    uint16_t mask = categories;
    size_t end = position + 1;
    while (end < textLength && end - position < kMaxNodeLength) {
      const uint16_t shared = CharCategories(text[end]) & mask;
      if (shared == 0) break;
      mask = shared;
      ++end;
    }
    list = AddUnknownWords(table, pool, mask, start,
                           static_cast<uint16_t>(end - position), list);
  }

  // Kana and kanji also make words of one and of two characters.
  constexpr uint16_t kKanaOrKanji =
      kKanjiCategory | kHiraganaCategory | kKatakanaCategory;
  if ((categories & kKanaOrKanji) != 0) {
    list = AddUnknownWords(table, pool, categories, start, 1, list);
    if (position + 1 < textLength) {
      const uint16_t shared = CharCategories(text[position + 1]) & categories;
      if (shared != 0) list = AddUnknownWords(table, pool, shared, start, 2, list);
    }
  }

  // The last resort: the single character.
  if (list == nullptr) list = AddUnknownWords(table, pool, categories, start, 1, list);
  return list;
}

}  // namespace yomiran
