// Texts for the reliability checks: ordinary sentences of every kind the
// converter handles, and pathological texts that any length can be asked
// of (a long line without breaks, one character repeated, runs of digits,
// of Latin letters or of symbols, lone surrogates, every code unit).
#ifndef YOMIRAN_TESTS_RELIABILITY_RELIABILITY_TEXTS_H_
#define YOMIRAN_TESTS_RELIABILITY_RELIABILITY_TEXTS_H_

#include <cstddef>
#include <string>
#include <vector>

namespace yomiran {

// Short sentences: kanji and kana, numbers with and without counters,
// Latin words, symbols, full-width and half-width forms, pauses and
// sentence ends. No two are equal.
const std::vector<std::u16string>& SampleSentences();

struct PathologicalCase {
  const char* name;
  // The length, in code units, of the text at full size.
  size_t fullLength;
  // The text of length code units (no zero unit in it).
  std::u16string (*make)(size_t length);
};

// The pathological cases at their full sizes: a line of sentences 1 MB long
// in UTF-8 and one of the same text without punctuation, 100,000 of one
// hiragana, katakana or kanji character, of "ー" and of "一", 10,000 digits,
// 10,000 Latin letters, 100,000 symbols, 100,000 units with lone high and
// low surrogates among kana, and every code unit 0x0001-0xFFFF once in
// ascending order (0x0000 ends a text, so it is the terminator).
const std::vector<PathologicalCase>& PathologicalCases();

}  // namespace yomiran

#endif  // YOMIRAN_TESTS_RELIABILITY_RELIABILITY_TEXTS_H_
