/*
 * Derives the demo's file paths from the path of the running executable, then runs the main
 * window. The settings file lies beside the executable or in the user's folder, and the dictionary
 * is sought relative to the executable. InitInstance fills settings_ before the dialog runs,
 * because the dialog reads and writes it through a pointer to that member.
 */
#include "demo/yomiran_demo_app.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "demo/ui/application.h"
#include "demo/ui/narrow_path.h"
#include "demo/ui/path_parts.h"
#include "demo/yomiran_demo_dlg.h"

namespace yomiran {
namespace demo {
namespace {

#if defined(_WIN32)
constexpr std::u16string_view kSeparator = u"\\";
#else
constexpr std::u16string_view kSeparator = u"/";
#endif

}  // namespace

std::u16string SettingsPathOf(std::u16string_view modulePath) {
  const ui::PathParts parts = ui::SplitPath(modulePath);
  // The directory part brings its own trailing separator, so the pieces join without kSeparator.
  return parts.drive + parts.directory + parts.name + u".INI";
}

std::u16string ChosenSettingsPath(std::u16string_view modulePath) {
  const std::u16string beside = SettingsPathOf(modulePath);
  if (ui::CanWriteFile(beside)) return beside;
  const std::u16string folder = ui::UserSettingsFolder();
  // With no user folder to fall back on, the path beside the executable is returned even though it
  // failed the write test.
  if (folder.empty()) return beside;
  const ui::PathParts parts = ui::SplitPath(modulePath);
  return folder + std::u16string(kSeparator) + parts.name + u".INI";
}

std::u16string InstalledDictionaryOf(std::u16string_view modulePath) {
  const ui::PathParts parts = ui::SplitPath(modulePath);
  const std::u16string folder = parts.drive + parts.directory;
  for (std::u16string_view relative :
       {std::u16string_view(YOMIRAN_DEMO_INSTALLED_DICTIONARY), std::u16string_view(u"../dic/ymdic.bin")}) {
    const std::u16string candidate = folder + std::u16string(relative);
    // Given an error_code, is_regular_file returns false for a path it cannot examine instead of
    // throwing, so the loop moves on to the next candidate.
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::path(ui::NarrowPath(candidate)), error)) {
      // Shown in the path box: without "..", with the system's separators.
      return std::filesystem::path(candidate).lexically_normal().make_preferred().u16string();
    }
  }
  return {};
}

CYomiranDemoApp::CYomiranDemoApp(std::u16string modulePath)
    : modulePath_(std::move(modulePath)) {}

bool CYomiranDemoApp::InitInstance() {
  settings_ = ui::Profile(ui::NarrowPath(ChosenSettingsPath(modulePath_)));
  CYomiranDemoDlg dialog(&settings_, InstalledDictionaryOf(modulePath_), nullptr);
  dialog.DoModal();
  return false;
}

}  // namespace demo
}  // namespace yomiran
