// The running program: its windowing system, name and path.
#ifndef YOMIRAN_DEMO_UI_APPLICATION_H_
#define YOMIRAN_DEMO_UI_APPLICATION_H_

#include <memory>
#include <string>
#include <string_view>

namespace yomiran {
namespace ui {

// Connects to the windowing system. Exactly one exists while dialogs run;
// argc and argv must outlive it. name is the caption of message boxes.
class Application {
 public:
  Application(int& argc, char** argv, std::u16string_view name);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The name given to the Application.
std::u16string ProgramName();

// The full path of the running program's executable file.
std::u16string ProgramPath();

// The folder where the user's settings of this program belong (on Linux
// $XDG_CONFIG_HOME/<name>, by default ~/.config/<name>), created if need be;
// empty when there is none.
std::u16string UserSettingsFolder();

// Whether the file at path can be written: an existing file that may be
// written, or a missing one in a folder that takes new files.
bool CanWriteFile(std::u16string_view path);

// Ends the program at once with exit status code, from within any handler.
[[noreturn]] void ExitProgram(int code);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_APPLICATION_H_
