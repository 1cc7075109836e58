// A copy of some bytes that ends right before an inaccessible page, so that
// reading past the end of the bytes faults at once instead of passing
// unnoticed. For tests and fuzz targets of readers of untrusted images.
#ifndef YOMIRAN_TESTS_SUPPORT_GUARDED_BYTES_H_
#define YOMIRAN_TESTS_SUPPORT_GUARDED_BYTES_H_

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace yomiran {
namespace testing {

class GuardedBytes {
 public:
  GuardedBytes(const void* bytes, size_t size) : size_(size) {
    const size_t page = PageSize();
    const size_t body = (size + page - 1) / page * page;
    length_ = body + page;
#if defined(_WIN32)
    region_ = static_cast<uint8_t*>(
        VirtualAlloc(nullptr, length_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD previous;
    if (region_ == nullptr ||
        !VirtualProtect(region_ + body, page, PAGE_NOACCESS, &previous)) {
      std::abort();
    }
#else
    void* region = mmap(nullptr, length_, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) std::abort();
    region_ = static_cast<uint8_t*>(region);
    if (mprotect(region_ + body, page, PROT_NONE) != 0) std::abort();
#endif
    data_ = region_ + body - size;
    if (size > 0) std::memcpy(data_, bytes, size);
  }
#if defined(_WIN32)
  ~GuardedBytes() { VirtualFree(region_, 0, MEM_RELEASE); }
#else
  ~GuardedBytes() { munmap(region_, length_); }
#endif
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  // The bytes may be changed in place; their end stays at the guard page.
  uint8_t* data() { return data_; }
  size_t size() const { return size_; }

 private:
  static size_t PageSize() {
#if defined(_WIN32)
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
  }

  uint8_t* region_ = nullptr;
  size_t length_ = 0;
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_SUPPORT_GUARDED_BYTES_H_
