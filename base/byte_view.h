// Little-endian reads over dictionary bytes. A ByteView is a bounded window
// onto image bytes; readers never step outside it.
#ifndef YOMIRAN_BASE_BYTE_VIEW_H_
#define YOMIRAN_BASE_BYTE_VIEW_H_

#include <cstddef>
#include <cstdint>
#include <string>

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

// The bytes of a string, as a view bounded by its size.
inline ByteView ViewOf(const std::string& bytes) {
  return ByteView{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace yomiran

#endif  // YOMIRAN_BASE_BYTE_VIEW_H_
