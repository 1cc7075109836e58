#include "demo/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QStandardPaths>
#include <cstdlib>

#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

// Dialog templates name the fonts of the Windows desktop; elsewhere a
// Japanese sans-serif font stands in for them.
void SubstituteDialogFonts() {
  const QStringList japanese = {
      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
      QStringLiteral("IPAexGothic"),      QStringLiteral("IPAGothic"),
      QStringLiteral("VL Gothic"),        QStringLiteral("Droid Sans Fallback"),
  };
  for (const char* family : {"MS UI Gothic", "MS Shell Dlg", "MS Shell Dlg 2"})
    QFont::insertSubstitutions(QString::fromLatin1(family), japanese);
}

}  // namespace

struct Application::State {
  // QApplication keeps references to argc and argv, so both must outlive this object.
  State(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

Application::Application(int& argc, char** argv, std::u16string_view name)
    : state_(std::make_unique<State>(argc, argv)) {
  QApplication::setApplicationName(ToQString(name));
  SubstituteDialogFonts();
}

Application::~Application() = default;

std::u16string ProgramName() { return FromQString(QApplication::applicationName()); }

std::u16string ProgramPath() { return FromQString(QApplication::applicationFilePath()); }

std::u16string UserSettingsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  return FromQString(folder);
}

bool CanWriteFile(std::u16string_view path) {
  const QFileInfo file(ToQString(path));
  if (file.exists()) return file.isFile() && file.isWritable();
  const QFileInfo folder(file.absolutePath());
  return folder.isDir() && folder.isWritable();
}

// std::exit does not unwind the stack: an Application in a local variable is not destroyed.
void ExitProgram(int code) { std::exit(code); }

}  // namespace ui
}  // namespace yomiran
