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
  if (!rest.Has(0, kFrameHeaderSize) ||
      !DecodeFrameHeader(rest.data).Is(kSystemSectionMagics[kWordSection]))
    return kWordSection;
  (*bodies)[kWordSection] =
      rest.size == ByteView::kUnbounded
          ? ByteView{rest.data + kFrameHeaderSize, ByteView::kUnbounded}
          : rest.Sub(kFrameHeaderSize, rest.size - kFrameHeaderSize);
  return kSystemSectionCount;
}

std::string AssembleSystemDictionary(const std::string& unkd, const std::string& posd,
                                     const std::string& mcgd, const std::string& mtxd,
                                     const std::string& mstd) {
  const std::string* bodies[kSystemSectionCount] = {&unkd, &posd, &mcgd, &mtxd, &mstd};
  std::string out;
  out.reserve(unkd.size() + posd.size() + mcgd.size() + mtxd.size() + mstd.size() +
              kSystemSectionCount * kFrameHeaderSize);
  for (int i = 0; i < kSystemSectionCount; ++i)
    AppendFrame(&out, kSystemSectionMagics[i], *bodies[i]);
  return out;
}

}  // namespace yomiran
