// Message boxes: a text, the program's name as caption, and a set of
// buttons.
#ifndef YOMIRAN_DEMO_UI_MESSAGE_BOX_H_
#define YOMIRAN_DEMO_UI_MESSAGE_BOX_H_

#include <string_view>

namespace yomiran {
namespace ui {

class Dialog;

enum class MessageButtons {
  kOk,        // answers kIdOk
  kOkCancel,  // kIdOk or kIdCancel (also Esc and the close box)
  kYesNo,     // kIdYes or kIdNo (also Esc)
};

// Shows text and waits for the answer, one of the StandardId values. owner,
// if given and running, is disabled meanwhile and the box is centred on it.
int ShowMessage(const Dialog* owner, std::u16string_view text,
                MessageButtons buttons);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_MESSAGE_BOX_H_
