// The Win32 window of a running Dialog: a dialog box made from an in-memory
// DLGTEMPLATEEX built from the DialogTemplate, so that the system places the
// controls in dialog units of the template's font. It runs its own modal
// loop, in which every key goes to Dialog::PreTranslateKey before the
// dialog manager (IsDialogMessage) and the control with the focus see it,
// and routes buttons, list-view notifications, context menus and the window
// menu to the Dialog's handlers.
#ifndef YOMIRAN_DEMO_UI_WIN32_NATIVE_DIALOG_H_
#define YOMIRAN_DEMO_UI_WIN32_NATIVE_DIALOG_H_

#include "demo/ui/win32/windows_api.h"

#include <string>
#include <string_view>
#include <vector>

#include "demo/ui/dialog.h"

namespace yomiran {
namespace ui {

class NativeDialog {
 public:
  // Creates the window, hidden, with all its controls; parent (may be null)
  // owns it.
  NativeDialog(Dialog* owner, HWND parent);
  ~NativeDialog();
  NativeDialog(const NativeDialog&) = delete;
  NativeDialog& operator=(const NativeDialog&) = delete;

  HWND window() const { return window_; }
  // The window of control id, or nullptr.
  HWND Control(int id) const;
  // The same when the control is of kind, else nullptr.
  HWND ControlOfKind(int id, ControlKind kind) const;
  // The template of control id, or nullptr.
  const ControlTemplate* ControlResource(int id) const;

  // Shows the window, disables its owner, and handles messages until End.
  // Returns End's result.
  int RunModal();
  // Ends the dialog with result: its loop returns once the current message
  // has been handled, or at once if the loop has not started.
  void End(int result);
  bool ended() const { return ended_; }
  int endResult() const { return endResult_; }

  void SetIcon(int iconId);
  void AddWindowMenuItem(int command, std::u16string_view text);

  // Handles the messages waiting in the thread's queue as the innermost
  // running dialog's loop would, and returns when none is left. Test
  // drivers call it after posting input.
  static void ProcessPendingMessages();

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool IsButton(HWND control) const;
  // The per-message work of the modal loop.
  static void Dispatch(MSG* message);
  bool TranslateKey(const MSG& message);

  Dialog* owner_;
  HWND parent_;
  HWND window_ = nullptr;
  std::vector<int> windowMenuCommands_;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  bool ended_ = false;
  int endResult_ = 0;
};

// Windows' wide characters are UTF-16 code units.
inline const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}
// The text of a window.
std::u16string WindowTextOf(HWND window);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_WIN32_NATIVE_DIALOG_H_
