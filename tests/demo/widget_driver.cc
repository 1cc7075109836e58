#include "tests/demo/widget_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "base/utf8.h"
#include "demo/ui/qt/native_dialog.h"
#include "tests/demo/scripted_user.h"

namespace yomiran {
namespace testing {

QWidget* WidgetOf(const ui::Dialog* dialog, int id) {
  QWidget* widget = dialog->native() != nullptr ? dialog->native()->Control(id) : nullptr;
  EXPECT_NE(widget, nullptr) << "no control " << id;
  return widget;
}

void Click(const ui::Dialog* dialog, int id) {
  if (QWidget* button = WidgetOf(dialog, id)) QTest::mouseClick(button, Qt::LeftButton);
}

void Type(const ui::Dialog* dialog, int id, const std::string& text) {
  QWidget* widget = WidgetOf(dialog, id);
  if (widget == nullptr) return;
  widget->setFocus();
  for (const QChar c : ui::ToQString(Utf16(text))) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

void PressKey(const ui::Dialog* dialog, int id, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* widget = WidgetOf(dialog, id);
  if (widget == nullptr) return;
  widget->setFocus();
  QTest::keyClick(widget, key, modifiers);
}

void ClickHeader(const ui::Dialog* dialog, int id, int column) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  QHeaderView* header = list->header();
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void RightClick(const ui::Dialog* dialog, int id) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  const QPoint at(5, 5);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &event);
}

void DoubleClickRow(const ui::Dialog* dialog, int id, int row) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
  const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
}

void RightClickBackground(const ui::Dialog* dialog) {
  QWidget* window = dialog->native();
  ASSERT_NE(window, nullptr);
  const QPoint at(1, 1);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
  QApplication::sendEvent(window, &event);
}

void SelectRows(const ui::Dialog* dialog, int id, const std::vector<int>& rows) {
  auto* list = qobject_cast<QTreeWidget*>(WidgetOf(dialog, id));
  ASSERT_NE(list, nullptr);
  list->clearSelection();
  for (int row : rows) list->topLevelItem(row)->setSelected(true);
}

std::vector<std::vector<std::string>> Rows(const ui::Dialog* dialog, int id) {
  const ui::ListControl list = dialog->List(id);
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < list.RowCount(); ++row) {
    std::vector<std::string> texts;
    for (int column = 0; column < std::max(1, list.ColumnCount()); ++column)
      texts.push_back(Utf8(list.Text(row, column)));
    rows.push_back(std::move(texts));
  }
  return rows;
}

std::string TextOf(const ui::Dialog* dialog, int id) { return Utf8(dialog->Edit(id).Text()); }

}  // namespace testing
}  // namespace yomiran
