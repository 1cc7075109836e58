/*
 * Works a drop-down list of a dialog through its control id. Each call looks up the QComboBox
 * anew; when the lookup gives none, the result is -1, 0 or an empty text, or nothing happens.
 * Indexes count from 0, and -1 stands for no selection.
 */
#include "demo/ui/combo_box.h"

#include <QComboBox>

#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {

int ComboBox::AddString(std::u16string_view text) {
  auto* combo = dialog_ != nullptr ? dialog_->ControlAs<QComboBox>(id_) : nullptr;
  if (combo == nullptr) return -1;
  // Qt selects the first item added to an empty box; the selection is the
  // program's to make.
  const int selected = combo->currentIndex();
  combo->addItem(ToQString(text));
  combo->setCurrentIndex(selected);
  return combo->count() - 1;
}

int ComboBox::Count() const {
  auto* combo = dialog_ != nullptr ? dialog_->ControlAs<QComboBox>(id_) : nullptr;
  return combo != nullptr ? combo->count() : 0;
}

std::u16string ComboBox::ItemText(int index) const {
  auto* combo = dialog_ != nullptr ? dialog_->ControlAs<QComboBox>(id_) : nullptr;
  return combo != nullptr ? FromQString(combo->itemText(index)) : std::u16string();
}

// Case matters in the comparison, and an empty prefix matches the first item tried. The selection
// stays as it was when no item matches.
int ComboBox::SelectString(int start, std::u16string_view prefix) {
  auto* combo = dialog_ != nullptr ? dialog_->ControlAs<QComboBox>(id_) : nullptr;
  if (combo == nullptr) return -1;
  const int count = combo->count();
  // A valid start is itself tried last: with 3 items and start 2, first is 3 and the order is 0,
  // 1, 2.
  const int first = start < 0 || start >= count ? 0 : start + 1;
  // From the item after start to the end, then from the top.
  for (int n = 0; n < count; ++n) {
    const int index = (first + n) % count;
    const std::u16string text = FromQString(combo->itemText(index));
    if (text.compare(0, prefix.size(), prefix) == 0) {
      combo->setCurrentIndex(index);
      return index;
    }
  }
  return -1;
}

int ComboBox::CurrentSelection() const {
  auto* combo = dialog_ != nullptr ? dialog_->ControlAs<QComboBox>(id_) : nullptr;
  return combo != nullptr ? combo->currentIndex() : -1;
}

void ComboBox::SetCurrentSelection(int index) {
  if (auto* combo = dialog_ != nullptr ? dialog_->ControlAs<QComboBox>(id_) : nullptr)
    combo->setCurrentIndex(index);
}

}  // namespace ui
}  // namespace yomiran
