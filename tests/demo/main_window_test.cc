// The main window: conversion, its error messages, the dictionary path and
// its setting, and the way to the user-dictionary editor and the about box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Yomiran.h"
#include "base/utf8.h"
#include "demo/dlg_usr_dic.h"
#include "demo/resource_ids.h"
#include "demo/ui/profile.h"
#include "demo/yomiran_demo_dlg.h"
#include "tests/demo/demo_folder.h"
#include "tests/demo/scripted_user.h"
#include "tests/demo/widget_driver.h"

namespace yomiran {
namespace demo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::Click;
using testing::DemoFolder;
using testing::Key;
using testing::PressKey;
using testing::ScriptedUser;
using testing::TextOf;
using testing::Type;

// The main window over the fixture's dictionary folder, its path stored in
// the settings.
class MainWindowTest : public ::testing::Test {
 protected:
  // The path has to be in the settings before a window is built, because the window takes its
  // dictionary path from there at start-up.
  MainWindowTest() : settings_(folder_.File("YomiranDemo.INI")) { StoreFixturePath(); }

  // The setting as the fixture's dictionary, as at a start after using it.
  void StoreFixturePath() {
    settings_.WriteString(u"set", u"pathsysdic", folder_.systemDictionary());
  }

  // Runs the main window: action works it, then Esc closes it.
  void Run(const ScriptedUser::Action& action) {
    // The handler is registered before DoModal, which does not return until the dialog ends.
    // Capturing action by reference is enough for that reason: it is used while Run is still on
    // the stack. Esc is sent after the action, so an action must leave the window open.
    user_.OnDialog(kDialogMain, [&action](ui::Dialog* window) {
      action(window);
      PressKey(window, kEditInput, Key::kEscape);
    });
    // Each call builds a new window that reads the stored path afresh. Two calls in one test
    // therefore share the settings and the folder, but not the contents of the controls.
    CYomiranDemoDlg window(&settings_, u"", nullptr);
    EXPECT_EQ(window.DoModal(), ui::kIdCancel);
  }

  // Gives an empty string when the setting is not there.
  std::string StoredPath() const { return Utf8(settings_.GetString(u"set", u"pathsysdic", u"")); }

