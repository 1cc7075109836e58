// The frame around every dictionary part: a 4-byte ASCII magic, an unsigned
// 32-bit body length, then the body. Frames follow each other with nothing
// between them. The one reader and writer of frames.
#ifndef YOMIRAN_DICTIONARY_FRAME_H_
#define YOMIRAN_DICTIONARY_FRAME_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/byte_view.h"
#include "base/byte_writer.h"
#include "base/file_reader.h"

namespace yomiran {

constexpr size_t kFrameHeaderSize = 8;

// How a dictionary file (ymdic.bin, ym_user.dic) is read: a regular file of
// at most 1 GiB, far more than any real one (the system dictionary has some
// 26 MB), so that a wrong file (a FIFO, a link to /dev/zero, a huge file)
// gives a code instead of a wait or exhausted memory.
constexpr ReadLimits kDictionaryFileLimits{true, size_t{1} << 30};

// The 8 bytes in front of a body.
struct FrameHeader {
  char magic[4] = {0, 0, 0, 0};
  uint32_t bodyLength = 0;

  bool Is(const char* expected) const {
    return std::memcmp(magic, expected, 4) == 0;
  }
};

// Decodes the kFrameHeaderSize bytes at bytes.
inline FrameHeader DecodeFrameHeader(const uint8_t* bytes) {
  FrameHeader header;
  std::memcpy(header.magic, bytes, 4);
  header.bodyLength = ReadU32(bytes + 4);
  return header;
}

// One frame: its magic, its body and the bytes that follow it.
struct Frame {
  char magic[4] = {0, 0, 0, 0};
  ByteView body;
  ByteView rest;

  bool Is(const char* expected) const {
    return std::memcmp(magic, expected, 4) == 0;
  }
};

// Reads the frame at the start of view. Returns false when the header or the
// body does not lie inside view. With an unbounded view the body length is
// trusted.
inline bool ReadFrame(ByteView view, Frame* frame) {
  if (!view.Has(0, kFrameHeaderSize)) return false;
  const FrameHeader header = DecodeFrameHeader(view.data);
  std::memcpy(frame->magic, header.magic, 4);
  const size_t length = header.bodyLength;
  if (view.size == ByteView::kUnbounded) {
    frame->body = ByteView{view.data + kFrameHeaderSize, length};
    frame->rest = ByteView{view.data + kFrameHeaderSize + length, ByteView::kUnbounded};
    return true;
  }
  if (!view.Has(kFrameHeaderSize, length)) return false;
  frame->body = view.Sub(kFrameHeaderSize, length);
  frame->rest = view.Sub(kFrameHeaderSize + length, view.size - kFrameHeaderSize - length);
  return true;
}

// Appends the frame of body under magic (4 characters).
inline void AppendFrame(std::string* out, const char* magic, const std::string& body) {
  out->append(magic, 4);
  AppendU32(out, static_cast<uint32_t>(body.size()));
  out->append(body);
}

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_FRAME_H_
