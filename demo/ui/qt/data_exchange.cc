/*
 * Moves one text between a program variable and a control, from the control when saving_ is set
 * and to it otherwise. The kind of widget decides how; without a dialog, or with another kind of
 * widget, neither side changes.
 */
#include "demo/ui/data_exchange.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "demo/ui/combo_box.h"
#include "demo/ui/edit_control.h"
#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {

void DataExchange::Text(int id, std::u16string* value) {
  if (dialog_ == nullptr) return;
  QWidget* control = dialog_->Control(id);
  if (qobject_cast<QLineEdit*>(control) != nullptr ||
      qobject_cast<QPlainTextEdit*>(control) != nullptr) {
    EditControl edit(dialog_, id);
    if (saving_)
      *value = edit.Text();
    else
      edit.SetText(*value);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    if (saving_)
      *value = FromQString(label->text());
    else
      label->setText(ToQString(*value));
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // No selection saves an empty text. Loading selects the first item that begins with the value
    // and keeps the old selection when there is none.
    if (saving_)
      *value = combo->currentIndex() < 0 ? std::u16string() : FromQString(combo->currentText());
    else
      ComboBox(dialog_, id).SelectString(-1, *value);
  }
}

}  // namespace ui
}  // namespace yomiran
