#include "demo/ui/qt/native_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "demo/ui/accelerator_table.h"
#include "demo/ui/popup_menu.h"
#include "demo/ui/qt/dialog_units.h"
#include "demo/ui/qt/icon_resource.h"

namespace yomiran {
namespace ui {
namespace {

constexpr int kIconPixels = 32;

// The margin in dialog units between the controls and the window's edge.
constexpr int kMargin = 7;

// The height in dialog units from which a label wraps its text.
constexpr int kTwoLines = 16;

// Letter and digit keys, whose Qt codes are their ASCII codes, and Delete.
std::optional<KeyStroke> KeyStrokeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
  if (!letter && !digit && key != Qt::Key_Delete) return std::nullopt;
  KeyStroke stroke;
  stroke.key = key == Qt::Key_Delete ? kDeleteKey : key;
  stroke.control = event.modifiers().testFlag(Qt::ControlModifier);
  stroke.shift = event.modifiers().testFlag(Qt::ShiftModifier);
  stroke.alt = event.modifiers().testFlag(Qt::AltModifier);
  return stroke;
}

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QWidget* MakeEdit(const ControlTemplate& control) {
  const bool readOnly = (control.style & kReadOnly) != 0;
  if ((control.style & kMultiLine) == 0) {
    auto* edit = new QLineEdit;
    edit->setReadOnly(readOnly);
    return edit;
  }
  auto* edit = new QPlainTextEdit;
  edit->setReadOnly(readOnly);
  // Tab moves on to the next control instead of entering a tab character.
  edit->setTabChangesFocus(true);
  edit->setLineWrapMode((control.style & kScrollsHorizontally) != 0
                            ? QPlainTextEdit::NoWrap
                            : QPlainTextEdit::WidgetWidth);
  edit->setVerticalScrollBarPolicy((control.style & kScrollsVertically) != 0
                                       ? Qt::ScrollBarAsNeeded
                                       : Qt::ScrollBarAlwaysOff);
  // setReadOnly changes these flags as well, so this has to come after it.
  if (readOnly)
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return edit;
}

QWidget* MakeListView(const ControlTemplate& control) {
  auto* list = new QTreeWidget;
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  // The row order is the program's, set through ListControl::SortRows.
  list->setSortingEnabled(false);
  // A new QTreeWidget has one column; without this the first column appended would get index 1.
  list->setColumnCount(0);
  list->setSelectionMode((control.style & kSingleSelection) != 0
                             ? QAbstractItemView::SingleSelection
                             : QAbstractItemView::ExtendedSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectItems);
  list->header()->setSectionsClickable(true);
  list->header()->setStretchLastSection(false);
  // Makes the list emit customContextMenuRequested, which MakeControl connects.
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  return list;
}

}  // namespace

QString ToQString(std::u16string_view text) {
  // The length is passed because a string view need not end in a null character.
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) { return text.toStdU16String(); }

NativeDialog::NativeDialog(Dialog* owner, QWidget* parent)
    : QDialog(parent), owner_(owner) {
  const DialogTemplate& resource = owner->resource();
  const QFont font(ToQString(resource.fontName), resource.fontPoints);
  setFont(font);
  setWindowTitle(ToQString(resource.caption));
  const DialogUnits units(font);
  const int templateWidth = units.ToPixelsX(resource.width);
  int width = templateWidth;
  // Buttons in the right half of the template, such as OK and Cancel, keep
  // their distance to the right edge of a dialog that grows.
  std::vector<QWidget*> rightButtons;
  for (const ControlTemplate& control : resource.controls) {
    QWidget* widget = MakeControl(control);
    // The dialog now owns the widget and gives it its font, so this has to come before the text is
    // measured below.
    widget->setParent(this);
    QRect geometry = units.ToPixels(control.x, control.y, control.width, control.height);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // The template's height includes the open list.
      const int itemPixels = combo->fontMetrics().height() + 2;
      // One item's height is taken off for the closed box: 100 pixels at 20 per item give 5 - 1 =
      // 4 visible items. A small height still gives 1.
      combo->setMaxVisibleItems(std::max(1, geometry.height() / itemPixels - 1));
      geometry.setHeight(combo->sizeHint().height());
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap()) {
      // Japanese text in the stand-in font can be wider than the template
      // allows: a one-line label takes the width of its text, and the
      // dialog grows to keep a margin on its right.
      const int textWidth = label->sizeHint().width();
      geometry.setWidth(std::max(geometry.width(), textWidth));
      // A label at x 20 with 300 pixels of text and a margin of 12 needs a width of 332; the
      // largest need wins.
      width = std::max(width, geometry.x() + textWidth + units.ToPixelsX(kMargin));
    }
    const bool button =
        control.kind == ControlKind::kButton || control.kind == ControlKind::kDefaultButton;
    // The left edge decides: in a template 200 units wide, a button at x 100 counts and one at 99
    // does not.
    if (button && 2 * control.x >= resource.width) rightButtons.push_back(widget);
    widget->setGeometry(geometry);
    // Showing the dialog also shows its children, except those hidden explicitly.
    if ((control.style & kHidden) != 0) widget->hide();
    // This keeps the address of the template's own entry, so the owner's control list must stay in
    // place while the window lives.
    resources_.emplace(widget, &control);
    if (control.id != kNoControlId) controls_.emplace(control.id, widget);
  }
  // The final width is known only after all labels are measured. When the dialog grows from 300 to
  // 340 pixels, a button at 200 moves to 240.
  for (QWidget* button : rightButtons)
    button->move(button->x() + width - templateWidth, button->y());
  setFixedSize(width, units.ToPixelsY(resource.height));
  // A filter on the application sees keys before the focused control does.
  QApplication::instance()->installEventFilter(this);
}

