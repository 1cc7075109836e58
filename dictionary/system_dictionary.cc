/*
 * Builds a dictionary image from consecutive frames and locates their bodies again as views into
 * it. FindSystemSections walks the frames from the front and must run first, because
 * FindSectionAfterLexicon starts from the lexicon body it stored. The image must outlive the
 * views.
 */
#include "dictionary/system_dictionary.h"

#include "dictionary/frame.h"

namespace yomiran {

int FindSystemSections(ByteView image, SystemSectionBodies* bodies) {
  ByteView rest = image;
  Frame frame;
  for (int i = 0; i < kWordSection; ++i) {
    if (!ReadFrame(rest, &frame) || !frame.Is(kSystemSectionMagics[i])) return i;
    (*bodies)[i] = frame.body;
    rest = frame.rest;
  }
  // Only the header must fit: the last body takes all the remaining bytes, whatever its length
  // field says.
  if (!rest.Has(0, kFrameHeaderSize) ||
      !DecodeFrameHeader(rest.data).Is(kSystemSectionMagics[kWordSection]))
    return kWordSection;
  (*bodies)[kWordSection] =
      rest.size == ByteView::kUnbounded
          ? ByteView{rest.data + kFrameHeaderSize, ByteView::kUnbounded}
          : rest.Sub(kFrameHeaderSize, rest.size - kFrameHeaderSize);
  return kSystemSectionCount;
}

bool FindSectionAfterLexicon(ByteView image, const SystemSectionBodies& bodies,
                             const char* magic, ByteView* body) {
  const ByteView words = bodies[kWordSection];
  if (image.size == ByteView::kUnbounded || words.data == nullptr) return false;
  const size_t lexiconStart = static_cast<size_t>(words.data - image.data);
  // Steps back from the body to its own header for the length that FindSystemSections ignored.
  const uint32_t lexiconLength = DecodeFrameHeader(words.data - kFrameHeaderSize).bodyLength;
  // Comparing against the bytes left avoids a sum that could overflow.
  if (lexiconLength > image.size - lexiconStart) return false;
  // With the body at offset 1000 and a length of 200, the search starts at 1200.
  const size_t next = lexiconStart + lexiconLength;
  ByteView rest = image.Sub(next, image.size - next);
  Frame frame;
  while (ReadFrame(rest, &frame)) {
    if (frame.Is(magic)) {
      *body = frame.body;
      return true;
    }
    rest = frame.rest;
  }
  return false;
}

std::string AssembleSystemDictionary(const std::string& unkd, const std::string& posd,
                                     const std::string& mcgd, const std::string& mtxd,
                                     const std::string& mstd, const std::string& wftd,
                                     const std::string& wtxd) {
  const std::string* bodies[kSystemSectionCount] = {&unkd, &posd, &mcgd, &mtxd, &mstd};
  std::string out;
  out.reserve(unkd.size() + posd.size() + mcgd.size() + mtxd.size() + mstd.size() +
              wftd.size() + wtxd.size() + (kSystemSectionCount + 2) * kFrameHeaderSize);
  for (int i = 0; i < kSystemSectionCount; ++i)
    AppendFrame(&out, kSystemSectionMagics[i], *bodies[i]);
  // An empty body gets no frame, so FindSectionAfterLexicon returns false for its magic.
  if (!wftd.empty()) AppendFrame(&out, kWordFeatureMagic, wftd);
  if (!wtxd.empty()) AppendFrame(&out, kWordTextMagic, wtxd);
  return out;
}

}  // namespace yomiran
