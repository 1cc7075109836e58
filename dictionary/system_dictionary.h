// The container of ymdic.bin: five frames in a fixed order, with no header
// before the first. The word lexicon comes last; its length field is not
// read, and its body runs to the end of the image.
#ifndef YOMIRAN_DICTIONARY_SYSTEM_DICTIONARY_H_
#define YOMIRAN_DICTIONARY_SYSTEM_DICTIONARY_H_

#include <array>
#include <string>

#include "base/byte_view.h"

namespace yomiran {

// The sections in their order in the file.
enum SystemSection {
  kUnknownWordSection = 0,  // "UNKD" unknown-word table
  kPosSection = 1,          // "POSD" part-of-speech table
  kFragmentSection = 2,     // "MCGD" reading-fragment lexicon
  kMatrixSection = 3,       // "MTXD" connection matrix
  kWordSection = 4,         // "MSTD" system word lexicon
};
constexpr int kSystemSectionCount = 5;

// The magic of each section, by SystemSection.
inline constexpr const char* kSystemSectionMagics[kSystemSectionCount] = {
    "UNKD", "POSD", "MCGD", "MTXD", "MSTD"};

using SystemSectionBodies = std::array<ByteView, kSystemSectionCount>;

// Finds the section bodies of image in order. Returns kSystemSectionCount
// when every section carries its magic, else the first section that does not
// (or whose frame does not lie inside image); bodies before it are filled.
// With an unbounded image the frame lengths are trusted and the word
// lexicon's body is unbounded too.
int FindSystemSections(ByteView image, SystemSectionBodies* bodies);

// ymdic.bin: the five bodies framed in their order.
std::string AssembleSystemDictionary(const std::string& unkd, const std::string& posd,
                                     const std::string& mcgd, const std::string& mtxd,
                                     const std::string& mstd);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_SYSTEM_DICTIONARY_H_
