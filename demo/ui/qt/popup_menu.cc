#include "demo/ui/popup_menu.h"

#include <QAction>
#include <QMenu>

#include "demo/ui/responder.h"
#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {

std::optional<int> TrackPopupMenu(const PopupMenu& menu, const Dialog* owner, ScreenPoint at) {
  if (Responder* responder = CurrentResponder()) return responder->AnswerPopupMenu(menu);

  QMenu popup(owner != nullptr ? owner->native() : nullptr);
  for (const MenuItem& item : menu.items) {
    if (item.command == 0) {
      popup.addSeparator();
      continue;
    }
    // The text after a tab is shown as the shortcut; it binds no key.
    QAction* action = popup.addAction(ToQString(item.text));
    action->setData(item.command);
  }
  const QAction* chosen = popup.exec(QPoint(at.x, at.y));
  if (chosen == nullptr) return std::nullopt;
  return chosen->data().toInt();
}

}  // namespace ui
}  // namespace yomiran