// Ends the filtering before the maps that eventFilter reads are destroyed.
NativeDialog::~NativeDialog() { QApplication::instance()->removeEventFilter(this); }

QWidget* NativeDialog::MakeControl(const ControlTemplate& control) {
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(ToQString(control.text));
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(control.height >= kTwoLines);
      return label;
    }
    case ControlKind::kIcon: {
      auto* label = new QLabel;
      label->setPixmap(IconResource(ToQString(control.text).toInt()).pixmap(kIconPixels, kIconPixels));
      return label;
    }
    case ControlKind::kEdit:
      return MakeEdit(control);
    case ControlKind::kButton:
    case ControlKind::kDefaultButton: {
      auto* button = new QPushButton(ToQString(control.text));
      // Enter presses the button that has the focus.
      button->setAutoDefault(true);
      button->setDefault(control.kind == ControlKind::kDefaultButton);
      connect(button, &QPushButton::clicked, this, [this, id] { owner_->OnCommand(id); });
      return button;
    }
    case ControlKind::kListView: {
      auto* list = static_cast<QTreeWidget*>(MakeListView(control));
      connect(list->header(), &QHeaderView::sectionClicked, this,
              [this, id](int column) { owner_->OnColumnClick(id, column); });
      connect(list, &QTreeWidget::itemDoubleClicked, this,
              [this, id] { owner_->OnRowDoubleClick(id); });
      connect(list, &QWidget::customContextMenuRequested, this, [this, id, list](const QPoint& at) {
        const QPoint global = list->viewport()->mapToGlobal(at);
        owner_->OnContextMenu(id, ScreenPoint{global.x(), global.y()});
      });
      return list;
    }
    case ControlKind::kDropDownList: {
      auto* combo = new QComboBox;
      combo->setEditable(false);
      return combo;
    }
  }
  return new QWidget;
}

QWidget* NativeDialog::Control(int id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

const ControlTemplate* NativeDialog::ControlResource(int id) const {
  // An unknown id makes Control return null, which is not a key in resources_, so the result is
  // null too.
  const auto found = resources_.find(Control(id));
  return found == resources_.end() ? nullptr : found->second;
}

void NativeDialog::AddWindowMenuItem(int command, const QString& text) {
  windowMenu_.items.push_back(MenuItem{command, FromQString(text)});
}

// Before exec, as from OnInitDialog, the ended_ flag tells DoModal not to start it; during exec,
// done closes the window and makes exec return result.
void NativeDialog::End(int result) {
  ended_ = true;
  endResult_ = result;
  done(result);
}

// The first default button in template order counts; a template without one falls back to kIdOk.
int NativeDialog::DefaultButtonId() const {
  for (const ControlTemplate& control : owner_->resource().controls)
    if (control.kind == ControlKind::kDefaultButton) return control.id;
  return kIdOk;
}

void NativeDialog::keyPressEvent(QKeyEvent* event) {
  // Enter that no control used: the default button's command, even when
  // that button is hidden.
  if (IsEnter(*event)) {
    owner_->OnCommand(DefaultButtonId());
    return;
  }
  QDialog::keyPressEvent(event);  // Esc calls reject
}

// Esc and the window's close button both arrive here. QDialog::reject is not called, so the dialog
// stays open unless the owner ends it.
void NativeDialog::reject() { owner_->OnCommand(kIdCancel); }

void NativeDialog::contextMenuEvent(QContextMenuEvent* event) {
  // With no items there is no menu to show, and the ignored event can go on to the parent.
  if (windowMenu_.items.empty()) {
    event->ignore();
    return;
  }
  const QPoint at = event->globalPos();
  if (const std::optional<int> command = TrackPopupMenu(windowMenu_, owner_, ScreenPoint{at.x(), at.y()}))
    owner_->OnSysCommand(*command);
}

bool NativeDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sees the keys of all the application's windows; those of other windows pass through
  // untouched.
  if (widget == nullptr || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The owner gets letters and digits before the control does, and a key it accepts goes no
  // further. Enter is not among them, since KeyStrokeOf gives nothing for it.
  if (const std::optional<KeyStroke> stroke = KeyStrokeOf(*key))
    if (owner_->PreTranslateKey(*stroke)) return true;
  // A multi-line edit takes Enter only when its template says so.
  const auto resource = resources_.find(widget);
  // Without this the edit would take Enter as a line break, and it would not reach keyPressEvent.
  if (IsEnter(*key) && qobject_cast<QPlainTextEdit*>(widget) != nullptr &&
      resource != resources_.end() && (resource->second->style & kWantReturn) == 0) {
    owner_->OnCommand(DefaultButtonId());
    return true;
  }
  return false;
}

}  // namespace ui
}  // namespace yomiran
