// The memory of a dictionary image read from a file.
//
// A conversion reads the lexicon index, the token records and the connection
// matrix at places spread over tens of megabytes; with the usual small pages
// nearly every such read needs a new address translation. An image buffer of
// kLargePageBytes or more is therefore aligned to that size, and the system
// is asked to back it with large pages where it offers them on request
// (Linux's transparent huge pages in madvise mode; elsewhere the buffer is
// ordinary memory). The bytes are not set when the buffer grows: a file read
// fills them, so an image is not written twice.
#ifndef YOMIRAN_BASE_IMAGE_BUFFER_H_
#define YOMIRAN_BASE_IMAGE_BUFFER_H_

#include <cstddef>
#include <cstdint>

#include "base/byte_view.h"

namespace yomiran {

constexpr size_t kLargePageBytes = size_t{2} << 20;

// Owns its bytes; movable, not copyable. Not safe to change from two
// threads at once; reads of an unchanging buffer are.
class ImageBuffer {
 public:
  ImageBuffer() = default;
  ~ImageBuffer() { Release(); }
  ImageBuffer(ImageBuffer&& other) noexcept;
  ImageBuffer& operator=(ImageBuffer&& other) noexcept;
  ImageBuffer(const ImageBuffer&) = delete;
  ImageBuffer& operator=(const ImageBuffer&) = delete;

  // Makes the buffer size bytes long. The first bytes, up to the old size,
  // stay; the new ones are unset. Returns false, the buffer unchanged, when
  // the memory cannot be had.
  bool Resize(size_t size);

  // Frees the memory; the buffer is empty.
  void Release() noexcept;

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

inline ByteView ViewOf(const ImageBuffer& buffer) { return ByteView{buffer.data(), buffer.size()}; }

}  // namespace yomiran

#endif  // YOMIRAN_BASE_IMAGE_BUFFER_H_
