/*
 * Presents a QTreeWidget as a flat table addressed by row and column, both counted from 0. The
 * top-level items are the rows, and the header item holds the column titles and alignments. Each
 * method finds the widget anew through ListOf and does nothing, or returns 0, -1 or an empty
 * value, when there is none. A row number is only a position, so inserting, deleting and sorting
 * can change which row it names.
 */
#include "demo/ui/list_control.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <numeric>

#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::kCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlignment::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::kLeft:
      break;
  }
  // The vertical flag is needed too: a horizontal one alone would put the text at the top of the
  // cell.
  return Qt::AlignLeft | Qt::AlignVCenter;
}

QTreeWidget* ListOf(NativeDialog* dialog, int id) {
  return dialog != nullptr ? dialog->ControlAs<QTreeWidget>(id) : nullptr;
}

}  // namespace

void ListControl::SetFullRowSelect(bool on) {
  if (QTreeWidget* list = ListOf(dialog_, id_)) {
    list->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    list->setAllColumnsShowFocus(on);
  }
}

int ListControl::ColumnCount() const {
  QTreeWidget* list = ListOf(dialog_, id_);
  return list != nullptr ? list->columnCount() : 0;
}

std::u16string ListControl::ColumnTitle(int column) const {
  QTreeWidget* list = ListOf(dialog_, id_);
  if (list == nullptr || column < 0 || column >= list->columnCount()) return std::u16string();
  return FromQString(list->headerItem()->text(column));
}

void ListControl::AppendColumn(std::u16string_view title, ColumnAlignment alignment,
                               int widthPixels) {
  QTreeWidget* list = ListOf(dialog_, id_);
  if (list == nullptr) return;
  // The old count is the new column's index: a list with 2 columns gets column 2.
  const int column = list->columnCount();
  list->setColumnCount(column + 1);
  QTreeWidgetItem* header = list->headerItem();
  header->setText(column, ToQString(title));
  header->setTextAlignment(column, AlignmentOf(alignment));
  list->setColumnWidth(column, widthPixels);
  // Alignment is kept in each item, so existing rows need it set here; InsertRow copies it from
  // the header for later rows.
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    list->topLevelItem(row)->setTextAlignment(column, AlignmentOf(alignment));
}

void ListControl::DeleteAllColumns() {
  QTreeWidget* list = ListOf(dialog_, id_);
  if (list == nullptr) return;
  // The rows keep their own text (column 0) and lose the others.
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    // Blanking the cells keeps old text from showing again when AppendColumn adds columns later.
    for (int column = 1; column < item->columnCount(); ++column) item->setText(column, QString());
  }
  list->setColumnCount(0);
}

int ListControl::RowCount() const {
  QTreeWidget* list = ListOf(dialog_, id_);
  return list != nullptr ? list->topLevelItemCount() : 0;
}

int ListControl::InsertRow(int row, std::u16string_view text) {
  QTreeWidget* list = ListOf(dialog_, id_);
  if (list == nullptr) return -1;
  // A position beyond either end is moved to that end: with 3 rows, -1 becomes 0 and 9 becomes 3,
  // which appends. The caller gets the position used.
  row = std::clamp(row, 0, list->topLevelItemCount());
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToQString(text));
  for (int column = 0; column < list->columnCount(); ++column)
    item->setTextAlignment(column, Qt::Alignment(list->headerItem()->textAlignment(column)));
  // The list owns the item from here on.
  list->insertTopLevelItem(row, item);
  return row;
}

void ListControl::SetText(int row, int column, std::u16string_view text) {
  QTreeWidget* list = ListOf(dialog_, id_);
  // Column 0 is accepted even while the list has no columns, since a row keeps its own text there.
  // The row needs no test because topLevelItem gives null when it is out of range.
  if (list == nullptr || column < 0 || (column > 0 && column >= list->columnCount())) return;
  if (QTreeWidgetItem* item = list->topLevelItem(row)) item->setText(column, ToQString(text));
}

std::u16string ListControl::Text(int row, int column) const {
  QTreeWidget* list = ListOf(dialog_, id_);
  if (list == nullptr || column < 0 || (column > 0 && column >= list->columnCount()))
    return std::u16string();
  const QTreeWidgetItem* item = list->topLevelItem(row);
  return item != nullptr ? FromQString(item->text(column)) : std::u16string();
}

void ListControl::DeleteRow(int row) {
  // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
  if (QTreeWidget* list = ListOf(dialog_, id_))
    if (row >= 0 && row < list->topLevelItemCount()) delete list->takeTopLevelItem(row);
}

void ListControl::DeleteAllRows() {
  // This leaves the header alone, so the columns stay.
  if (QTreeWidget* list = ListOf(dialog_, id_)) list->clear();
}

int ListControl::FirstSelectedRow() const {
  QTreeWidget* list = ListOf(dialog_, id_);
  if (list == nullptr) return -1;
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    if (list->topLevelItem(row)->isSelected()) return row;
  return -1;
}

// The rows come in ascending order. A caller that deletes them should go from last to first,
// because DeleteRow moves the later rows up.
std::vector<int> ListControl::SelectedRows() const {
  std::vector<int> rows;
  if (QTreeWidget* list = ListOf(dialog_, id_))
    for (int row = 0; row < list->topLevelItemCount(); ++row)
      if (list->topLevelItem(row)->isSelected()) rows.push_back(row);
  return rows;
}

void ListControl::SetRowSelected(int row, bool selected) {
  if (QTreeWidget* list = ListOf(dialog_, id_))
    if (QTreeWidgetItem* item = list->topLevelItem(row)) item->setSelected(selected);
}

// The function less gets row numbers from before the sort and can read the list with Text, as no
// row moves until the order is settled. It must be a strict weak ordering; rows that are equal
// under it keep their order.
void ListControl::SortRows(const std::function<bool(int, int)>& less) {
  QTreeWidget* list = ListOf(dialog_, id_);
  if (list == nullptr) return;
  const int count = list->topLevelItemCount();
  std::vector<int> order(static_cast<size_t>(count));
  // After the sort, order[n] is the old number of the row that goes to position n: rows C, A, B
  // sorted by text give 1, 2, 0.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), less);

  // Taking the rows out loses their selection and the current row.
  QTreeWidgetItem* current = list->currentItem();
  // Both vectors are indexed by the old row number, so each flag returns to its own item wherever
  // that item lands.
  std::vector<QTreeWidgetItem*> items;
  std::vector<bool> selected;
  for (int row = 0; row < count; ++row) {
    items.push_back(list->topLevelItem(row));
    selected.push_back(items.back()->isSelected());
  }
  while (list->topLevelItemCount() > 0) list->takeTopLevelItem(0);
  for (int row : order) list->addTopLevelItem(items[static_cast<size_t>(row)]);
  // NoUpdate makes the item current without touching the selection, which is put back next.
  if (current != nullptr) list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
  for (int row = 0; row < count; ++row)
    items[static_cast<size_t>(row)]->setSelected(selected[static_cast<size_t>(row)]);
}

}  // namespace ui
}  // namespace yomiran
