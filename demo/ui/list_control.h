// A handle of a report-mode list view of a running dialog (Dialog::List):
// rows of texts, one per column. Column 0 is the row's own text and exists
// even without columns; the text of a higher column is kept only while that
// column exists. Rows are numbered from 0 in display order.
#ifndef YOMIRAN_DEMO_UI_LIST_CONTROL_H_
#define YOMIRAN_DEMO_UI_LIST_CONTROL_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace yomiran {
namespace ui {

class NativeDialog;

enum class ColumnAlignment { kLeft, kCenter, kRight };

class ListControl {
 public:
  ListControl(NativeDialog* dialog, int id) : dialog_(dialog), id_(id) {}

  // Selecting a row selects all of its columns.
  void SetFullRowSelect(bool on);

  int ColumnCount() const;
  std::u16string ColumnTitle(int column) const;
  // Adds a column at the right, its title aligned like its texts.
  void AppendColumn(std::u16string_view title, ColumnAlignment alignment,
                    int widthPixels);
  void DeleteAllColumns();

  int RowCount() const;
  // Inserts a row with text in column 0 before row (at the end when row >=
  // RowCount, at the top when row < 0); returns its index.
  int InsertRow(int row, std::u16string_view text);
  void SetText(int row, int column, std::u16string_view text);
  std::u16string Text(int row, int column) const;
  void DeleteRow(int row);
  void DeleteAllRows();

  // The first selected row in display order, or -1.
  int FirstSelectedRow() const;
  std::vector<int> SelectedRows() const;
  // Selects or deselects a row, leaving the others as they are.
  void SetRowSelected(int row, bool selected);

  // Reorders the rows by less, called with row indices of the order before
  // sorting (the rows move only once the new order is known, so less may
  // read them with Text). Rows that compare equal keep their order.
  void SortRows(const std::function<bool(int, int)>& less);

 private:
  NativeDialog* dialog_;
  int id_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_LIST_CONTROL_H_
