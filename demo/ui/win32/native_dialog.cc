#include "demo/ui/win32/native_dialog.h"


#include <algorithm>

#include "demo/ui/accelerator_table.h"
#include "demo/ui/responder.h"
#include "demo/ui/win32/in_memory_template.h"

namespace yomiran {
namespace ui {
namespace {

// The margin in dialog units between the controls and the window's edge.
constexpr int kMargin = 7;

// The height in dialog units from which a label wraps its text.
constexpr int kTwoLines = 16;

// Posted once the dialog is shown: the responder, if any, takes over.
constexpr UINT kDialogRunningMessage = WM_APP + 1;

// The dialogs whose loops run, the innermost last.
std::vector<NativeDialog*>& RunningDialogs() {
  static std::vector<NativeDialog*> dialogs;
  return dialogs;
}

bool KeyIsDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

// Letter and digit keys, whose virtual-key codes are their ASCII codes, and
// Delete.
bool KeyStrokeOf(WPARAM virtualKey, KeyStroke* stroke) {
  const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
  const bool digit = virtualKey >= '0' && virtualKey <= '9';
  if (!letter && !digit && virtualKey != VK_DELETE) return false;
  stroke->key = virtualKey == VK_DELETE ? kDeleteKey : static_cast<int>(virtualKey);
  stroke->control = KeyIsDown(VK_CONTROL);
  stroke->shift = KeyIsDown(VK_SHIFT);
  stroke->alt = KeyIsDown(VK_MENU);
  return true;
}

// Centres window on owner, or on the work area without one.
void Centre(HWND window, HWND owner) {
  RECT frame;
  GetWindowRect(window, &frame);
  RECT area;
  if (owner == nullptr || !GetWindowRect(owner, &area))
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int x = std::max(0, static_cast<int>(area.left + (area.right - area.left - width) / 2));
  const int y = std::max(0, static_cast<int>(area.top + (area.bottom - area.top - height) / 2));
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The width in pixels of text in window's font.
int TextWidth(HWND window, const std::u16string& text) {
  HDC context = GetDC(window);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  const HGDIOBJ before = SelectObject(context, font);
  SIZE size{};
  GetTextExtentPoint32W(context, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()),
                        &size);
  SelectObject(context, before);
  ReleaseDC(window, context);
  return size.cx;
}

// Pixels of a width or height in dialog units of the dialog's font.
int PixelsX(HWND dialog, int units) {
  RECT rect{0, 0, units, 0};
  MapDialogRect(dialog, &rect);
  return rect.right;
}

int PixelsY(HWND dialog, int units) {
  RECT rect{0, 0, 0, units};
  MapDialogRect(dialog, &rect);
  return rect.bottom;
}

// Where control lies in the dialog's client area.
RECT PlaceOf(HWND control, HWND dialog) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Japanese text in a stand-in for the template's font can be wider than the
// template allows: a one-line label takes the width of its text, and the
// dialog grows to keep a margin on its right; buttons in the right half of
// the template, such as OK and Cancel, keep their distance to the right
// edge. The controls are the dialog's children in template order.
void FitLabels(HWND dialog, const DialogTemplate& resource) {
  RECT client;
  GetClientRect(dialog, &client);
  const int templateWidth = client.right;
  int width = templateWidth;
  std::vector<HWND> rightButtons;
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const ControlTemplate& control : resource.controls) {
    if (child == nullptr) break;
    HWND window = child;
    child = GetWindow(child, GW_HWNDNEXT);
    const bool button = control.kind == ControlKind::kButton || control.kind == ControlKind::kDefaultButton;
    if (button && 2 * control.x >= resource.width) rightButtons.push_back(window);
    if (control.kind != ControlKind::kLabel || control.height >= kTwoLines) continue;
    const RECT rect = PlaceOf(window, dialog);
    const int textWidth = TextWidth(window, control.text);
    if (textWidth <= rect.right - rect.left) continue;
    SetWindowPos(window, nullptr, 0, 0, textWidth, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    width = std::max(width, static_cast<int>(rect.left) + textWidth + PixelsX(dialog, kMargin));
  }
  if (width == templateWidth) return;
  for (HWND button : rightButtons) {
    const RECT rect = PlaceOf(button, dialog);
    SetWindowPos(button, nullptr, rect.left + width - templateWidth, rect.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT frame{0, 0, width, PixelsY(dialog, resource.height)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

std::u16string WindowTextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::u16string text(static_cast<size_t>(std::max(0, length)) + 1, u'\0');
  const int copied = GetWindowTextW(window, reinterpret_cast<wchar_t*>(&text[0]), length + 1);
  text.resize(static_cast<size_t>(std::max(0, copied)));
  return text;
}

NativeDialog::NativeDialog(Dialog* owner, HWND parent) : owner_(owner), parent_(parent) {
  const std::vector<uint32_t> resource = InMemoryTemplate(owner->resource());
  window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                       reinterpret_cast<LPCDLGTEMPLATEW>(resource.data()), parent,
                                       DialogProc, reinterpret_cast<LPARAM>(this));
  if (window_ != nullptr) FitLabels(window_, owner->resource());
}

NativeDialog::~NativeDialog() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

HWND NativeDialog::Control(int id) const {
  if (window_ == nullptr || ControlResource(id) == nullptr) return nullptr;
  return GetDlgItem(window_, id);
}

HWND NativeDialog::ControlOfKind(int id, ControlKind kind) const {
  const ControlTemplate* resource = ControlResource(id);
  return resource != nullptr && resource->kind == kind ? Control(id) : nullptr;
}

const ControlTemplate* NativeDialog::ControlResource(int id) const {
  if (id == kNoControlId) return nullptr;
  for (const ControlTemplate& control : owner_->resource().controls)
    if (control.id == id) return &control;
  return nullptr;
}

int NativeDialog::RunModal() {
  if (window_ == nullptr) return -1;
  const bool ownerWasEnabled = parent_ != nullptr && IsWindowEnabled(parent_);
  if (ownerWasEnabled) EnableWindow(parent_, FALSE);
  Centre(window_, parent_);
  ShowWindow(window_, SW_SHOW);
  // The focus on the first control that takes it, as a dialog box has it.
  if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE)) SetFocus(first);
  if (CurrentResponder() != nullptr) PostMessageW(window_, kDialogRunningMessage, 0, 0);

  RunningDialogs().push_back(this);
  MSG message;
  while (!ended_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // WM_QUIT: for the loop outside this one.
      PostQuitMessage(static_cast<int>(message.wParam));
      End(kIdCancel);
      break;
    }
    if (got < 0) {
      End(kIdCancel);
      break;
    }
    Dispatch(&message);
  }
  RunningDialogs().pop_back();

