// The phonemes of each mora code, in the phoneme set of OpenJTalk.
#ifndef YOMIRAN_NOTATION_PHONEME_TABLE_H_
#define YOMIRAN_NOTATION_PHONEME_TABLE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace yomiran {

// Appends the phonemes of a mora (code 10-152) to out: a consonant and a
// vowel ("ky", "o"), a vowel, "N" or "cl"; a devoiced mora's vowel in
// capitals ("k", "U"). The long-vowel mark ー repeats *lastVowel and writes
// nothing when it is empty. *lastVowel is the vowel of the last mora written
// (in lower case; "N" after ン, "" after ッ): the caller keeps it over a
// sentence and empties it at a pause.
void AppendMoraPhonemes(uint8_t code, bool devoiced, std::string* lastVowel,
                        std::vector<std::string>* out);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHONEME_TABLE_H_
