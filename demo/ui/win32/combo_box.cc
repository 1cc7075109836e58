#include "demo/ui/combo_box.h"

#include <algorithm>

#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

HWND ComboOf(NativeDialog* dialog, int id) {
  return dialog != nullptr ? dialog->ControlOfKind(id, ControlKind::kDropDownList) : nullptr;
}

}  // namespace

int ComboBox::AddString(std::u16string_view text) {
  HWND combo = ComboOf(dialog_, id_);
  if (combo == nullptr) return -1;
  const std::u16string item(text);
  const LRESULT index = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
  return index < 0 ? -1 : static_cast<int>(index);
}

int ComboBox::Count() const {
  HWND combo = ComboOf(dialog_, id_);
  return combo != nullptr ? static_cast<int>(std::max<LRESULT>(0, SendMessageW(combo, CB_GETCOUNT, 0, 0)))
                          : 0;
}

std::u16string ComboBox::ItemText(int index) const {
  HWND combo = ComboOf(dialog_, id_);
  if (combo == nullptr) return std::u16string();
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return std::u16string();
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  const LRESULT copied = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(std::max<LRESULT>(0, copied)));
  return text;
}

// CB_SELECTSTRING ignores case; the items are compared unit by unit here.
int ComboBox::SelectString(int start, std::u16string_view prefix) {
  HWND combo = ComboOf(dialog_, id_);
  if (combo == nullptr) return -1;
  const int count = Count();
  const int first = start < 0 || start >= count ? 0 : start + 1;
  // From the item after start to the end, then from the top.
  for (int n = 0; n < count; ++n) {
    const int index = (first + n) % count;
    if (ItemText(index).compare(0, prefix.size(), prefix) == 0) {
      SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
      return index;
    }
  }
  return -1;
}

int ComboBox::CurrentSelection() const {
  HWND combo = ComboOf(dialog_, id_);
  if (combo == nullptr) return -1;
  const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  return index < 0 ? -1 : static_cast<int>(index);
}

void ComboBox::SetCurrentSelection(int index) {
  if (HWND combo = ComboOf(dialog_, id_)) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace ui
}  // namespace yomiran
