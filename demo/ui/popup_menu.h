// Popup menus shown at a point of the screen.
#ifndef YOMIRAN_DEMO_UI_POPUP_MENU_H_
#define YOMIRAN_DEMO_UI_POPUP_MENU_H_

#include <optional>

#include "demo/ui/dialog.h"
#include "demo/ui/menu_template.h"

namespace yomiran {
namespace ui {

// Shows menu at the point, tracks the left button, and returns the command
// of the chosen item, or nothing when the menu was dismissed.
std::optional<int> TrackPopupMenu(const PopupMenu& menu, const Dialog* owner,
                                  ScreenPoint at);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_POPUP_MENU_H_
