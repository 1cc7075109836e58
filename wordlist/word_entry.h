// One word of a user dictionary, as the word list holds it.
#ifndef YOMIRAN_WORDLIST_WORD_ENTRY_H_
#define YOMIRAN_WORDLIST_WORD_ENTRY_H_

#include <cstdint>
#include <string>

namespace yomiran {

struct WordEntry {
  std::u16string surface;  // trimmed
  std::u16string reading;  // trimmed, accent marks included
  // The part-of-speech number (0..27) while the entry comes from a word list
  // or a caller; the part-of-speech id while the entry goes into or comes out
  // of a compiled dictionary.
  int32_t pos = 0;
};

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_WORD_ENTRY_H_