  // Declared before settings_, whose constructor needs a file path inside this folder. Members are
  // built in this order and destroyed in reverse, so the folder also outlives the settings.
  DemoFolder folder_;
  ui::Profile settings_;
  ScriptedUser user_;
};

TEST_F(MainWindowTest, ConvertShowsThePhoneticString) {
  Run([](ui::Dialog* window) {
    Type(window, kEditInput, "漢字");
    Click(window, kButtonConvert);
    EXPECT_EQ(TextOf(window, kEditOutput), "カンジ");
  });
  EXPECT_THAT(user_.messages(), IsEmpty());
}

TEST_F(MainWindowTest, ALongResultIsShownWhole) {
  // Far more than the 4,095 units a fixed buffer used to cut it to.
  std::string text;
  std::string expected;
  // Gives 5,000 UTF-16 units, which are 15,000 bytes in UTF-8.
  for (int i = 0; i < 2500; ++i) text += "漢字";
  Run([&](ui::Dialog* window) {
    window->Edit(kEditInput).SetText(Utf16(text));
    Click(window, kButtonConvert);
    expected = TextOf(window, kEditOutput);
  });
  // The same text is converted directly through the library, to compare the window's output with a
  // result that passed through no control.
  int code = -1;
  ConverterHandle* converter = Yomiran_Create(folder_.path().c_str(), &code);
  ASSERT_EQ(code, 0);
  // Allows 64 bytes of output for each byte of input, here 960,000. The unused rest stays NUL,
  // which is why the checks below read the result through c_str() and not as the whole string.
  std::string whole(64 * text.size(), '\0');
  ASSERT_EQ(Yomiran_Convert_utf8(converter, text.c_str(), &whole[0],
                                 static_cast<uint32_t>(whole.size())),
            0);
  Yomiran_Release(converter);
  // Guards the test itself: a result short enough for the old buffer would prove nothing.
  EXPECT_GT(Utf16(whole.c_str()).size(), 4096u);
  EXPECT_EQ(expected, whole.c_str());
}

TEST_F(MainWindowTest, EnterBreaksTheInputLineAndIsIgnoredElsewhere) {
  Run([](ui::Dialog* window) {
    Type(window, kEditInput, "漢字");
    PressKey(window, kEditInput, Key::kReturn);
    Type(window, kEditInput, "漢字");
    // The line break is held as CR LF, the form the edit control gives back.
    EXPECT_EQ(TextOf(window, kEditInput), "漢字\r\n漢字");
    PressKey(window, kEditDictionaryPath, Key::kReturn);
    PressKey(window, kEditOutput, Key::kReturn);
    // Enter in the path box or the output box must not end the dialog as a default button would.
    EXPECT_TRUE(window->running());
  });
  EXPECT_THAT(user_.messages(), IsEmpty());
}

// A failure is explained with what to do, its code after the explanation.
TEST_F(MainWindowTest, FailedCreationIsExplainedAndKeepsTheOutput) {
  DemoFolder damaged;
  // Replaces the good dictionary that the DemoFolder constructor wrote.
  damaged.Write("ymdic.bin", "garbage");
  DemoFolder damagedUser;
  // Here ymdic.bin stays good, so the failure can come from the user dictionary alone.
  damagedUser.Write("ym_user.dic", "garbage");
  const struct {
    const char* name;
    std::string path;  // typed into the path box
    // Absent where the second conversion is expected to succeed.
    std::optional<std::string> message;
  } cases[] = {
      {"no ymdic.bin in the folder", folder_.File("missing/ymdic.bin"),
       "システム辞書 ymdic.bin を読み込めません。参照ボタンで ymdic.bin を選び直してください。"
       "（コード 200）"},
      {"typed path shorter than the file name", "abc",
       "システム辞書 ymdic.bin を読み込めません。参照ボタンで ymdic.bin を選び直してください。"
       "（コード 200）"},
      {"damaged ymdic.bin", damaged.File("ymdic.bin"),
       "システム辞書 ymdic.bin が壊れています。配布された ymdic.bin を選び直してください。"
       "（コード 210）"},
      {"damaged ym_user.dic", damagedUser.File("ymdic.bin"),
       "ユーザ辞書 ym_user.dic が壊れています。ユーザ辞書編集で保存し直すか、ym_user.dic を"
       "取り除いてください。（コード 321）"},
      // The last nine bytes are dropped whatever they are.
      {"typed path of another name", folder_.File("123456789"), std::nullopt},
  };
  // The window and the library work with the folder, found by cutting nine bytes, the length of
  // "ymdic.bin", off the path. In the last case "123456789" is just as long, so the fixture's
  // folder remains and the conversion works.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user_.ClearMessages();
    // The previous case's Convert and Esc stored that case's path, so the good one has to be put
    // back before the next window starts.
    StoreFixturePath();
    Run([&c](ui::Dialog* window) {
      // A first conversion with the good path fills the output. When the second one fails, finding
      // the same text still there shows that the failure did not clear it.
      Type(window, kEditInput, "漢字");
      Click(window, kButtonConvert);
      window->Edit(kEditDictionaryPath).SetText(Utf16(c.path));
      Click(window, kButtonConvert);
      EXPECT_EQ(TextOf(window, kEditOutput), "カンジ");
    });
    if (c.message)
      EXPECT_THAT(user_.messages(), ElementsAre(*c.message));
    else
      EXPECT_THAT(user_.messages(), IsEmpty());
  }
}

TEST_F(MainWindowTest, EmptyInputConvertsToEmptyOutput) {
  Run([](ui::Dialog* window) {
    // Fills the output first, so that the empty text at the end shows it was replaced and not
    // merely never set.
    Type(window, kEditInput, "漢字");
    Click(window, kButtonConvert);
    window->Edit(kEditInput).SetText(u"");
    Click(window, kButtonConvert);
    EXPECT_EQ(TextOf(window, kEditOutput), "");
  });
  EXPECT_THAT(user_.messages(), IsEmpty());
}

