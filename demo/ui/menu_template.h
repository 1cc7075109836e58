// Popup menus: items with a command id and a text. In a text, "&" marks the
// mnemonic letter and a tab separates the shortcut label shown at the right;
// the label is only shown, it binds no key.
#ifndef YOMIRAN_DEMO_UI_MENU_TEMPLATE_H_
#define YOMIRAN_DEMO_UI_MENU_TEMPLATE_H_

#include <string>
#include <vector>

namespace yomiran {
namespace ui {

struct MenuItem {
  int command = 0;  // 0: a separator
  std::u16string text;
};

struct PopupMenu {
  std::u16string title;
  std::vector<MenuItem> items;
};

// A menu resource: a bar of popups.
struct MenuTemplate {
  int id = 0;
  std::vector<PopupMenu> popups;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_MENU_TEMPLATE_H_
