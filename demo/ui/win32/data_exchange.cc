#include "demo/ui/data_exchange.h"

#include "demo/ui/combo_box.h"
#include "demo/ui/edit_control.h"
#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {

void DataExchange::Text(int id, std::u16string* value) {
  const ControlTemplate* resource = dialog_ != nullptr ? dialog_->ControlResource(id) : nullptr;
  if (resource == nullptr) return;
  switch (resource->kind) {
    case ControlKind::kEdit: {
      EditControl edit(dialog_, id);
      if (saving_)
        *value = edit.Text();
      else
        edit.SetText(*value);
      return;
    }
    case ControlKind::kLabel:
      if (saving_) {
        *value = WindowTextOf(dialog_->Control(id));
      } else {
        SetWindowTextW(dialog_->Control(id), Wide(*value));
      }
      return;
    case ControlKind::kDropDownList: {
      ComboBox combo(dialog_, id);
      if (saving_) {
        const int selected = combo.CurrentSelection();
        *value = selected < 0 ? std::u16string() : combo.ItemText(selected);
      } else {
        combo.SelectString(-1, *value);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace ui
}  // namespace yomiran
