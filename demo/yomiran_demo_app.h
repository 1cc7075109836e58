// The application object: chooses the settings file beside the executable
// and runs the main window.
#ifndef YOMIRAN_DEMO_YOMIRAN_DEMO_APP_H_
#define YOMIRAN_DEMO_YOMIRAN_DEMO_APP_H_

#include <string>
#include <string_view>

#include "demo/ui/profile.h"

namespace yomiran {
namespace demo {

// The settings file of the executable at modulePath: its drive, folder and
// base name followed by ".INI" (C:\Tools\YomiranDemo.exe keeps its settings
// in C:\Tools\YomiranDemo.INI).
std::u16string SettingsPathOf(std::u16string_view modulePath);

class CYomiranDemoApp {
 public:
  // modulePath: the full path of the running executable.
  explicit CYomiranDemoApp(std::u16string modulePath);

  // Runs the main window until it closes and returns false: the program
  // then ends. When no dictionary is chosen at start-up the main window ends
  // the program itself, with exit status 999.
  bool InitInstance();

  const ui::Profile& settings() const { return settings_; }

 private:
  std::u16string modulePath_;
  ui::Profile settings_;
};

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_YOMIRAN_DEMO_APP_H_
