/*
 * Finds the last separator of a path, and joins a folder and a name without doubling a separator
 * the folder already ends in.
 */
#include "base/narrow_path.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace yomiran {

#if defined(_WIN32)
const char kPathSeparator = '\\';

size_t LastPathSeparator(std::string_view path) {
  size_t last = std::string_view::npos;
  // The scan runs forward because only the bytes before a 0x5C tell whether it is a separator or a
  // trail byte.
  for (size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (c == '\\' || c == '/') {
      last = i;
    } else if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < path.size()) {
      ++i;  // the trail byte is part of the character
    }
  }
  return last;
}
#else
const char kPathSeparator = '/';

size_t LastPathSeparator(std::string_view path) { return path.rfind('/'); }
#endif

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && LastPathSeparator(path) != path.size() - 1) path += kPathSeparator;
  path += name;
  return path;
}

}  // namespace yomiran
