#include "demo/ui/message_box.h"

#include <string>

#include "demo/ui/application.h"
#include "demo/ui/dialog.h"
#include "demo/ui/responder.h"
#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {

int ShowMessage(const Dialog* owner, std::u16string_view text, MessageButtons buttons) {
  if (Responder* responder = CurrentResponder()) return responder->AnswerMessage(text, buttons);

  UINT type = MB_ICONINFORMATION;
  switch (buttons) {
    case MessageButtons::kOk:
      type = MB_OK | MB_ICONINFORMATION;
      break;
    case MessageButtons::kOkCancel:
      type = MB_OKCANCEL | MB_ICONQUESTION;
      break;
    case MessageButtons::kYesNo:
      type = MB_YESNO | MB_ICONQUESTION;
      break;
  }
  HWND window = owner != nullptr && owner->native() != nullptr ? owner->native()->window() : nullptr;
  const std::u16string message(text);
  const std::u16string caption = ProgramName();
  // The system's answers are IDOK, IDCANCEL, IDYES and IDNO, the StandardId
  // values; Esc and the close box may give IDCANCEL for a box without a
  // Cancel button, which is what Esc stands for in the set.
  const int answer = MessageBoxW(window, Wide(message), Wide(caption), type);
  switch (buttons) {
    case MessageButtons::kOk:
      return kIdOk;
    case MessageButtons::kOkCancel:
      return answer == IDOK ? kIdOk : kIdCancel;
    case MessageButtons::kYesNo:
      return answer == IDYES ? kIdYes : kIdNo;
  }
  return kIdCancel;
}

}  // namespace ui
}  // namespace yomiran
