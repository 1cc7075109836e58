// The 28 part-of-speech numbers of the word list. Each number has the name a
// program shows for it, an English name for those who read no Japanese, and
// the part-of-speech class (of the system dictionary's part-of-speech table)
// that selects its part-of-speech id.
#ifndef YOMIRAN_WORDLIST_PART_OF_SPEECH_H_
#define YOMIRAN_WORDLIST_PART_OF_SPEECH_H_

#include <cstdint>
#include <string_view>

#include "dictionary/pos_class.h"

namespace yomiran {

constexpr int kPartOfSpeechCount = 28;

struct PartOfSpeech {
  std::u16string_view name;
  std::string_view englishName;
  PosClass posClass;
};

// The part of speech of number 0..kPartOfSpeechCount-1. The classes differ
// from each other, so a part-of-speech id maps back to at most one number.
const PartOfSpeech& PartOfSpeechOf(int number);

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_PART_OF_SPEECH_H_
