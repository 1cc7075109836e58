#include "demo/dlg_usr_dic_edit.h"

#include <string>

#include "Goiroku.h"
#include "base/utf8.h"
#include "demo/goiroku_error.h"
#include "demo/resource_ids.h"
#include "demo/resources.h"
#include "demo/ui/message_box.h"

namespace yomiran {
namespace demo {
namespace {

// Surface forms have fewer than 32 UTF-16 units.
constexpr int kSurfaceLimit = 31;

}  // namespace

CDlgUsrDicEdit::CDlgUsrDicEdit(ui::Dialog* parent)
    : ui::Dialog(DialogResource(kDialogWordEntry), parent) {}

void CDlgUsrDicEdit::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  Edit(kEditSurface).SetLimit(kSurfaceLimit);
  SetWindowText(caption);
  ui::ComboBox partOfSpeech = Combo(kComboPartOfSpeech);
  for (std::u16string_view name : posNames) partOfSpeech.AddString(name);
  // Every name comes before the names that extend it, so a whole name
  // selects itself.
  partOfSpeech.SelectString(-1, posName);
}

void CDlgUsrDicEdit::DoDataExchange(ui::DataExchange* dx) {
  dx->Text(kEditSurface, &surface);
  dx->Text(kEditReading, &reading);
  dx->Text(kComboPartOfSpeech, &posName);
}

void CDlgUsrDicEdit::OnOK() {
  UpdateData(true);
  const int number = Combo(kComboPartOfSpeech).CurrentSelection();
  if (Goiroku_Check(Utf8(surface).c_str(), Utf8(reading).c_str(), number) != 0) {
    ui::ShowMessage(this, GoirokuLastError(), ui::MessageButtons::kOk);
    return;
  }
  EndDialog(ui::kIdOk);
}

}  // namespace demo
}  // namespace yomiran
