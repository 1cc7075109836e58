#include "base/image_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#if !defined(_WIN32)
#include <sys/mman.h>
#endif

namespace yomiran {
namespace {

// Memory for at least *bytes bytes, freed by std::free; *bytes becomes what
// was reserved. Null when there is none.
void* AllocateImageMemory(size_t* bytes) {
#if !defined(_WIN32)
  if (*bytes >= kLargePageBytes) {
    // Whole large pages: a large page covers an aligned stretch only.
    const size_t pages = *bytes / kLargePageBytes + (*bytes % kLargePageBytes != 0 ? 1 : 0);
    if (pages > SIZE_MAX / kLargePageBytes) return nullptr;
    const size_t rounded = pages * kLargePageBytes;
    void* memory = nullptr;
    if (posix_memalign(&memory, kLargePageBytes, rounded) != 0) return nullptr;
#if defined(MADV_HUGEPAGE)
    // Advice only: where the system has no large pages to give, the memory
    // stays in small ones.
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    *bytes = rounded;
    return memory;
  }
#endif
  return std::malloc(*bytes != 0 ? *bytes : 1);
}

}  // namespace

ImageBuffer::ImageBuffer(ImageBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ImageBuffer& ImageBuffer::operator=(ImageBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

bool ImageBuffer::Resize(size_t size) {
  if (size <= capacity_) {
    size_ = size;
    return true;
  }
  // A buffer that grows step by step (a file read on past its reported
  // size) at least doubles, so the copies stay linear in the bytes.
  size_t capacity = capacity_ > SIZE_MAX / 2 ? size : std::max(size, 2 * capacity_);
  void* memory = AllocateImageMemory(&capacity);
  if (memory == nullptr) return false;
  if (size_ != 0) std::memcpy(memory, data_, size_);
  std::free(data_);
  data_ = static_cast<uint8_t*>(memory);
  size_ = size;
  capacity_ = capacity;
  return true;
}

void ImageBuffer::Release() noexcept {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
  capacity_ = 0;
}

}  // namespace yomiran
