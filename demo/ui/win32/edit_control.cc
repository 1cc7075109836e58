#include "demo/ui/edit_control.h"


#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

constexpr UINT_PTR kSurrogateGuard = 1;
// Set on the edit while the low half of a refused pair is to come.
constexpr wchar_t kDropLowHalf[] = L"YomiranDropLowHalf";

bool IsHighSurrogate(WPARAM unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The edit's own limit counts units, so that a character outside the basic
// plane could be typed half when one unit is left. This keeps such a pair
// out whole.
LRESULT CALLBACK KeepPairsWhole(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
  if (message == WM_CHAR) {
    if (RemovePropW(edit, kDropLowHalf) != nullptr) return 0;
    if (IsHighSurrogate(wParam)) {
      DWORD start = 0;
      DWORD end = 0;
      SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      const LRESULT limit = SendMessageW(edit, EM_GETLIMITTEXT, 0, 0);
      const LRESULT after = GetWindowTextLengthW(edit) - static_cast<LRESULT>(end - start) + 2;
      if (after > limit) {
        SetPropW(edit, kDropLowHalf, reinterpret_cast<HANDLE>(1));
        MessageBeep(MB_OK);
        return 0;
      }
    }
  }
  if (message == WM_NCDESTROY) {
    RemovePropW(edit, kDropLowHalf);
    RemoveWindowSubclass(edit, KeepPairsWhole, kSurrogateGuard);
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

HWND EditOf(NativeDialog* dialog, int id) {
  return dialog != nullptr ? dialog->ControlOfKind(id, ControlKind::kEdit) : nullptr;
}

}  // namespace

void EditControl::SetLimit(int units) {
  HWND edit = EditOf(dialog_, id_);
  if (edit == nullptr) return;
  // What the program sets is not cut by the limit; typing stops at it.
  SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(units), 0);
  // Installed once: a second call finds the pair of callback and id.
  SetWindowSubclass(edit, KeepPairsWhole, kSurrogateGuard, 0);
}

std::u16string EditControl::Text() const {
  HWND edit = EditOf(dialog_, id_);
  return edit != nullptr ? WindowTextOf(edit) : std::u16string();
}

void EditControl::SetText(std::u16string_view text) {
  HWND edit = EditOf(dialog_, id_);
  if (edit == nullptr) return;
  const std::u16string copy(text);
  SetWindowTextW(edit, Wide(copy));
}

}  // namespace ui
}  // namespace yomiran
