// Reads a phonetic string, as the converter writes it, into its parts.
//
//   yomiran::PhoneticSentence sentence;
//   std::string error;
//   if (!yomiran::ReadPhonetic(u"キョ'ーワ/ヨ'イ/テ'ンキデ_ス。", &sentence, &error))
//     ...  // error says what is wrong and where
//
// Every string the converter writes reads; docs/notation.md gives the
// grammar. Thread-safe: the functions keep no state.
#ifndef YOMIRAN_NOTATION_PHONETIC_READER_H_
#define YOMIRAN_NOTATION_PHONETIC_READER_H_

#include <string>
#include <string_view>

#include "notation/phonetic_sentence.h"

namespace yomiran {

// Reads text into *sentence (replacing what it held). On a malformed string
// returns false, leaves *sentence empty and sets *error to a message in
// English naming the 0-based UTF-16 offset of the fault ("at 4: ...").
bool ReadPhonetic(std::u16string_view text, PhoneticSentence* sentence,
                  std::string* error);

// The same over UTF-8 text (the offsets in *error still count UTF-16
// units). Bytes that are not UTF-8 decode to characters outside the
// notation, which are reported as such.
bool ReadPhoneticUtf8(std::string_view text, PhoneticSentence* sentence,
                      std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHONETIC_READER_H_
