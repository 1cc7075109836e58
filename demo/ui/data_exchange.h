// Data exchange between a dialog's members and its controls, in one
// direction at a time (Dialog::UpdateData).
#ifndef YOMIRAN_DEMO_UI_DATA_EXCHANGE_H_
#define YOMIRAN_DEMO_UI_DATA_EXCHANGE_H_

#include <string>

namespace yomiran {
namespace ui {

class NativeDialog;

class DataExchange {
 public:
  DataExchange(NativeDialog* dialog, bool saving) : dialog_(dialog), saving_(saving) {}

  // True when the controls are read into the members.
  bool saving() const { return saving_; }

  // The text of control id: an edit's text (a multi-line edit separates its
  // lines with CR LF), a label's text, or a drop-down list's selected item
  // (the empty text when none is selected). Loading a drop-down list selects
  // the first item that begins with value, or none.
  void Text(int id, std::u16string* value);

 private:
  NativeDialog* dialog_;
  bool saving_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_DATA_EXCHANGE_H_
