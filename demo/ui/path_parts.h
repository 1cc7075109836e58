// A file path split into drive, folder, base name and extension.
#ifndef YOMIRAN_DEMO_UI_PATH_PARTS_H_
#define YOMIRAN_DEMO_UI_PATH_PARTS_H_

#include <string>
#include <string_view>

namespace yomiran {
namespace ui {

struct PathParts {
  std::u16string drive;      // "C:" on Windows; always empty elsewhere
  std::u16string directory;  // up to and with the last separator
  std::u16string name;       // the file name without its extension
  std::u16string extension;  // from the last dot of the file name, with it
};

// Separators are "/" and, on Windows, "\" as well. drive + directory + name
// + extension is path again.
PathParts SplitPath(std::u16string_view path);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_PATH_PARTS_H_
