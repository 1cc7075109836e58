/*
 * Asks for a file name with Qt's file dialog and returns the chosen path, or nullopt when the user
 * cancels. A current Responder gives the answer instead, and no dialog appears. The two helpers
 * turn the filter and extension strings of the options into the forms that Qt expects.
 */
#include "demo/ui/file_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include "demo/ui/dialog.h"
#include "demo/ui/responder.h"
#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

// "Description|*.a;*.b|...||" as Qt's "Description (*.a *.b)". The
// description is shown as it is written; Qt reads the patterns from the
// parentheses that are added at the end.
QStringList NameFilters(const std::u16string& filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // "Text|*.txt;*.log||" splits into "Text", "*.txt;*.log" and two empty parts. The first pair
  // gives "Text (*.txt *.log)", and the empty third part ends the loop.
  for (int i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters.append(parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters;
}

// Both "*.txt" and ".txt" become "txt". An empty extension stays empty, and Qt then adds no
// suffix.
QString DefaultSuffix(const std::u16string& extension) {
  QString suffix = ToQString(extension);
  if (suffix.startsWith(QStringLiteral("*."))) suffix.remove(0, 2);
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  return suffix;
}

}  // namespace

std::optional<std::u16string> ChooseFile(const Dialog* owner, const FileDialogOptions& options) {
  if (Responder* responder = CurrentResponder()) return responder->AnswerFileDialog(options);

  QFileDialog dialog(owner != nullptr ? owner->native() : nullptr);
  dialog.setAcceptMode(options.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(options.open && (options.flags & kFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
  // Qt's option is the reverse of the flag: it is on when kOverwritePrompt is missing.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (options.flags & kOverwritePrompt) == 0);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setNameFilters(NameFilters(options.filter));
  dialog.setDefaultSuffix(DefaultSuffix(options.defaultExtension));
  if (!options.fileName.empty()) dialog.selectFile(ToQString(options.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQString(dialog.selectedFiles().first());
}

}  // namespace ui
}  // namespace yomiran
