// Stands in for the person at the screen. While a responder is installed,
// message boxes, file dialogs and popup menus are not shown: the responder
// answers them. It is also told when a dialog starts running, so that it can
// work the dialog's controls and end it. Tests install one to run dialogs by
// script; the program never does.
#ifndef YOMIRAN_DEMO_UI_RESPONDER_H_
#define YOMIRAN_DEMO_UI_RESPONDER_H_

#include <optional>
#include <string>
#include <string_view>

#include "demo/ui/file_dialog.h"
#include "demo/ui/menu_template.h"
#include "demo/ui/message_box.h"

namespace yomiran {
namespace ui {

class Dialog;

class Responder {
 public:
  virtual ~Responder() = default;

  // One of the StandardId values that buttons allow.
  virtual int AnswerMessage(std::u16string_view text, MessageButtons buttons) = 0;
  // A full path, or nothing to cancel.
  virtual std::optional<std::u16string> AnswerFileDialog(
      const FileDialogOptions& options) = 0;
  // The command of an item of menu, or nothing to dismiss it.
  virtual std::optional<int> AnswerPopupMenu(const PopupMenu& menu) = 0;
  // dialog has been initialized, shown, and runs its event loop; the call
  // comes from that loop. The dialog runs on when this returns.
  virtual void DialogRunning(Dialog* dialog) = 0;
};

// Installs responder (not owned; nullptr: the real windows again).
void SetResponder(Responder* responder);
Responder* CurrentResponder();

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_RESPONDER_H_
