// The driver on Win32: input is posted to the control's window and handled
// by the running dialog's own loop (ProcessPendingMessages), so that the
// dialog's accelerators and the dialog manager see it as they see a key
// typed; clicks are the mouse messages a control gets from a click.
#include "tests/demo/widget_driver.h"

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "demo/ui/popup_menu.h"
#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace testing {
namespace {

using ui::NativeDialog;

HWND WindowOf(const ui::Dialog* dialog) {
  return dialog->native() != nullptr ? dialog->native()->window() : nullptr;
}

HWND ControlOf(const ui::Dialog* dialog, int id) {
  HWND control = dialog->native() != nullptr ? dialog->native()->Control(id) : nullptr;
  EXPECT_NE(control, nullptr) << "no control " << id;
  return control;
}

// The lParam of a key message: repeat count 1 and the key's scan code; a
// release also has the previous-state and transition bits.
std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return Utf8(std::u16string(reinterpret_cast<const char16_t*>(name)));
}

// Gives control the focus as the dialog manager does when the user moves
// to it: a push button that gets it becomes the default button. An edit
// has its caret after its text then, as after a click there, not its text
// selected as after Tab.
void Focus(HWND control) {
  SendMessageW(GetParent(control), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
  if (ClassOf(control) == "Edit") SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(-1), -1);
}

LPARAM KeyData(UINT virtualKey, bool extended, bool release) {
  LPARAM data = 1 | static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
  if (extended) data |= 1 << 24;
  if (release) data |= static_cast<LPARAM>(3u) << 30;
  return data;
}

// Holds Ctrl down in the thread's keyboard state for as long as it lives.
class ControlHeld {
 public:
  ControlHeld() {
    GetKeyboardState(saved_);
    BYTE state[256];
    std::copy(std::begin(saved_), std::end(saved_), std::begin(state));
    state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
    SetKeyboardState(state);
  }
  ~ControlHeld() { SetKeyboardState(saved_); }
  ControlHeld(const ControlHeld&) = delete;
  ControlHeld& operator=(const ControlHeld&) = delete;

 private:
  BYTE saved_[256] = {};
};

void PressVirtualKey(const ui::Dialog* dialog, int id, UINT virtualKey, bool extended) {
  HWND control = ControlOf(dialog, id);
  if (control == nullptr) return;
  Focus(control);
  PostMessageW(control, WM_KEYDOWN, virtualKey, KeyData(virtualKey, extended, false));
  PostMessageW(control, WM_KEYUP, virtualKey, KeyData(virtualKey, extended, true));
  NativeDialog::ProcessPendingMessages();
}

LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// A left click at a point of window's client area.
void LeftClick(HWND window, POINT at) {
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(at.x, at.y));
  SendMessageW(window, WM_LBUTTONUP, 0, Point(at.x, at.y));
  NativeDialog::ProcessPendingMessages();
}

}  // namespace

void Click(const ui::Dialog* dialog, int id) {
  if (HWND button = ControlOf(dialog, id)) {
    SendMessageW(button, BM_CLICK, 0, 0);
    NativeDialog::ProcessPendingMessages();
  }
}

void Type(const ui::Dialog* dialog, int id, const std::string& text) {
  HWND control = ControlOf(dialog, id);
  if (control == nullptr) return;
  Focus(control);
  // A character outside the basic plane comes as its two units, as the
  // system sends it.
  for (char16_t unit : Utf16(text)) PostMessageW(control, WM_CHAR, unit, 1);
  NativeDialog::ProcessPendingMessages();
}

void PressKey(const ui::Dialog* dialog, int id, Key key) {
  switch (key) {
    case Key::kReturn:
      return PressVirtualKey(dialog, id, VK_RETURN, false);
    case Key::kKeypadEnter:
      return PressVirtualKey(dialog, id, VK_RETURN, true);
    case Key::kEscape:
      return PressVirtualKey(dialog, id, VK_ESCAPE, false);
    case Key::kDelete:
      return PressVirtualKey(dialog, id, VK_DELETE, true);
    case Key::kEnd:
      return PressVirtualKey(dialog, id, VK_END, true);
    case Key::kBackspace:
      return PressVirtualKey(dialog, id, VK_BACK, false);
  }
}

