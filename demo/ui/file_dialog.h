// The file-open and file-save dialogs.
#ifndef YOMIRAN_DEMO_UI_FILE_DIALOG_H_
#define YOMIRAN_DEMO_UI_FILE_DIALOG_H_

#include <cstdint>
#include <optional>
#include <string>

namespace yomiran {
namespace ui {

class Dialog;

enum FileDialogFlag : uint32_t {
  kFileMustExist = 1u << 0,    // open: only an existing file is accepted
  kHideReadOnly = 1u << 1,     // no "open read-only" box
  kOverwritePrompt = 1u << 2,  // save: ask before an existing file is chosen
};

struct FileDialogOptions {
  bool open = true;  // the file-open dialog; false: the file-save dialog
  // Appended, after a dot, to a typed name without extension. A leading "*."
  // or "." is not part of it.
  std::u16string defaultExtension;
  std::u16string fileName;  // initial name in the name box
  uint32_t flags = 0;
  // Pairs of a description and its patterns, each ended by "|", the list
  // ended by one more "|": "Word lists (*.csv)|*.csv|All (*.*)|*.*||".
  // Patterns are separated by ";".
  std::u16string filter;
};

// Runs the dialog. Returns the full path of the chosen file, or nothing when
// the user cancelled.
std::optional<std::u16string> ChooseFile(const Dialog* owner,
                                         const FileDialogOptions& options);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_FILE_DIALOG_H_
