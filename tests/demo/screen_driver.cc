// demo_screen_driver: works the dialogs of a running YomiranDemo from
// another process, by window title and control id, for
// scripts/windows-screenshots. One command per run:
//
//   demo_screen_driver wait TITLE            until a dialog titled TITLE is shown
//   demo_screen_driver text TITLE ID TEXT    sets the text of control ID
//   demo_screen_driver click TITLE ID        presses button ID
//   demo_screen_driver syscommand TITLE N    chooses item N of the window menu
//   demo_screen_driver menu TITLE ID         a right click in the middle of control ID
//   demo_screen_driver rect TITLE            prints the dialog's frame as WxH+X+Y
//
// Exit status 0 on success, 1 when the dialog or the control is not there
// (after 30 seconds for wait), 2 for a wrong command line.
#include "demo/ui/win32/windows_api.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr DWORD kWaitMilliseconds = 30000;
constexpr UINT kReplyMilliseconds = 5000;

// A shown dialog box titled title, or nullptr.
HWND FindDialog(const wchar_t* title) {
  HWND dialog = FindWindowW(L"#32770", title);
  return dialog != nullptr && IsWindowVisible(dialog) ? dialog : nullptr;
}

HWND FindControl(const wchar_t* title, const wchar_t* id) {
  HWND dialog = FindDialog(title);
  return dialog != nullptr ? GetDlgItem(dialog, static_cast<int>(std::wcstol(id, nullptr, 10))) : nullptr;
}

int Wait(const wchar_t* title) {
  for (DWORD waited = 0; waited < kWaitMilliseconds; waited += 100) {
    if (FindDialog(title) != nullptr) return 0;
    Sleep(100);
  }
  std::fwprintf(stderr, L"no dialog %ls\n", title);
  return 1;
}

int SetText(const wchar_t* title, const wchar_t* id, const wchar_t* text) {
  HWND control = FindControl(title, id);
  if (control == nullptr) return 1;
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                             kReplyMilliseconds, &result) != 0 && result != 0
             ? 0
             : 1;
}

int Click(const wchar_t* title, const wchar_t* id) {
  HWND button = FindControl(title, id);
  // Posted: the button runs what it starts, a modal dialog say, on its own
  // thread.
  return button != nullptr && PostMessageW(button, BM_CLICK, 0, 0) ? 0 : 1;
}

int SystemCommand(const wchar_t* title, const wchar_t* command) {
  HWND dialog = FindDialog(title);
  return dialog != nullptr && PostMessageW(dialog, WM_SYSCOMMAND, std::wcstoul(command, nullptr, 10), 0) ? 0 : 1;
}

int ContextMenu(const wchar_t* title, const wchar_t* id) {
  HWND control = FindControl(title, id);
  RECT rect;
  if (control == nullptr || !GetWindowRect(control, &rect)) return 1;
  // What the system sends the control on a right click; the menu it opens
  // runs on the program's thread.
  const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  return PostMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), at) ? 0 : 1;
}

int PrintRect(const wchar_t* title) {
  HWND dialog = FindDialog(title);
  RECT rect;
  if (dialog == nullptr || !GetWindowRect(dialog, &rect)) return 1;
  std::printf("%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top, rect.left, rect.top);
  return 0;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count < 3) return 2;
  const std::wstring command = arguments[1];
  int status = 2;
  if (command == L"wait" && count == 3) status = Wait(arguments[2]);
  if (command == L"text" && count == 5) status = SetText(arguments[2], arguments[3], arguments[4]);
  if (command == L"click" && count == 4) status = Click(arguments[2], arguments[3]);
  if (command == L"syscommand" && count == 4) status = SystemCommand(arguments[2], arguments[3]);
  if (command == L"menu" && count == 4) status = ContextMenu(arguments[2], arguments[3]);
  if (command == L"rect" && count == 3) status = PrintRect(arguments[2]);
  LocalFree(arguments);
  return status;
}
