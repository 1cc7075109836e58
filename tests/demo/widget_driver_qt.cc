// The driver on Qt: events sent to the widgets of the dialog.
#include "tests/demo/widget_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "base/utf8.h"
#include "demo/ui/popup_menu.h"
#include "demo/ui/qt/native_dialog.h"
#include "tests/demo/scripted_user.h"

namespace yomiran {
namespace testing {
namespace {

// Drives the dialog by handing Qt events straight to its widgets: an id is resolved to a widget,
// the widget gets the focus where keys are involved, and the event is delivered before the helper
// returns. An id without a control is recorded as a test failure and the action is skipped. Real
// boxes and menus block their caller, so their answer is queued on a zero timer first and runs
// inside the event loop that the box or menu starts. The functions that return readings ask the
// widgets directly and send no events.
QWidget* WidgetOf(const ui::Dialog* dialog, int id) {
  QWidget* widget = dialog->native() != nullptr ? dialog->native()->Control(id) : nullptr;
  EXPECT_NE(widget, nullptr) << "no control " << id;
  return widget;
}

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::kReturn:
      return Qt::Key_Return;
    case Key::kKeypadEnter:
      return Qt::Key_Enter;
    case Key::kEscape:
      return Qt::Key_Escape;
    case Key::kDelete:
      return Qt::Key_Delete;
    case Key::kEnd:
      return Qt::Key_End;
    case Key::kBackspace:
      return Qt::Key_Backspace;
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return Qt::Key_unknown;
}

void KeyClick(const ui::Dialog* dialog, int id, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* widget = WidgetOf(dialog, id);
  if (widget == nullptr) return;
  widget->setFocus();
  QTest::keyClick(widget, key, modifiers);
}

// A right click on the dialog's background.
void RightClickBackground(const ui::Dialog* dialog) {
  QWidget* window = dialog->native();
  ASSERT_NE(window, nullptr);
  const QPoint at(1, 1);
  // The event needs the point twice, in the window's coordinates and on the screen. It goes to the
  // window itself, so a child lying at that point would not intercept it.
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
  QApplication::sendEvent(window, &event);
}

// Only a label is described by its text; any other widget gives its class name, so a push button
// reads "QPushButton" whatever its caption.
std::string Describe(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return (label != nullptr ? label->text() : widget->metaObject()->className()).toStdString();
}

}  // namespace

void Click(const ui::Dialog* dialog, int id) {
  if (QWidget* button = WidgetOf(dialog, id)) QTest::mouseClick(button, Qt::LeftButton);
}

void Type(const ui::Dialog* dialog, int id, const std::string& text) {
  QWidget* widget = WidgetOf(dialog, id);
  if (widget == nullptr) return;
  widget->setFocus();
  // Goes by UTF-16 unit, so a character outside the basic plane arrives as two presses, one for
  // each surrogate.
  for (const QChar c : ui::ToQString(Utf16(text))) {
    // The character travels as the event's text with no key code, which lets text be typed that no
    // key stands for, such as kanji.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

void PressKey(const ui::Dialog* dialog, int id, Key key) {
  KeyClick(dialog, id, QtKey(key), Qt::NoModifier);
}

void PressControlKey(const ui::Dialog* dialog, int id, char letter) {
  // Qt's letter keys are consecutive: 'C' is 2 past 'A' and gives Key_A + 2, Key_C. A lowercase
  // letter would land outside the letter keys.
  KeyClick(dialog, id, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
}

void ClickHeader(const ui::Dialog* dialog, int id, int column) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  QHeaderView* header = list->header();
  // The middle of the section in viewport coordinates, so horizontal scrolling is accounted for: a
  // section at 100 that is 80 wide is clicked at x = 140.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void RightClick(const ui::Dialog* dialog, int id) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  const QPoint at(5, 5);
  // An item view receives its mouse and context menu events through its viewport, so both the
  // point and the receiver are the viewport's.
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &event);
}

void DoubleClickRow(const ui::Dialog* dialog, int id, int row) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  // The row must exist and be scrolled into view for its rectangle to give a point on it.
  const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
  const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
  // The order in which a real double click arrives: the second press is replaced by the double
  // click event, and each press has its release.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
}

void SelectRows(const ui::Dialog* dialog, int id, const std::vector<int>& rows) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  // Cleared first so that rows replaces the old selection; an empty rows leaves nothing selected.
  list->clearSelection();
  for (int row : rows) list->topLevelItem(row)->setSelected(true);
}

