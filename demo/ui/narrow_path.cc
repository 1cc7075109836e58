#include "demo/ui/narrow_path.h"

#if defined(_WIN32)
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include "base/utf8.h"
#endif

namespace yomiran {
namespace ui {

std::string NarrowPath(std::u16string_view path) {
  std::string narrow;
#if defined(_WIN32)
  // WideCharToMultiByte fails on a length of 0, so the empty path is answered first.
  if (path.empty()) return narrow;
  const wchar_t* units = reinterpret_cast<const wchar_t*>(path.data());
  const int length = static_cast<int>(path.size());
  // This call only measures. With an explicit length no terminating null is counted; a failure
  // gives 0 and so an empty result.
  const int size = WideCharToMultiByte(CP_ACP, 0, units, length, nullptr, 0, nullptr, nullptr);
  narrow.resize(size > 0 ? size : 0);
  if (size > 0)
    WideCharToMultiByte(CP_ACP, 0, units, length, &narrow[0], size, nullptr, nullptr);
#else
  AppendUtf8FromUtf16(path.data(), path.size(), &narrow);
#endif
  return narrow;
}

}  // namespace ui
}  // namespace yomiran
