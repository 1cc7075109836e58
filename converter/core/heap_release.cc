#include "converter/core/heap_release.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__) || defined(_WIN32)
#include <malloc.h>
#endif

namespace yomiran {

void ReturnFreeHeapToSystem() noexcept {
#if defined(__GLIBC__)
  malloc_trim(0);
#elif defined(_WIN32)
  _heapmin();
#endif
}

}  // namespace yomiran