void PressControlKey(const ui::Dialog* dialog, int id, char letter) {
  const ControlHeld control;
  PressVirtualKey(dialog, id, static_cast<UINT>(letter), false);
}

void ClickHeader(const ui::Dialog* dialog, int id, int column) {
  HWND list = ControlOf(dialog, id);
  ASSERT_NE(list, nullptr);
  auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  ASSERT_NE(header, nullptr);
  RECT rect;
  ASSERT_TRUE(SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&rect)));
  LeftClick(header, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void RightClick(const ui::Dialog* dialog, int id) {
  HWND list = ControlOf(dialog, id);
  ASSERT_NE(list, nullptr);
  POINT at{5, 5};
  ClientToScreen(list, &at);
  // What the system sends the control on a right click.
  SendMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), Point(at.x, at.y));
  NativeDialog::ProcessPendingMessages();
}

void DoubleClickRow(const ui::Dialog* dialog, int id, int row) {
  HWND list = ControlOf(dialog, id);
  ASSERT_NE(list, nullptr);
  RECT rect{};
  rect.left = LVIR_LABEL;
  ASSERT_TRUE(SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)));
  const LPARAM at = Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(list, WM_LBUTTONUP, 0, at);
  SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageW(list, WM_LBUTTONUP, 0, at);
  NativeDialog::ProcessPendingMessages();
}

void SelectRows(const ui::Dialog* dialog, int id, const std::vector<int>& rows) {
  ui::ListControl list = dialog->List(id);
  for (int row = 0; row < list.RowCount(); ++row) list.SetRowSelected(row, false);
  for (int row : rows) list.SetRowSelected(row, true);
}

void CloseWindow(const ui::Dialog* dialog) {
  if (HWND window = WindowOf(dialog)) {
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    NativeDialog::ProcessPendingMessages();
  }
}

std::vector<ui::MenuItem> WindowMenuItems(const ui::Dialog* dialog) {
  std::vector<ui::MenuItem> items;
  HWND window = WindowOf(dialog);
  HMENU menu = window != nullptr ? GetSystemMenu(window, FALSE) : nullptr;
  if (menu == nullptr) return items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 255;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    ui::MenuItem item;
    item.command = (info.fType & MFT_SEPARATOR) != 0 ? 0 : static_cast<int>(info.wID);
    item.text = reinterpret_cast<const char16_t*>(text);
    items.push_back(item);
  }
  return items;
}

