// Handing the free memory of the C library's heap back to the system.
#ifndef YOMIRAN_CONVERTER_CORE_HEAP_RELEASE_H_
#define YOMIRAN_CONVERTER_CORE_HEAP_RELEASE_H_

namespace yomiran {

// Asks the allocator to return the free pages of its heap to the system.
// glibc returns on its own only the free memory above the last block in
// use, so a few small blocks allocated late keep every free page below them
// resident; this returns those pages as well. It walks the whole heap and
// takes the allocator's locks: call it only after freeing much memory. On
// Windows the C library's _heapmin hands the heap's free pages back as well.
// Elsewhere the allocator decides by itself and this does nothing. Safe
// from any thread.
void ReturnFreeHeapToSystem() noexcept;

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_HEAP_RELEASE_H_
