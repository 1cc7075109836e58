// Start-up: the settings file beside the executable, the first start
// without a dictionary, and the setting carried from one run to the next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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
using testing::PressKey;
using testing::ScriptedUser;
using testing::TextOf;

TEST(SettingsPathTest, IsTheExecutablesPathWithTheExtensionINI) {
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
  std::u16string Program() const { return folder_.File16("YomiranDemo"); }

  DemoFolder folder_;
};

// The program ends with status 999; POSIX systems pass on its low 8 bits.
constexpr int kExitStatusNoDictionary = 999 & 0xFF;

TEST_F(StartUpTest, FirstStartWithoutSettingsEndsWith999WhenBrowseIsCancelled) {
  EXPECT_EXIT(
      {
        ScriptedUser user;
        user.ChooseFile(std::nullopt);
        CYomiranDemoApp(Program()).InitInstance();
      },
      ::testing::ExitedWithCode(kExitStatusNoDictionary),
      "message: システム辞書ファイルはymdic.bin以外は指定できません");
  EXPECT_FALSE(folder_.Exists("YomiranDemo.INI"));
}

TEST_F(StartUpTest, PathChosenInOneRunIsShownInTheNext) {
  const std::string path = folder_.File("ymdic.bin");
  {
    ScriptedUser user;
    user.ChooseFile(Utf16(path));
    user.OnDialog(kDialogMain, [&path](ui::Dialog* window) {
      EXPECT_EQ(TextOf(window, kEditDictionaryPath), path);
      PressKey(window, kEditInput, Qt::Key_Escape);
    });
    CYomiranDemoApp program(Program());
    EXPECT_FALSE(program.InitInstance());
    EXPECT_EQ(program.settings().path(), folder_.File("YomiranDemo.INI"));
    EXPECT_THAT(user.messages(), IsEmpty());
  }
  EXPECT_EQ(folder_.Read("YomiranDemo.INI"), "[set]\npathsysdic=" + path + "\n");
  {
    // No file dialog this time.
    ScriptedUser user;
    user.OnDialog(kDialogMain, [&path](ui::Dialog* window) {
      EXPECT_EQ(TextOf(window, kEditDictionaryPath), path);
      PressKey(window, kEditInput, Qt::Key_Escape);
    });
    CYomiranDemoApp(Program()).InitInstance();
    EXPECT_TRUE(user.fileDialogs().empty());
  }
}

}  // namespace
}  // namespace demo
}  // namespace yomiran