void ChooseWindowMenuItem(const ui::Dialog* dialog, int command) {
  // What the system sends the window when the item is chosen.
  if (HWND window = WindowOf(dialog)) {
    PostMessageW(window, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
    NativeDialog::ProcessPendingMessages();
  }
}

namespace {

Answer answerToGive;
std::optional<std::u16string> nameToType;
int tries = 0;

// The thread's visible dialog box (a message box, a file dialog), or
// nullptr.
HWND OpenBox() {
  HWND box = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        if (IsWindowVisible(window) && ClassOf(window) == "#32770") {
          *reinterpret_cast<HWND*>(found) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&box));
  return box;
}

// Types the name into the open file dialog and confirms it, or cancels it.
void CALLBACK AnswerOpenFileDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = OpenBox();
  if (dialog == nullptr) {
    // Not open yet: the timer fires again.
    if (++tries < 100) return;
    KillTimer(nullptr, timer);
    ADD_FAILURE() << "no file dialog is open";
    return;
  }
  KillTimer(nullptr, timer);
  if (!nameToType) {
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  // The name box: the combo box cmb13 of the dialog, or the edit edt1.
  constexpr int kNameCombo = 0x047C;
  constexpr int kNameEdit = 0x0480;
  const std::u16string& name = *nameToType;
  HWND box = GetDlgItem(dialog, kNameCombo);
  if (box == nullptr || !IsWindowVisible(box)) box = GetDlgItem(dialog, kNameEdit);
  SetWindowTextW(box, reinterpret_cast<const wchar_t*>(name.c_str()));
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

// Finds the message box that the thread has open and answers it.
void CALLBACK AnswerOpenBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  HWND box = OpenBox();
  if (box == nullptr) {
    ADD_FAILURE() << "no message box is open";
    return;
  }
  int button = 0;
  switch (answerToGive) {
    case Answer::kEscape:
      PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, KeyData(VK_ESCAPE, false, false));
      PostMessageW(box, WM_KEYUP, VK_ESCAPE, KeyData(VK_ESCAPE, false, true));
      return;
    case Answer::kCloseBox:
      PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    case Answer::kOk:
      button = IDOK;
      break;
    case Answer::kCancel:
      button = IDCANCEL;
      break;
    case Answer::kYes:
      button = IDYES;
      break;
    case Answer::kNo:
      button = IDNO;
      break;
  }
  if (HWND control = GetDlgItem(box, button)) {
    PostMessageW(control, BM_CLICK, 0, 0);
  } else {
    ADD_FAILURE() << "the box has no button " << button;
    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

}  // namespace

int AnswerRealMessageBox(ui::MessageButtons buttons, Answer answer) {
  answerToGive = answer;
  // The timer fires in the message box's own loop.
  SetTimer(nullptr, 0, 50, AnswerOpenBox);
  return ui::ShowMessage(nullptr, u"質問", buttons);
}

std::optional<std::u16string> AnswerRealFileDialog(const ui::FileDialogOptions& options,
                                                   const std::optional<std::string>& name) {
  nameToType = name ? std::optional<std::u16string>(Utf16(*name)) : std::nullopt;
  tries = 0;
  SetTimer(nullptr, 0, 50, AnswerOpenFileDialog);
  return ui::ChooseFile(nullptr, options);
}

namespace {

char menuKey = 0;

// Presses the key in the open popup menu, whose loop reads the thread's
// keys.
void CALLBACK AnswerOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (menu == nullptr || !IsWindowVisible(menu)) {
    if (++tries < 100) return;
    KillTimer(nullptr, timer);
    ADD_FAILURE() << "no popup menu is open";
    return;
  }
  KillTimer(nullptr, timer);
  if (menuKey == 0) {
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, KeyData(VK_ESCAPE, false, false));
    PostMessageW(menu, WM_KEYUP, VK_ESCAPE, KeyData(VK_ESCAPE, false, true));
  } else {
    PostMessageW(menu, WM_CHAR, static_cast<WPARAM>(menuKey + ('a' - 'A')), 1);
  }
}

}  // namespace

std::optional<int> AnswerRealPopupMenu(const ui::Dialog* owner, const ui::PopupMenu& menu, char key) {
  menuKey = key;
  tries = 0;
  SetTimer(nullptr, 0, 50, AnswerOpenMenu);
  return ui::TrackPopupMenu(menu, owner, ui::ScreenPoint{100, 100});
}

std::vector<ShownControl> ShownControls(const ui::Dialog* dialog) {
  std::vector<ShownControl> shown;
  HWND window = WindowOf(dialog);
  if (window == nullptr) return shown;
  RECT client;
  GetClientRect(window, &client);
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    ShownControl control;
    const std::string kind = ClassOf(child);
    const std::u16string text = ui::WindowTextOf(child);
    control.text = text.empty() ? kind : Utf8(text);
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    control.insideWindow = rect.left >= client.left && rect.top >= client.top &&
                           rect.right <= client.right && rect.bottom <= client.bottom;
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (kind == "Static" && (style & SS_TYPEMASK) == SS_LEFT && !text.empty()) {
      // A label whose text is wider than the label, or taller than one line
      // when the label has room for one line only.
      HDC context = GetDC(child);
      const auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
      const HGDIOBJ before = SelectObject(context, font);
      SIZE size{};
      GetTextExtentPoint32W(context, reinterpret_cast<const wchar_t*>(text.c_str()),
                            static_cast<int>(text.size()), &size);
      SelectObject(context, before);
      ReleaseDC(child, context);
      RECT inside;
      GetClientRect(child, &inside);
      const bool oneLine = inside.bottom < 2 * size.cy;
      control.cut = oneLine && size.cx > inside.right;
    }
    shown.push_back(control);
  }
  return shown;
}

}  // namespace testing
}  // namespace yomiran
