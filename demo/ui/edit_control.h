// A handle of an edit control of a running dialog (Dialog::Edit).
#ifndef YOMIRAN_DEMO_UI_EDIT_CONTROL_H_
#define YOMIRAN_DEMO_UI_EDIT_CONTROL_H_

#include <string>
#include <string_view>

namespace yomiran {
namespace ui {

class NativeDialog;

class EditControl {
 public:
  EditControl(NativeDialog* dialog, int id) : dialog_(dialog), id_(id) {}

  // Limits what the user can type or paste to units UTF-16 code units. Text
  // already in the box, or set by the program, is not cut.
  void SetLimit(int units);

  std::u16string Text() const;
  void SetText(std::u16string_view text);

 private:
  NativeDialog* dialog_;
  int id_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_EDIT_CONTROL_H_
