#include "demo/ui/popup_menu.h"

#include <string>

#include "demo/ui/responder.h"
#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {

std::optional<int> TrackPopupMenu(const PopupMenu& menu, const Dialog* owner, ScreenPoint at) {
  if (Responder* responder = CurrentResponder()) return responder->AnswerPopupMenu(menu);

  HWND window = owner != nullptr && owner->native() != nullptr ? owner->native()->window() : nullptr;
  HMENU popup = CreatePopupMenu();
  if (popup == nullptr) return std::nullopt;
  for (const MenuItem& item : menu.items) {
    // "&" marks the mnemonic and the text after a tab is shown as the
    // shortcut, as the system draws menu items.
    const std::u16string text = item.text;
    if (item.command == 0)
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(item.command), Wide(text));
  }
  // The menu closes when the user clicks elsewhere only if its owner is the
  // foreground window.
  if (window != nullptr) SetForegroundWindow(window);
  const int command = static_cast<int>(::TrackPopupMenu(
      popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0,
      window, nullptr));
  DestroyMenu(popup);
  if (command == 0) return std::nullopt;
  return command;
}

}  // namespace ui
}  // namespace yomiran
