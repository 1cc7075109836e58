// The parts of Dialog that are the same on every windowing system: the
// default handlers and the data exchange. The window itself is the
// platform's (ui/qt/dialog.cc, ui/win32/dialog.cc).
#include "demo/ui/dialog.h"

namespace yomiran {
namespace ui {

void Dialog::UpdateData(bool save) {
  DataExchange dx(native_.get(), save);
  DoDataExchange(&dx);
}

void Dialog::OnInitDialog() { UpdateData(false); }

void Dialog::DoDataExchange(DataExchange*) {}

void Dialog::OnCommand(int command) {
  if (command == kIdOk) OnOK();
  if (command == kIdCancel) OnCancel();
}

void Dialog::OnOK() {
  UpdateData(true);
  EndDialog(kIdOk);
}

void Dialog::OnCancel() { EndDialog(kIdCancel); }

void Dialog::OnSysCommand(int) {}

void Dialog::OnColumnClick(int, int) {}

void Dialog::OnRowDoubleClick(int) {}

void Dialog::OnContextMenu(int, ScreenPoint) {}

bool Dialog::PreTranslateKey(const KeyStroke&) { return false; }

}  // namespace ui
}  // namespace yomiran
