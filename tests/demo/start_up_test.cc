// Start-up: the settings file beside the executable or in the user's
// settings folder, the first start with the installed dictionary or without
// one, and the setting carried from one run to the next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "base/utf8.h"
#include "demo/resource_ids.h"
#include "demo/yomiran_demo_app.h"
#include "tests/demo/demo_folder.h"
#include "tests/demo/scripted_user.h"
#include "tests/demo/widget_driver.h"

namespace yomiran {
namespace demo {
namespace {

using ::testing::IsEmpty;
using testing::DemoFolder;
using testing::Key;
using testing::PressKey;
using testing::ScriptedUser;
using testing::Click;
using testing::TextOf;

TEST(SettingsPathTest, IsTheExecutablesPathWithTheExtensionINI) {
  // Only a dot after the last slash starts an extension: /opt/v1.2/YomiranDemo keeps its folder
  // name and gets .INI added, while YomiranDemo.exe has .exe replaced.
  const struct {
    const char* program;
    const char* settings;
  } cases[] = {
      {"/opt/tools/YomiranDemo", "/opt/tools/YomiranDemo.INI"},
      {"/opt/tools/YomiranDemo.exe", "/opt/tools/YomiranDemo.INI"},
      {"/opt/v1.2/YomiranDemo", "/opt/v1.2/YomiranDemo.INI"},
      {"/opt/ツール/デモ.bin", "/opt/ツール/デモ.INI"},
      {"YomiranDemo", "YomiranDemo.INI"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8(SettingsPathOf(Utf16(c.program))), c.settings) << c.program;
}

class StartUpTest : public ::testing::Test {
 protected:
  // The settings file is named after this path, so it lands in the test's own folder.
  std::u16string Program() const { return folder_.File16("YomiranDemo"); }

  DemoFolder folder_;
};

// The program ends with status 999; POSIX systems pass on its low 8 bits.
#if defined(_WIN32)
constexpr int kExitStatusNoDictionary = 999;
#else
constexpr int kExitStatusNoDictionary = 999 & 0xFF;
#endif

// The first start explains what to choose; cancelled, the program says
// that it needs a dictionary before it ends.
TEST_F(StartUpTest, FirstStartWithoutSettingsEndsWith999WhenBrowseIsCancelled) {
  EXPECT_EXIT(
      {
        ScriptedUser user;
        user.ChooseFile(std::nullopt);
        user.AnswerMessages({ui::kIdOk, ui::kIdOk});
        CYomiranDemoApp(Program()).InitInstance();
      },
      ::testing::ExitedWithCode(kExitStatusNoDictionary),
      // Without "." matching a line break, as Windows' test library reads it.
      "message: YomiranDemo には.*ymdic.bin.*\n.*を選んでください.*\n"
      "message: 辞書（ymdic.bin）が選ばれていません。YomiranDemo は ymdic.bin がなければ動きません");
  EXPECT_FALSE(folder_.Exists("YomiranDemo.INI"));
}

TEST_F(StartUpTest, CancelOfTheQuestionBrowsesAgain) {
  const std::string path = folder_.File("ymdic.bin");
  ScriptedUser user;
  user.ChooseFile(std::nullopt);
  user.ChooseFile(Utf16(path));
  user.AnswerMessages({ui::kIdOk, ui::kIdCancel});
  user.OnDialog(kDialogMain, [&path](ui::Dialog* window) {
    EXPECT_EQ(TextOf(window, kEditDictionaryPath), path);
    PressKey(window, kEditInput, Key::kEscape);
  });
  CYomiranDemoApp(Program()).InitInstance();
  EXPECT_EQ(user.fileDialogs().size(), 2u);
  EXPECT_EQ(user.messages().size(), 2u);
}

// An installed program, or one in the build tree, starts with the
// dictionary installed or built beside it, without asking.
TEST_F(StartUpTest, FirstStartTakesTheInstalledDictionary) {
  const struct {
    const char* program;
    const char* dictionary;
  } cases[] = {
      {"installed/bin/YomiranDemo", "installed/share/yomiran/ymdic.bin"},
      {"build/demo/YomiranDemo", "build/dic/ymdic.bin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const std::filesystem::path dictionary = folder_.File(c.dictionary);
    std::filesystem::create_directories(dictionary.parent_path());
    std::filesystem::create_directories(std::filesystem::path(folder_.File(c.program)).parent_path());
    std::filesystem::copy_file(folder_.File("ymdic.bin"), dictionary);
    EXPECT_EQ(std::filesystem::path(Utf8(InstalledDictionaryOf(folder_.File16(c.program))))
                  .lexically_normal(),
              dictionary.lexically_normal());
    ScriptedUser user;
    user.OnDialog(kDialogMain, [](ui::Dialog* window) {
      window->Edit(kEditInput).SetText(u"漢字");
      Click(window, kButtonConvert);
      EXPECT_EQ(TextOf(window, kEditOutput), "カンジ");
      PressKey(window, kEditInput, Key::kEscape);
    });
    CYomiranDemoApp(folder_.File16(c.program)).InitInstance();
    EXPECT_TRUE(user.fileDialogs().empty());
    EXPECT_THAT(user.messages(), IsEmpty());
  }
  EXPECT_EQ(InstalledDictionaryOf(folder_.File16("elsewhere/YomiranDemo")), u"");
}

#if defined(_WIN32)
// The user's settings folder is %APPDATA%\<program>.
constexpr const char* kSettingsVariable = "APPDATA";
constexpr const char* kSeparator = "\\";
std::string Variable(const char* name) {
  char value[32768];
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof(value));
  return length > 0 && length < sizeof(value) ? std::string(value, length) : std::string();
}
void SetVariable(const char* name, const std::string& value) {
  SetEnvironmentVariableA(name, value.empty() ? nullptr : value.c_str());
}
#else
// The user's settings folder is $XDG_CONFIG_HOME/<program>.
constexpr const char* kSettingsVariable = "XDG_CONFIG_HOME";
constexpr const char* kSeparator = "/";
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : value;
}
void SetVariable(const char* name, const std::string& value) {
  if (value.empty())
    unsetenv(name);
  else
    setenv(name, value.c_str(), 1);
}
#endif

// A program whose folder takes no file keeps its settings in the user's
// settings folder.
TEST_F(StartUpTest, SettingsGoToTheUsersFolderWhenTheProgramsTakesNoFile) {
  const std::string config = folder_.File("config");
  std::filesystem::create_directories(config);
  const std::string saved = Variable(kSettingsVariable);
  SetVariable(kSettingsVariable, config);
  const std::u16string program = folder_.File16("read-only/YomiranDemo");
  EXPECT_EQ(Utf8(ChosenSettingsPath(program)),
            config + kSeparator + "YomiranDemo" + kSeparator + "YomiranDemo.INI");
  EXPECT_EQ(ChosenSettingsPath(Program()), folder_.File16("YomiranDemo.INI"));
  const std::string path = folder_.File("ymdic.bin");
  {
    ScriptedUser user;
    user.AnswerMessages({ui::kIdOk});
    user.ChooseFile(Utf16(path));
    user.OnDialog(kDialogMain, [](ui::Dialog* window) {
      PressKey(window, kEditInput, Key::kEscape);
    });
    CYomiranDemoApp(program).InitInstance();
  }
  EXPECT_EQ(folder_.Read("config/YomiranDemo/YomiranDemo.INI"), "[set]\npathsysdic=" + path + "\n");
  SetVariable(kSettingsVariable, saved);
}

TEST_F(StartUpTest, PathChosenInOneRunIsShownInTheNext) {
  const std::string path = folder_.File("ymdic.bin");
  {
    ScriptedUser user;
    user.AnswerMessages({ui::kIdOk});  // what to choose
    user.ChooseFile(Utf16(path));
    user.OnDialog(kDialogMain, [&path](ui::Dialog* window) {
      EXPECT_EQ(TextOf(window, kEditDictionaryPath), path);
      PressKey(window, kEditInput, Key::kEscape);
    });
    CYomiranDemoApp program(Program());
    EXPECT_FALSE(program.InitInstance());
    EXPECT_EQ(program.settings().path(), folder_.File("YomiranDemo.INI"));
    EXPECT_EQ(user.messages().size(), 1u);
  }
  EXPECT_EQ(folder_.Read("YomiranDemo.INI"), "[set]\npathsysdic=" + path + "\n");
  {
    // No file dialog this time.
    ScriptedUser user;
    user.OnDialog(kDialogMain, [&path](ui::Dialog* window) {
      EXPECT_EQ(TextOf(window, kEditDictionaryPath), path);
      PressKey(window, kEditInput, Key::kEscape);
    });
    CYomiranDemoApp(Program()).InitInstance();
    EXPECT_TRUE(user.fileDialogs().empty());
  }
}

}  // namespace
}  // namespace demo
}  // namespace yomiran
