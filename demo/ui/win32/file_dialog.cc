#include "demo/ui/file_dialog.h"


#include <vector>

#include "demo/ui/dialog.h"
#include "demo/ui/responder.h"
#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

// The longest path the dialog hands back, in units.
constexpr size_t kPathUnits = 32768;

// "Description|*.a;*.b|...||" as the dialog takes it: the same pairs
// separated and ended by zero units.
std::u16string NativeFilter(const std::u16string& filter) {
  std::u16string native = filter;
  for (char16_t& unit : native)
    if (unit == u'|') unit = u'\0';
  // Two zeros end the list, also when the filter lacks its last "|".
  native.push_back(u'\0');
  return native;
}

std::u16string DefaultExtension(std::u16string extension) {
  if (extension.rfind(u"*.", 0) == 0) extension.erase(0, 2);
  if (extension.rfind(u".", 0) == 0) extension.erase(0, 1);
  return extension;
}

}  // namespace

std::optional<std::u16string> ChooseFile(const Dialog* owner, const FileDialogOptions& options) {
  if (Responder* responder = CurrentResponder()) return responder->AnswerFileDialog(options);

  std::vector<wchar_t> path(kPathUnits, L'\0');
  for (size_t i = 0; i < options.fileName.size() && i + 1 < path.size(); ++i)
    path[i] = static_cast<wchar_t>(options.fileName[i]);
  const std::u16string filter = NativeFilter(options.filter);
  const std::u16string extension = DefaultExtension(options.defaultExtension);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner != nullptr && owner->native() != nullptr ? owner->native()->window() : nullptr;
  dialog.lpstrFilter = filter.size() > 1 ? Wide(filter) : nullptr;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = extension.empty() ? nullptr : Wide(extension);
  // The program's working folder stays as it was.
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
  if ((options.flags & kFileMustExist) != 0) dialog.Flags |= OFN_FILEMUSTEXIST;
  if ((options.flags & kHideReadOnly) != 0) dialog.Flags |= OFN_HIDEREADONLY;
  if ((options.flags & kOverwritePrompt) != 0) dialog.Flags |= OFN_OVERWRITEPROMPT;
  const BOOL chosen = options.open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  return std::u16string(reinterpret_cast<const char16_t*>(path.data()));
}

}  // namespace ui
}  // namespace yomiran
