/*
 * Shows a modal message under the program's name and returns the id of the button that ended it. A
 * current Responder answers in the user's place, and no window appears. The first switch chooses
 * Qt's buttons, and the second turns the pressed one back into the program's id.
 */
#include "demo/ui/message_box.h"

#include <QMessageBox>

#include "demo/ui/application.h"
#include "demo/ui/dialog.h"
#include "demo/ui/responder.h"
#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {

int ShowMessage(const Dialog* owner, std::u16string_view text, MessageButtons buttons) {
  if (Responder* responder = CurrentResponder()) return responder->AnswerMessage(text, buttons);

  QMessageBox box(owner != nullptr ? owner->native() : nullptr);
  box.setWindowTitle(ToQString(ProgramName()));
  // Without this Qt guesses the format and may render a text that looks like HTML.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
  switch (buttons) {
    case MessageButtons::kOk:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageButtons::kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      // Esc and the window's close button then count as Cancel.
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MessageButtons::kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok:
      return kIdOk;
    case QMessageBox::Cancel:
      return kIdCancel;
    case QMessageBox::Yes:
      return kIdYes;
    case QMessageBox::No:
      return kIdNo;
    default:
      // Closed without a button: what Esc stands for in the set.
      return buttons == MessageButtons::kOk ? kIdOk
             : buttons == MessageButtons::kOkCancel ? kIdCancel
                                                  : kIdNo;
  }
}

}  // namespace ui
}  // namespace yomiran