void CloseWindow(const ui::Dialog* dialog) {
  if (QWidget* window = dialog->native()) window->close();
}

std::vector<ui::MenuItem> WindowMenuItems(const ui::Dialog* dialog) {
  return dialog->native() != nullptr ? dialog->native()->windowMenu().items : std::vector<ui::MenuItem>();
}

// Qt offers the window menu's items on a right click on the background,
// through the popup menu that the scripted user answers.
void ChooseWindowMenuItem(const ui::Dialog* dialog, int command) {
  auto* user = dynamic_cast<ScriptedUser*>(ui::CurrentResponder());
  ASSERT_NE(user, nullptr);
  // The choice must be set before the right click, because the menu is opened and answered while
  // that event is being delivered.
  user->ChooseMenuItem(command);
  RightClickBackground(dialog);
}

int AnswerRealMessageBox(ui::MessageButtons buttons, Answer answer) {
  // Queued before ShowMessage, which returns only after the box is answered. The answer is
  // captured by value.
  QTimer::singleShot(0, [answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      ADD_FAILURE() << "no message box is open";
      return;
    }
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    switch (answer) {
      case Answer::kEscape:
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      case Answer::kCloseBox:
        box->close();
        return;
      case Answer::kOk:
        button = QMessageBox::Ok;
        break;
      case Answer::kCancel:
        button = QMessageBox::Cancel;
        break;
      case Answer::kYes:
        button = QMessageBox::Yes;
        break;
      case Answer::kNo:
        button = QMessageBox::No;
        break;
    }
    if (QAbstractButton* widget = box->button(button)) {
      QTest::mouseClick(widget, Qt::LeftButton);
    } else {
      ADD_FAILURE() << "the box has no button " << button;
      // Without this the box would stay open and ShowMessage would not return, so the test would
      // hang instead of failing.
      box->close();
    }
  });
  return ui::ShowMessage(nullptr, u"質問", buttons);
}

std::optional<std::u16string> AnswerRealFileDialog(const ui::FileDialogOptions& options,
                                                   const std::optional<std::string>& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "no file dialog is open";
      return;
    }
    if (!name) {
      dialog->reject();
      return;
    }
    dialog->selectFile(QString::fromStdString(*name));
    // What the dialog's Save or Open button does.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  return ui::ChooseFile(nullptr, options);
}

std::optional<int> AnswerRealPopupMenu(const ui::Dialog* owner, const ui::PopupMenu& menu, char key) {
  QTimer::singleShot(0, [key] {
    // A menu is a popup and not a modal widget, hence the different lookup from the boxes above.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) {
      ADD_FAILURE() << "no popup menu is open";
      return;
    }
    QTest::keyClick(popup, key == 0 ? Qt::Key_Escape : static_cast<Qt::Key>(Qt::Key_A + (key - 'A')));
  });
  return ui::TrackPopupMenu(menu, owner, ui::ScreenPoint{100, 100});
}

std::vector<ShownControl> ShownControls(const ui::Dialog* dialog) {
  std::vector<ShownControl> shown;
  const QWidget* window = dialog->native();
  if (window == nullptr) return shown;
  // Direct children only, so the inner parts of a control, such as a list's viewport and header,
  // are not reported as controls.
  for (const QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (widget->isHidden()) continue;
    ShownControl control;
    control.text = Describe(widget);
    // Both rectangles are in the window's coordinates, and the control must fit entirely: in a
    // window 400 wide, a control at x = 350 that is 80 wide ends at 430 and counts as outside.
    control.insideWindow = window->rect().contains(widget->geometry());
    const auto* label = qobject_cast<const QLabel*>(widget);
    // A label that wraps may be narrower than its hint without losing text, so only the others are
    // measured: 90 wide with a hint of 120 is cut.
    control.cut = label != nullptr && !label->wordWrap() && label->width() < label->sizeHint().width();
    shown.push_back(control);
  }
  return shown;
}

}  // namespace testing
}  // namespace yomiran
