// Works the controls of a running dialog the way a person would, by control
// id: clicks, typed text and keys go through the windowing system's event
// delivery, so that the dialog's own key handling and accelerators see
// them. widget_driver_qt.cc drives the Qt widgets, widget_driver_win32.cc
// the Win32 windows.
#ifndef YOMIRAN_TESTS_DEMO_WIDGET_DRIVER_H_
#define YOMIRAN_TESTS_DEMO_WIDGET_DRIVER_H_

#include <optional>
#include <string>
#include <vector>

#include "demo/ui/dialog.h"
#include "demo/ui/file_dialog.h"
#include "demo/ui/menu_template.h"
#include "demo/ui/message_box.h"

namespace yomiran {
namespace testing {

enum class Key { kReturn, kKeypadEnter, kEscape, kDelete, kEnd, kBackspace };

// Clicks button id with the left mouse button.
void Click(const ui::Dialog* dialog, int id);
// Gives control id the focus and types text (UTF-8) character by character.
void Type(const ui::Dialog* dialog, int id, const std::string& text);
// Presses and releases key in control id, which gets the focus first.
void PressKey(const ui::Dialog* dialog, int id, Key key);
// The same with a letter key ('A'..'Z') while Ctrl is held.
void PressControlKey(const ui::Dialog* dialog, int id, char letter);
// Clicks the header of column in list view id.
void ClickHeader(const ui::Dialog* dialog, int id, int column);
// A right click in list view id.
void RightClick(const ui::Dialog* dialog, int id);
// A double click on row of list view id.
void DoubleClickRow(const ui::Dialog* dialog, int id, int row);
// Makes rows the selection of list view id.
void SelectRows(const ui::Dialog* dialog, int id, const std::vector<int>& rows);
// The window's close box.
void CloseWindow(const ui::Dialog* dialog);

// The items the program added to the window's own menu, in order (where the
// system keeps items of its own there, they come first).
std::vector<ui::MenuItem> WindowMenuItems(const ui::Dialog* dialog);
// Chooses the item with command from the window's own menu.
void ChooseWindowMenuItem(const ui::Dialog* dialog, int command);

// How a real message box is answered.
enum class Answer { kOk, kCancel, kYes, kNo, kEscape, kCloseBox };
// Shows a real message box (no responder installed) and answers it once it
// is open. Returns what ShowMessage returned.
int AnswerRealMessageBox(ui::MessageButtons buttons, Answer answer);

// Shows the real file dialog (no responder installed) with options and,
// once it is open, types name (UTF-8) into its name box and confirms, or
// cancels it when name is nothing. Returns what ChooseFile returned.
std::optional<std::u16string> AnswerRealFileDialog(const ui::FileDialogOptions& options,
                                                   const std::optional<std::string>& name);

// Shows menu as a real popup menu of owner (no responder installed) and,
// once it is open, presses key there: a letter picks the item whose
// mnemonic it is, 0 is Esc. Returns what TrackPopupMenu returned.
std::optional<int> AnswerRealPopupMenu(const ui::Dialog* owner, const ui::PopupMenu& menu, char key);

// A control as the person sees it: its text (or kind), whether it lies
// inside its window, and, for a one-line label, whether its text is cut.
struct ShownControl {
  std::string text;
  bool insideWindow = true;
  bool cut = false;
};
// The visible controls of the dialog.
std::vector<ShownControl> ShownControls(const ui::Dialog* dialog);

// The texts of list view id, row by row, in UTF-8.
std::vector<std::vector<std::string>> Rows(const ui::Dialog* dialog, int id);
// The text of edit id, in UTF-8.
std::string TextOf(const ui::Dialog* dialog, int id);

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_DEMO_WIDGET_DRIVER_H_
