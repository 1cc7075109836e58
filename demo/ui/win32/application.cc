#include "demo/ui/application.h"


#include <cstdlib>
#include <utility>
#include <vector>

#include "demo/ui/path_parts.h"
#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

std::u16string& Name() {
  static std::u16string name;
  return name;
}

bool IsFolder(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

struct Application::State {};

Application::Application(int&, char**, std::u16string_view name) : state_(std::make_unique<State>()) {
  Name() = std::u16string(name);
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
}

Application::~Application() = default;

std::u16string ProgramName() { return Name(); }

std::u16string ProgramPath() {
  // The buffer grows until the whole path fits.
  for (DWORD size = MAX_PATH;; size *= 2) {
    std::vector<wchar_t> path(size, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
    if (length == 0) return std::u16string();
    if (length < size) return std::u16string(reinterpret_cast<const char16_t*>(path.data()), length);
  }
}

std::u16string UserSettingsFolder() {
  // %APPDATA%\<name>, the folder of the user's roaming settings.
  std::vector<wchar_t> appData(32768, L'\0');
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData.data(), static_cast<DWORD>(appData.size()));
  if (length == 0 || length >= appData.size()) return std::u16string();
  std::u16string folder(reinterpret_cast<const char16_t*>(appData.data()), length);
  folder += u"\\" + Name();
  if (!IsFolder(folder) && !CreateDirectoryW(Wide(folder), nullptr)) return std::u16string();
  return folder;
}

bool CanWriteFile(std::u16string_view path) {
  const std::u16string file(path);
  const DWORD attributes = GetFileAttributesW(Wide(file));
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) return false;
    HANDLE handle = CreateFileW(Wide(file), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle);
    return true;
  }
  // A missing file: whether the folder takes a new one, tried with a file
  // that goes when it is closed.
  const PathParts parts = SplitPath(file);
  const std::u16string folder = parts.drive + parts.directory;
  if (!folder.empty() && !IsFolder(folder)) return false;
  HANDLE handle = CreateFileW(Wide(file), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  CloseHandle(handle);
  return true;
}

void ExitProgram(int code) { std::exit(code); }

}  // namespace ui
}  // namespace yomiran
