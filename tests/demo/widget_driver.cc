// The driver's readings that go through the platform layer itself.
#include "tests/demo/widget_driver.h"

#include <algorithm>

#include "base/utf8.h"

namespace yomiran {
namespace testing {

std::vector<std::vector<std::string>> Rows(const ui::Dialog* dialog, int id) {
  const ui::ListControl list = dialog->List(id);
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < list.RowCount(); ++row) {
    std::vector<std::string> texts;
    // Reads at least one column, so a list that reports no columns still yields one text a row.
    for (int column = 0; column < std::max(1, list.ColumnCount()); ++column)
      texts.push_back(Utf8(list.Text(row, column)));
    rows.push_back(std::move(texts));
  }
  return rows;
}

std::string TextOf(const ui::Dialog* dialog, int id) { return Utf8(dialog->Edit(id).Text()); }

}  // namespace testing
}  // namespace yomiran
