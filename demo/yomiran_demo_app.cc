/*
 * Derives the settings path from the executable's path, opens a profile on it and runs the main
 * dialog modally over that profile.
 */
#include "demo/yomiran_demo_app.h"

#include <utility>

#include "demo/ui/narrow_path.h"
#include "demo/ui/path_parts.h"
#include "demo/yomiran_demo_dlg.h"

namespace yomiran {
namespace demo {

std::u16string SettingsPathOf(std::u16string_view modulePath) {
  const ui::PathParts parts = ui::SplitPath(modulePath);
  return parts.drive + parts.directory + parts.name + u".INI";
}

CYomiranDemoApp::CYomiranDemoApp(std::u16string modulePath)
    : modulePath_(std::move(modulePath)) {}

bool CYomiranDemoApp::InitInstance() {
  // Assigned before the dialog is built, since OnInitDialog reads the path through this pointer.
  settings_ = ui::Profile(ui::NarrowPath(SettingsPathOf(modulePath_)));
  CYomiranDemoDlg dialog(&settings_, nullptr);
  dialog.DoModal();
  return false;
}

}  // namespace demo
}  // namespace yomiran
