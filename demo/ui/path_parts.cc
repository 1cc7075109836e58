/*
 * Takes the drive and folder off the front and the extension off the end; what remains is the
 * name.
 */
#include "demo/ui/path_parts.h"

namespace yomiran {
namespace ui {
namespace {

#if defined(_WIN32)
constexpr std::u16string_view kSeparators = u"/\\";
#else
constexpr std::u16string_view kSeparators = u"/";
#endif

}  // namespace

PathParts SplitPath(std::u16string_view path) {
  PathParts parts;
#if defined(_WIN32)
  if (path.size() >= 2 && path[1] == u':') {
    parts.drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
#endif
  const size_t separator = path.find_last_of(kSeparators);
  const size_t nameStart = separator == std::u16string_view::npos ? 0 : separator + 1;
  parts.directory = path.substr(0, nameStart);
  std::u16string_view fileName = path.substr(nameStart);
  // Only the file name is searched, so dots in folder names do not count. "b.tar.gz" gives "b.tar"
  // and ".gz"; ".profile" is all extension with an empty name.
  const size_t dot = fileName.rfind(u'.');
  if (dot != std::u16string_view::npos) {
    parts.extension = fileName.substr(dot);
    fileName = fileName.substr(0, dot);
  }
  parts.name = fileName;
  return parts;
}

}  // namespace ui
}  // namespace yomiran
