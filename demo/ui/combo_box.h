// A handle of a drop-down list of a running dialog (Dialog::Combo).
#ifndef YOMIRAN_DEMO_UI_COMBO_BOX_H_
#define YOMIRAN_DEMO_UI_COMBO_BOX_H_

#include <string>
#include <string_view>

namespace yomiran {
namespace ui {

class NativeDialog;

class ComboBox {
 public:
  ComboBox(NativeDialog* dialog, int id) : dialog_(dialog), id_(id) {}

  // Appends an item (the list is not sorted); returns its index.
  int AddString(std::u16string_view text);
  int Count() const;
  std::u16string ItemText(int index) const;

  // Selects the first item after index start (-1: from the first item) whose
  // text begins with prefix, compared unit by unit. Returns its index, or -1
  // with the selection left as it was when no item begins with prefix.
  int SelectString(int start, std::u16string_view prefix);

  // The selected item's index, or -1 when none is selected.
  int CurrentSelection() const;
  // Selects item index; -1 clears the selection.
  void SetCurrentSelection(int index);

 private:
  NativeDialog* dialog_;
  int id_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_COMBO_BOX_H_
