// The application object: chooses the settings file and the dictionary
// offered at the first start, and runs the main window.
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

// The settings file the program uses: SettingsPathOf(modulePath) when it can
// be written, else the file of that name in the user's settings folder (an
// installed program's folder takes no file).
std::u16string ChosenSettingsPath(std::u16string_view modulePath);

// The system dictionary installed with the executable at modulePath: the
// ymdic.bin of the installation's data folder (bin/../share/yomiran) or of
// the build tree (demo/../dic), the first that exists; empty for none.
std::u16string InstalledDictionaryOf(std::u16string_view modulePath);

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
