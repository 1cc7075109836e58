// File paths as the C library's file functions take them: UTF-8 on POSIX
// systems, the process's ANSI code page on Windows.
#ifndef YOMIRAN_DEMO_UI_NARROW_PATH_H_
#define YOMIRAN_DEMO_UI_NARROW_PATH_H_

#include <string>
#include <string_view>

namespace yomiran {
namespace ui {

// Characters the code page lacks become "?" on Windows.
std::string NarrowPath(std::u16string_view path);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_NARROW_PATH_H_