TEST_F(MainWindowTest, BrowseAcceptsOnlyAFileNamedYmdicBin) {
  const std::string stored = folder_.File("ymdic.bin");
  const std::string refused = "システム辞書ファイルはymdic.bin以外は指定できません";
  struct Case {
    const char* name;
    std::optional<std::string> chosen;
    // Expected both in the path box and, after Esc, in the settings.
    std::string path;  // afterwards
    bool refused;
  } cases[] = {
      {"ymdic.bin elsewhere", "/elsewhere/ymdic.bin", "/elsewhere/ymdic.bin", false},
      {"the name in capitals", "/elsewhere/YMDIC.BIN", stored, true},
      {"another name", "/elsewhere/ymdic.bin.bak", stored, true},
      {"cancelled with a stored path", std::nullopt, stored, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    user_.ClearMessages();
    StoreFixturePath();
    // The scripted user answers in place of the system's dialog, so the chosen path need not
    // exist. An empty optional stands for cancelling.
    user_.ChooseFile(c.chosen ? std::optional<std::u16string>(Utf16(*c.chosen)) : std::nullopt);
    Run([&c](ui::Dialog* window) {
      Click(window, kButtonBrowse);
      EXPECT_EQ(TextOf(window, kEditDictionaryPath), c.path);
    });
    if (c.refused)
      EXPECT_THAT(user_.messages(), ElementsAre(refused));
    else
      EXPECT_THAT(user_.messages(), IsEmpty());
    EXPECT_EQ(StoredPath(), c.path);
  }
  // The options are checked once, on the dialog of the first case.
  const ui::FileDialogOptions& options = user_.fileDialogs().front();
  EXPECT_TRUE(options.open);
  EXPECT_EQ(Utf8(options.defaultExtension), "bin");
  EXPECT_EQ(Utf8(options.fileName), "ymdic.bin");
  EXPECT_EQ(options.flags, ui::kFileMustExist | ui::kHideReadOnly);
  EXPECT_EQ(Utf8(options.filter), "辞書ファイル（*.bin)|*.bin||");
}

TEST_F(MainWindowTest, EscStoresThePathOfTheLastExchangeWithTheControls) {
  const std::string original = folder_.File("ymdic.bin");
  // Nine characters again, so Convert below still finds the fixture's folder and raises no message
  // box.
  const std::string typed = folder_.File("123456789");
  // Typed only: the member still holds the path read at start-up.
  Run([&typed](ui::Dialog* window) { window->Edit(kEditDictionaryPath).SetText(Utf16(typed)); });
  EXPECT_EQ(StoredPath(), original);
  // Convert reads the controls.
  Run([&typed](ui::Dialog* window) {
    // This second window starts with the original path, since the first run stored it unchanged.
    window->Edit(kEditDictionaryPath).SetText(Utf16(typed));
    Click(window, kButtonConvert);
  });
  EXPECT_EQ(StoredPath(), typed);
}

TEST_F(MainWindowTest, EditorGetsThePathLastAcceptedNotTheTypedOne) {
  user_.OnDialog(kDialogUserDictionary, [this](ui::Dialog* editor) {
    // The expected file lies beside the stored ymdic.bin. The path typed below reaches no member,
    // because nothing exchanges it with the controls before the editor opens.
    EXPECT_EQ(dynamic_cast<CDlgUsrDic*>(editor)->userDictionaryPath(), folder_.File("ym_user.dic"));
    Click(editor, ui::kIdCancel);
  });
  Run([](ui::Dialog* window) {
    window->Edit(kEditDictionaryPath).SetText(u"/elsewhere/ymdic.bin");
    Click(window, kButtonUserDictionary);
  });
  // Opening the editor announces a new dictionary because the fixture's folder has no ym_user.dic.
  EXPECT_THAT(user_.messages(), ElementsAre("ユーザ辞書(ym_user.dic)を新規作成します"));
}

TEST_F(MainWindowTest, WindowMenuOpensTheAboutBox) {
  user_.OnDialog(kDialogAbout, [](ui::Dialog* about) {
    EXPECT_EQ(Utf8(about->WindowText()), "バージョン情報 YomiranDemo");
    Click(about, ui::kIdOk);
  });
  // Filled while the window is open and examined after it has closed.
  std::vector<ui::MenuItem> items;
  Run([&items](ui::Dialog* window) {
    items = testing::WindowMenuItems(window);
    testing::ChooseWindowMenuItem(window, kCommandAbout);
  });
  // After the items the system may have there.
  ASSERT_GE(items.size(), 2u);
  const ui::MenuItem& separator = items[items.size() - 2];
  const ui::MenuItem& about = items.back();
  EXPECT_EQ(separator.command, 0);
  EXPECT_EQ(about.command, kCommandAbout);
  EXPECT_EQ(Utf8(about.text), "バージョン情報 YomiranDemo(&A)...");
}

// The whole road of a user word: the editor adds and saves it, and the next
// Convert creates a converter that finds it.
TEST_F(MainWindowTest, WordSavedInTheEditorIsUsedByTheNextConvert) {
  // Both handlers are registered before the main window runs, since the dialogs nest: the button
  // in the main window opens the editor, and Add in the editor opens the word entry. The entry has
  // to be finished before the editor goes on to Save.
  user_.OnDialog(kDialogUserDictionary, [](ui::Dialog* editor) {
    Click(editor, kCommandAdd);
    Click(editor, ui::kIdOk);  // Save
  });
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    Type(entry, kEditSurface, "橋");
    Type(entry, kEditReading, "ハシ");
    Click(entry, ui::kIdOk);
  });
  Run([](ui::Dialog* window) {
    Type(window, kEditInput, "橋");
    Click(window, kButtonConvert);
    // The system dictionary knows just 漢字, so the word gives nothing yet. This makes the second
    // conversion proof that the saved word was picked up.
    EXPECT_EQ(TextOf(window, kEditOutput), "");
    Click(window, kButtonUserDictionary);
    Click(window, kButtonConvert);
    EXPECT_THAT(TextOf(window, kEditOutput), HasSubstr("ハシ"));
  });
  EXPECT_THAT(user_.messages(), ElementsAre("ユーザ辞書(ym_user.dic)を新規作成します"));
  // No part of speech is chosen in the entry above, so the 5 is the number the dialog supplies by
  // itself.
  EXPECT_EQ(folder_.Read("ym_user.csv"), "橋,ハシ,5\n");
}

}  // namespace
}  // namespace demo
}  // namespace yomiran
