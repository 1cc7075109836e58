// YomiranDemo: converts typed Japanese text into the phonetic symbol string
// and maintains the user dictionary.
#include "demo/ui/application.h"
#include "demo/yomiran_demo_app.h"

int main(int argc, char** argv) {
  yomiran::ui::Application application(argc, argv, u"YomiranDemo");
  yomiran::demo::CYomiranDemoApp program(yomiran::ui::ProgramPath());
  program.InitInstance();
  return 0;
}
