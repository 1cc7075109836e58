// The part-of-speech map: the part-of-speech id of each part-of-speech
// number, taken from the part-of-speech table of the system dictionary.
#ifndef YOMIRAN_USERDIC_CORE_POS_MAP_H_
#define YOMIRAN_USERDIC_CORE_POS_MAP_H_

#include <array>
#include <cstdint>
#include <string>

#include "wordlist/part_of_speech.h"

namespace yomiran {

// Index: part-of-speech number; value: part-of-speech id.
using PosMap = std::array<int32_t, kPartOfSpeechCount>;

// Reads ymdic.bin at systemPath up to its "POSD" section (the first section
// must be "UNKD", the second "POSD", whose body begins with "POS1") and maps
// every number to the lowest id from 1 on whose class is the number's class.
// Id 0, the sentence boundary, is never chosen, and neither is an id of 32768
// or more, which a token record cannot hold. Returns 0, or the Goiroku code
// 201 (cannot open, or no regular file: a FIFO is not waited on, and a line
// "path: not a regular file" goes to the standard error stream), 211 (sections missing, cut short, or a table shorter than
// its class count) or 212 (a number finds no id).
int LoadPosMap(const std::string& systemPath, PosMap* map);

// The lowest number whose id is id, or -1.
int32_t PosNumberOf(const PosMap& map, int32_t id);

}  // namespace yomiran

#endif  // YOMIRAN_USERDIC_CORE_POS_MAP_H_