  // The owner is enabled before this window goes, so that it is the one
  // activated.
  if (ownerWasEnabled) EnableWindow(parent_, TRUE);
  ShowWindow(window_, SW_HIDE);
  if (parent_ != nullptr) SetActiveWindow(parent_);
  return endResult_;
}

void NativeDialog::End(int result) {
  if (ended_) return;
  ended_ = true;
  endResult_ = result;
  // Wakes the loop if it waits for a message.
  if (window_ != nullptr) PostMessageW(window_, WM_NULL, 0, 0);
}

void NativeDialog::SetIcon(int iconId) {
  if (window_ == nullptr) return;
  const HINSTANCE module = GetModuleHandleW(nullptr);
  auto load = [module, iconId](int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY),
                                         LR_DEFAULTCOLOR));
  };
  HICON big = load(SM_CXICON, SM_CYICON);
  HICON small = load(SM_CXSMICON, SM_CYSMICON);
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
  bigIcon_ = big;
  smallIcon_ = small;
}

void NativeDialog::AddWindowMenuItem(int command, std::u16string_view text) {
  HMENU menu = window_ != nullptr ? GetSystemMenu(window_, FALSE) : nullptr;
  if (menu == nullptr) return;
  if (command == 0) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  const std::u16string item(text);
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(command), Wide(item));
  windowMenuCommands_.push_back(command);
}

void NativeDialog::ProcessPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(&message);
  }
}

void NativeDialog::Dispatch(MSG* message) {
  NativeDialog* dialog = RunningDialogs().empty() ? nullptr : RunningDialogs().back();
  if (dialog != nullptr && dialog->window_ != nullptr) {
    if (dialog->TranslateKey(*message)) return;
    if (IsDialogMessageW(dialog->window_, message)) return;
  }
  TranslateMessage(message);
  DispatchMessageW(message);
}

bool NativeDialog::TranslateKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  KeyStroke stroke;
  return KeyStrokeOf(message.wParam, &stroke) && owner_->PreTranslateKey(stroke);
}

bool NativeDialog::IsButton(HWND control) const {
  const ControlTemplate* resource = ControlResource(GetDlgCtrlID(control));
  return resource != nullptr &&
         (resource->kind == ControlKind::kButton || resource->kind == ControlKind::kDefaultButton);
}

INT_PTR CALLBACK NativeDialog::DialogProc(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<NativeDialog*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    dialog->window_ = window;
    // OnInitDialog runs from Dialog::DoModal once the window exists; the
    // focus is set when the dialog is shown.
    return FALSE;
  }
  auto* dialog = reinterpret_cast<NativeDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  return dialog != nullptr ? dialog->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR NativeDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      // Buttons, the dialog manager's Enter and Esc (IDOK, IDCANCEL), menu
      // items and accelerators; the other controls' notifications are not
      // commands.
      const auto control = reinterpret_cast<HWND>(lParam);
      const bool fromButton = control != nullptr && HIWORD(wParam) == BN_CLICKED && IsButton(control);
      const bool fromMenuOrKeys = control == nullptr;
      if (fromButton || fromMenuOrKeys) owner_->OnCommand(LOWORD(wParam));
      return TRUE;
    }
    case WM_CLOSE:
      owner_->OnCommand(kIdCancel);
      return TRUE;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      const int id = static_cast<int>(header->idFrom);
      if (header->code == LVN_COLUMNCLICK) {
        owner_->OnColumnClick(id, reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        return TRUE;
      }
      if (header->code == NM_DBLCLK && reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem >= 0) {
        owner_->OnRowDoubleClick(id);
        return TRUE;
      }
      return FALSE;
    }
    case WM_CONTEXTMENU: {
      const auto control = reinterpret_cast<HWND>(wParam);
      if (control == window_) return FALSE;
      ScreenPoint at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (lParam == -1) {
        // From the keyboard: at the control's top left corner.
        RECT rect;
        GetWindowRect(control, &rect);
        at = ScreenPoint{rect.left, rect.top};
      }
      owner_->OnContextMenu(GetDlgCtrlID(control), at);
      return TRUE;
    }
    case WM_SYSCOMMAND: {
      const int command = static_cast<int>(wParam & 0xFFF0);
      if (std::find(windowMenuCommands_.begin(), windowMenuCommands_.end(), command) ==
          windowMenuCommands_.end())
        return FALSE;
      owner_->OnSysCommand(command);
      return TRUE;
    }
    case kDialogRunningMessage:
      if (Responder* responder = CurrentResponder()) responder->DialogRunning(owner_);
      return TRUE;
  }
  return FALSE;
}

}  // namespace ui
}  // namespace yomiran
