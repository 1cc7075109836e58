// Little-endian reads and section frames over dictionary bytes.
//
// Every dictionary part is a frame: a 4-byte ASCII magic, an unsigned 32-bit
// body length, then the body. A ByteView is a bounded window onto image
// bytes; readers take the frames from it and never step outside it.
#ifndef YOMIRAN_CONVERTER_CORE_BYTE_VIEW_H_
#define YOMIRAN_CONVERTER_CORE_BYTE_VIEW_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace yomiran {

inline uint16_t ReadU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline int16_t ReadI16(const uint8_t* p) {
  return static_cast<int16_t>(ReadU16(p));
}
inline uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// A window of bytes. For images that came without a size (trusted images),
// size is kUnbounded and only the frames' own lengths bound what is read.
struct ByteView {
  static constexpr size_t kUnbounded = SIZE_MAX;

  const uint8_t* data = nullptr;
  size_t size = 0;

  bool Has(size_t offset, size_t count) const {
    return offset <= size && count <= size - offset;
  }
  ByteView Sub(size_t offset, size_t count) const {
    return ByteView{data + offset, count};
  }
};

// One frame: its magic, its body and the bytes that follow it.
struct Frame {
  char magic[4] = {0, 0, 0, 0};
  ByteView body;
  ByteView rest;

  bool Is(const char* expected) const {
    return std::memcmp(magic, expected, 4) == 0;
  }
};

// Reads the frame at the start of view. Returns false when the 8 header bytes
// or the body do not lie inside view. With an unbounded view the body length
// is trusted.
inline bool ReadFrame(ByteView view, Frame* frame) {
  if (!view.Has(0, 8)) return false;
  std::memcpy(frame->magic, view.data, 4);
  const size_t length = ReadU32(view.data + 4);
  if (view.size == ByteView::kUnbounded) {
    frame->body = ByteView{view.data + 8, length};
    frame->rest = ByteView{view.data + 8 + length, ByteView::kUnbounded};
    return true;
  }
  if (!view.Has(8, length)) return false;
  frame->body = view.Sub(8, length);
  frame->rest = view.Sub(8 + length, view.size - 8 - length);
  return true;
}

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_BYTE_VIEW_H_
