#include "demo/ui/list_control.h"


#include <algorithm>
#include <numeric>

#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

HWND ListOf(NativeDialog* dialog, int id) {
  return dialog != nullptr ? dialog->ControlOfKind(id, ControlKind::kListView) : nullptr;
}

int FormatOf(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::kCenter:
      return LVCFMT_CENTER;
    case ColumnAlignment::kRight:
      return LVCFMT_RIGHT;
    case ColumnAlignment::kLeft:
      break;
  }
  return LVCFMT_LEFT;
}

int Columns(HWND list) {
  const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  return header != nullptr ? static_cast<int>(std::max<LRESULT>(0, SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)))
                           : 0;
}

int Rows(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// A column that may hold a text: column 0 always, a higher one while it
// exists.
bool HoldsText(HWND list, int column) { return column == 0 || (column > 0 && column < Columns(list)); }

// The rank of a row in the order being made; LVM_SORTITEMS compares it.
int CALLBACK CompareRanks(LPARAM a, LPARAM b, LPARAM) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

void ListControl::SetFullRowSelect(bool on) {
  if (HWND list = ListOf(dialog_, id_))
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, on ? LVS_EX_FULLROWSELECT : 0);
}

int ListControl::ColumnCount() const {
  HWND list = ListOf(dialog_, id_);
  return list != nullptr ? Columns(list) : 0;
}

std::u16string ListControl::ColumnTitle(int column) const {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr || column < 0 || column >= Columns(list)) return std::u16string();
  wchar_t title[256] = {};
  LVCOLUMNW item{};
  item.mask = LVCF_TEXT;
  item.pszText = title;
  item.cchTextMax = static_cast<int>(std::size(title));
  if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item)))
    return std::u16string();
  return std::u16string(reinterpret_cast<const char16_t*>(item.pszText));
}

void ListControl::AppendColumn(std::u16string_view title, ColumnAlignment alignment, int widthPixels) {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr) return;
  std::u16string text(title);
  LVCOLUMNW column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  column.fmt = FormatOf(alignment);
  column.cx = widthPixels;
  column.pszText = reinterpret_cast<wchar_t*>(&text[0]);
  SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(Columns(list)), reinterpret_cast<LPARAM>(&column));
}

void ListControl::DeleteAllColumns() {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr) return;
  // The rows keep their own text (column 0) and lose the others.
  while (Columns(list) > 0)
    if (!SendMessageW(list, LVM_DELETECOLUMN, 0, 0)) break;
}

int ListControl::RowCount() const {
  HWND list = ListOf(dialog_, id_);
  return list != nullptr ? Rows(list) : 0;
}

int ListControl::InsertRow(int row, std::u16string_view text) {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr) return -1;
  std::u16string copy(text);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = std::clamp(row, 0, Rows(list));
  item.pszText = reinterpret_cast<wchar_t*>(&copy[0]);
  return static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

void ListControl::SetText(int row, int column, std::u16string_view text) {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr || !HoldsText(list, column) || row < 0 || row >= Rows(list)) return;
  std::u16string copy(text);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(&copy[0]);
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

std::u16string ListControl::Text(int row, int column) const {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr || !HoldsText(list, column) || row < 0 || row >= Rows(list)) return std::u16string();
  // LVM_GETITEMTEXTW gives no length: the buffer grows until the text fits.
  for (size_t size = 256;; size *= 4) {
    std::u16string text(size, u'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = reinterpret_cast<wchar_t*>(&text[0]);
    item.cchTextMax = static_cast<int>(size);
    const LRESULT length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                        reinterpret_cast<LPARAM>(&item));
    if (length < 0) return std::u16string();
    if (static_cast<size_t>(length) + 1 < size) {
      text.resize(static_cast<size_t>(length));
      return text;
    }
  }
}

void ListControl::DeleteRow(int row) {
  if (HWND list = ListOf(dialog_, id_))
    if (row >= 0 && row < Rows(list)) SendMessageW(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
}

void ListControl::DeleteAllRows() {
  if (HWND list = ListOf(dialog_, id_)) SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
}

int ListControl::FirstSelectedRow() const {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr) return -1;
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::vector<int> ListControl::SelectedRows() const {
  std::vector<int> rows;
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr) return rows;
  for (int row = -1;;) {
    row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED));
    if (row < 0) return rows;
    rows.push_back(row);
  }
}

void ListControl::SetRowSelected(int row, bool selected) {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr || row < 0 || row >= Rows(list)) return;
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED;
  item.state = selected ? LVIS_SELECTED : 0;
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void ListControl::SortRows(const std::function<bool(int, int)>& less) {
  HWND list = ListOf(dialog_, id_);
  if (list == nullptr) return;
  const int count = Rows(list);
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), less);
  // Each row gets its place in the new order as its item data, and the list
  // view moves the rows, with their selection and focus, by that.
  for (int rank = 0; rank < count; ++rank) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = order[static_cast<size_t>(rank)];
    item.lParam = rank;
    SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageW(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(CompareRanks));
}

}  // namespace ui
}  // namespace yomiran
