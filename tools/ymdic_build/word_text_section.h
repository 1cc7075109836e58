// The word-text section of ymdic.bin (dictionary/word_text_table.h): the
// chain rule of every record of the word lexicon, and the base forms and
// readings of the source that the derivations of converter/core/
// word_texts.h do not give. An id's base-form rule is the one that most of
// its records follow (行き to 行く: one unit cut, く appended).
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_WORD_TEXT_SECTION_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_WORD_TEXT_SECTION_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/lexicon_image.h"
#include "tools/ymdic_build/status.h"
#include "tools/ymdic_build/word_mapping.h"

namespace yomiran {
namespace dicbuild {

// How many texts the section stores because no derivation gives them.
struct WordTextCounts {
  size_t baseForms = 0;
  size_t readings = 0;
};

// The body for entries (token records) written into a lexicon whose token
// area has tokenAreaSize bytes, entry i at offsets[i], with texts[i] its
// source texts; ids context ids. Fails on a text the table cannot hold.
Status BuildWordTextSection(const std::vector<LexiconEntry>& entries,
                            const std::vector<SourceTexts>& texts,
                            const std::vector<uint32_t>& offsets, size_t tokenAreaSize,
                            size_t ids, std::string* body, WordTextCounts* counts);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_WORD_TEXT_SECTION_H_
