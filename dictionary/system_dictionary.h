// The container of ymdic.bin: five frames in a fixed order, with no header
// before the first, and optional frames after them. The word lexicon's
// length field is not read by the conversion, and its body runs to the end
// of the image; the frames after it are found through that length.
#ifndef YOMIRAN_DICTIONARY_SYSTEM_DICTIONARY_H_
#define YOMIRAN_DICTIONARY_SYSTEM_DICTIONARY_H_

#include <array>
#include <string>

#include "base/byte_view.h"
#include "dictionary/frame.h"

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

// The sections that may follow the word lexicon, in this order: the
// word-feature table (word_feature_table.h) and the word-text table
// (word_text_table.h). Readers that know only the five sections take them
// for bytes after the lexicon, which they do not read.
inline constexpr const char* kWordFeatureMagic = "WFTD";
inline constexpr const char* kWordTextMagic = "WTXD";

// Finds the body of the section of magic after the word lexicon of image,
// whose bodies FindSystemSections found: among the frames that follow the
// lexicon's frame (whose length is trusted here alone), each inside the
// image. Returns false when there is none, and always for an unbounded
// image, where nothing says where the lexicon ends.
bool FindSectionAfterLexicon(ByteView image, const SystemSectionBodies& bodies,
                             const char* magic, ByteView* body);

// ymdic.bin: the five bodies framed in their order, then the word-feature
// and word-text bodies, each unless it is empty.
std::string AssembleSystemDictionary(const std::string& unkd, const std::string& posd,
                                     const std::string& mcgd, const std::string& mtxd,
                                     const std::string& mstd, const std::string& wftd = {},
                                     const std::string& wtxd = {});

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_SYSTEM_DICTIONARY_H_
