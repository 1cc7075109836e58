// Works the Qt widgets of a running dialog the way a person would: clicks,
// typed text and keys go through Qt's event delivery, so the dialog's own
// key handling and accelerators see them.
#ifndef YOMIRAN_TESTS_DEMO_WIDGET_DRIVER_H_
#define YOMIRAN_TESTS_DEMO_WIDGET_DRIVER_H_

#include <QWidget>
#include <string>
#include <vector>

#include "demo/ui/dialog.h"

namespace yomiran {
namespace testing {

// The widget of control id (fails the test when there is none).
QWidget* WidgetOf(const ui::Dialog* dialog, int id);

// Clicks button id with the left mouse button.
void Click(const ui::Dialog* dialog, int id);
// Gives control id the focus and types text (UTF-8) character by character.
void Type(const ui::Dialog* dialog, int id, const std::string& text);
// Presses and releases key with modifiers in control id, which gets the
// focus first.
void PressKey(const ui::Dialog* dialog, int id, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the header of column in list view id.
void ClickHeader(const ui::Dialog* dialog, int id, int column);
// A right click in list view id.
void RightClick(const ui::Dialog* dialog, int id);
// A double click on row of list view id.
void DoubleClickRow(const ui::Dialog* dialog, int id, int row);
// A right click on the dialog's background.
void RightClickBackground(const ui::Dialog* dialog);
// Makes rows the selection of list view id.
void SelectRows(const ui::Dialog* dialog, int id, const std::vector<int>& rows);

// The texts of list view id, row by row, in UTF-8.
std::vector<std::vector<std::string>> Rows(const ui::Dialog* dialog, int id);
// The text of edit id, in UTF-8.
std::string TextOf(const ui::Dialog* dialog, int id);

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_DEMO_WIDGET_DRIVER_H_
