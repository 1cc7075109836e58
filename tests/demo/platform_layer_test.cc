// The platform layer on its own: keys and buttons reaching a dialog's
// handlers, message boxes, list views, drop-down lists and split paths.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "demo/ui/dialog.h"
#include "demo/ui/message_box.h"
#include "demo/ui/path_parts.h"
#include "demo/ui/responder.h"
#include "tests/demo/demo_folder.h"
#include "tests/demo/scripted_user.h"
#include "tests/demo/widget_driver.h"

namespace yomiran {
namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Click;
using testing::Key;
using testing::PressKey;
using testing::Rows;
using testing::ScriptedUser;

enum : int {
  kLine = 10,
  kLines = 11,  // multi-line, Enter not wanted
  kList = 12,
  kCombo = 13,
  kOther = 14,
};

// The template is built on the first call and then kept for the whole run, so the reference stays
// valid for every dialog made from it. It holds one default button and two plain ones, which lets
// a test tell the default button from the one with the focus.
const DialogTemplate& LayerTemplate() {
  static const DialogTemplate resource{
      900, u"Layer", u"MS Shell Dlg", 8, 200, 150,
      {
          {kLine, ControlKind::kEdit, u"", 5, 5, 100, 14, kScrollsHorizontally},
          {kLines, ControlKind::kEdit, u"", 5, 22, 100, 30, kMultiLine},
          {kList, ControlKind::kListView, u"", 5, 55, 100, 60, 0},
          {kCombo, ControlKind::kDropDownList, u"", 5, 120, 100, 60, 0},
          {kIdOk, ControlKind::kDefaultButton, u"OK", 140, 5, 50, 14, 0},
          {kIdCancel, ControlKind::kButton, u"Cancel", 140, 22, 50, 14, 0},
          {kOther, ControlKind::kButton, u"&Other", 140, 39, 50, 14, 0},
      }};
  return resource;
}

// Records the commands it gets instead of acting on them.
class RecordingDialog : public Dialog {
 public:
  RecordingDialog() : Dialog(LayerTemplate(), nullptr) {}
  std::vector<int> commands;

 protected:
  // The base class is not called, so OK and Cancel are noted down but do not close the dialog.
  // That lets one run send several of them in a row.
  void OnCommand(int command) override { commands.push_back(command); }
};

// Runs a RecordingDialog with action, then ends it.
std::vector<int> RunLayerDialog(const ScriptedUser::Action& action) {
  ScriptedUser user;
  user.OnDialog(900, [&action](Dialog* dialog) {
    action(dialog);
    // Nothing else ends a RecordingDialog, so without this call DoModal would not return. The
    // result is kIdOk even if the action sent Cancel.
    dialog->EndDialog(kIdOk);
  });
  RecordingDialog dialog;
  EXPECT_EQ(dialog.DoModal(), kIdOk);
  return dialog.commands;
}

TEST(DialogTest, EnterGoesToTheDefaultButtonUnlessAButtonHasTheFocus) {
  // The first three keys come from controls that are not buttons, so each gives the default
  // button's command, the keypad's Enter included. With the focus on kOther, Enter gives that
  // button's own command instead. Esc gives kIdCancel wherever the focus is an edit box, and the
  // click adds the second kOther.
  const std::vector<int> commands = RunLayerDialog([](Dialog* dialog) {
    PressKey(dialog, kLine, Key::kReturn);
    PressKey(dialog, kLines, Key::kReturn);
    PressKey(dialog, kList, Key::kKeypadEnter);
    PressKey(dialog, kOther, Key::kReturn);
    PressKey(dialog, kLine, Key::kEscape);
    Click(dialog, kOther);
  });
  EXPECT_THAT(commands, ElementsAre(kIdOk, kIdOk, kIdOk, kOther, kIdCancel, kOther));
}

TEST(DialogTest, TheWindowsCloseBoxCancels) {
  const std::vector<int> commands = RunLayerDialog([](Dialog* dialog) { testing::CloseWindow(dialog); });
  // Exactly one command is expected: closing the window must not report the cancel twice.
  EXPECT_THAT(commands, ElementsAre(kIdCancel));
}

TEST(MessageBoxTest, EachButtonOfARealBoxGivesItsAnswer) {
  using testing::Answer;
  const struct {
    const char* name;
    MessageButtons buttons;
    Answer answer;
    // A box with OK alone answers kIdOk even to Esc, as it has no other answer to give. With OK
    // and Cancel, both Esc and the close box count as Cancel.
    int result;
  } cases[] = {
      {"OK", MessageButtons::kOk, Answer::kOk, kIdOk},
      {"OK, Esc", MessageButtons::kOk, Answer::kEscape, kIdOk},
      {"OK/Cancel, OK", MessageButtons::kOkCancel, Answer::kOk, kIdOk},
      {"OK/Cancel, Cancel", MessageButtons::kOkCancel, Answer::kCancel, kIdCancel},
      {"OK/Cancel, Esc", MessageButtons::kOkCancel, Answer::kEscape, kIdCancel},
      {"OK/Cancel, the close box", MessageButtons::kOkCancel, Answer::kCloseBox, kIdCancel},
      {"Yes/No, Yes", MessageButtons::kYesNo, Answer::kYes, kIdYes},
      {"Yes/No, No", MessageButtons::kYesNo, Answer::kNo, kIdNo},
  };
  for (const auto& c : cases)
    EXPECT_EQ(testing::AnswerRealMessageBox(c.buttons, c.answer), c.result) << c.name;
}

// The system's dialog, given a name as the person types it: the full path
// comes back, with the default extension after a name that has none.
TEST(FileDialogTest, ARealDialogGivesTheFullPathOfTheNameTyped) {
  // Supplies a real ymdic.bin for the case that opens an existing file.
  const testing::DemoFolder folder;
  const std::filesystem::path base(folder.path());
  FileDialogOptions save;
  save.open = false;
  // Given as a pattern, yet just the extension is used: "words" comes back as "words.csv", while
  // "words.txt" keeps its own.
  save.defaultExtension = u"*.csv";
  // No pattern of a type of its own, so that the default extension counts.
  save.filter = u"All (*.*)|*.*||";
  FileDialogOptions open;
  open.flags = kFileMustExist | kHideReadOnly;
  open.filter = u"Dictionaries (*.bin)|*.bin||";
  const struct {
    const char* name;
    // Points at the two option sets above, so they must be declared before the table and outlive
    // it.
    const FileDialogOptions* options;
    std::optional<std::string> typed;
    std::optional<std::filesystem::path> chosen;
  } cases[] = {
      {"save, no extension", &save, (base / "words").string(), base / "words.csv"},
      {"save, an extension", &save, (base / "words.txt").string(), base / "words.txt"},
      {"open, an existing file", &open, (base / "ymdic.bin").string(), base / "ymdic.bin"},
      {"cancelled", &save, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<std::u16string> chosen = testing::AnswerRealFileDialog(*c.options, c.typed);
    // Stops here on a mismatch, so that c.chosen is known to hold a path when it is dereferenced
    // below.
    ASSERT_EQ(chosen.has_value(), c.chosen.has_value()) << c.name;
    if (chosen) {
      // Both sides are normalised, so that a difference in spelling alone, such as an extra "/./",
      // does not fail the test.
      EXPECT_EQ(std::filesystem::path(Utf8(*chosen)).lexically_normal(), c.chosen->lexically_normal())
          << c.name;
    }
  }
}

// "&" marks the item's key in the system's menu; Esc dismisses it.
TEST(PopupMenuTest, ARealMenuGivesTheItemOfTheKeyPressed) {
  // The entry with command 0 is a separator and cannot be chosen.
  const PopupMenu menu{u"編集", {{21, u"追加(&A)\tCtrl+A"}, {0, u""}, {22, u"削除(&D)\tCtrl+X"}}};
  RunLayerDialog([&menu](Dialog* dialog) {
    // The menu of a running dialog, shown for real.
    Responder* user = CurrentResponder();
    // While the scripted user is the responder, it would answer the menu itself. Taking it out
    // lets the system's menu appear.
    SetResponder(nullptr);
    EXPECT_EQ(testing::AnswerRealPopupMenu(dialog, menu, 'D'), std::optional<int>(22));
    EXPECT_EQ(testing::AnswerRealPopupMenu(dialog, menu, 'A'), std::optional<int>(21));
    // Key 0 stands for dismissing the menu, which gives no command at all.
    EXPECT_EQ(testing::AnswerRealPopupMenu(dialog, menu, 0), std::nullopt);
    // Put back before the action returns, since the dialog is still running under the scripted
    // user.
    SetResponder(user);
  });
}

TEST(ListControlTest, ColumnsRowsAndStableSorting) {
  RunLayerDialog([](Dialog* dialog) {
    ListControl list = dialog->List(kList);
    // Without columns a row keeps only its own text.
    list.InsertRow(0, u"b");
    // The list has no second column yet, so this text is dropped without an error and reads back
    // as empty.
    list.SetText(0, 1, u"lost");
    EXPECT_EQ(list.Text(0, 1), u"");
    list.AppendColumn(u"one", ColumnAlignment::kLeft, 50);
    list.AppendColumn(u"two", ColumnAlignment::kRight, 50);
    EXPECT_EQ(list.ColumnCount(), 2);
    EXPECT_EQ(list.ColumnTitle(1), u"two");
    list.SetText(0, 1, u"2");
    // Pushes "b" down to row 1, so the next SetText on row 0 belongs to the new row.
    list.InsertRow(0, u"a");
    list.SetText(0, 1, u"1");
    list.InsertRow(5, u"a");  // beyond the end: appended
    list.SetText(2, 1, u"3");
    EXPECT_THAT(Rows(dialog, kList),
                ElementsAre(ElementsAre("a", "1"), ElementsAre("b", "2"), ElementsAre("a", "3")));

    // Selects "b", to show that the selection moves with its row when the rows are sorted.
    list.SetRowSelected(1, true);
    // The comparison gets two row numbers and looks at the first column alone. The two "a" rows
    // are equal to it, so they must keep their order, 1 before 3, and "b" goes from row 1 to row
    // 2.
    list.SortRows([&list](int a, int b) { return list.Text(a, 0) < list.Text(b, 0); });
    EXPECT_THAT(Rows(dialog, kList),
                ElementsAre(ElementsAre("a", "1"), ElementsAre("a", "3"), ElementsAre("b", "2")));
    EXPECT_THAT(list.SelectedRows(), ElementsAre(2));
    EXPECT_EQ(list.FirstSelectedRow(), 2);

    // Removes the row "a", "1", leaving "a", "3" and "b", "2".
    list.DeleteRow(0);
    // The rows survive without columns, but they keep just their own text: when two columns are
    // added again, "a" and "b" are back and the "3" and "2" are gone.
    list.DeleteAllColumns();
    EXPECT_EQ(list.ColumnCount(), 0);
    EXPECT_EQ(list.RowCount(), 2);
    list.AppendColumn(u"one", ColumnAlignment::kLeft, 50);
    list.AppendColumn(u"two", ColumnAlignment::kLeft, 50);
    EXPECT_THAT(Rows(dialog, kList), ElementsAre(ElementsAre("a", ""), ElementsAre("b", "")));
    list.DeleteAllRows();
    // With no rows left there is no selection, which is reported as -1.
    EXPECT_EQ(list.FirstSelectedRow(), -1);
  });
}

TEST(ComboBoxTest, SelectsByPrefixOnlyWhenAsked) {
  RunLayerDialog([](Dialog* dialog) {
    ComboBox combo = dialog->Combo(kCombo);
    for (const char16_t* item : {u"名詞", u"名詞(サ変)", u"人名", u"人名(姓)"}) combo.AddString(item);
    EXPECT_EQ(combo.Count(), 4);
    // Adding items selects none of them.
    EXPECT_EQ(combo.CurrentSelection(), -1);
    // A start of -1 searches from the top. Index 2 is the first item beginning with the text, and
    // it becomes the selection.
    EXPECT_EQ(combo.SelectString(-1, u"人名"), 2);
    // From the item after start, wrapping around to the top.
    EXPECT_EQ(combo.SelectString(2, u"人名"), 3);
    // Item 3 is the last, so the search goes on at index 0 and matches there.
    EXPECT_EQ(combo.SelectString(3, u"名詞"), 0);
    // A search without a match returns -1 and leaves the selection where it was, at 0.
    EXPECT_EQ(combo.SelectString(-1, u"動詞"), -1);
    EXPECT_EQ(combo.CurrentSelection(), 0);
    combo.SetCurrentSelection(-1);
    EXPECT_EQ(combo.CurrentSelection(), -1);
  });
}

// The directory keeps its last separator and the extension keeps its dot, so the four parts joined
// in order give the path back. Only a dot after the last separator starts an extension, which is
// why "/dic.d/ymdic" has none, and the last such dot counts: "ym.user.csv" splits into "ym.user"
// and ".csv". Parts that are absent come back empty.
TEST(PathPartsTest, SplitsDriveDirectoryNameAndExtension) {
  const struct {
    const char* path;
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
  } cases[] = {
      {"/dic/ymdic.bin", "", "/dic/", "ymdic", ".bin"},
      {"/dic.d/ymdic", "", "/dic.d/", "ymdic", ""},
      {"ym.user.csv", "", "", "ym.user", ".csv"},
      {"/dic/", "", "/dic/", "", ""},
      {"", "", "", "", ""},
#if defined(_WIN32)
      // A drive, and the backslash as a separator beside "/".
      {"C:\\Tools\\YomiranDemo.exe", "C:", "\\Tools\\", "YomiranDemo", ".exe"},
      {"C:/dic\\ymdic.bin", "C:", "/dic\\", "ymdic", ".bin"},
      {"D:ymdic.bin", "D:", "", "ymdic", ".bin"},
      {"\\\\server\\share\\a.csv", "", "\\\\server\\share\\", "a", ".csv"},
#endif
  };
  for (const auto& c : cases) {
    const PathParts parts = SplitPath(Utf16(c.path));
    EXPECT_EQ(Utf8(parts.drive), c.drive) << c.path;
    EXPECT_EQ(Utf8(parts.directory), c.directory) << c.path;
    EXPECT_EQ(Utf8(parts.name), c.name) << c.path;
    EXPECT_EQ(Utf8(parts.extension), c.extension) << c.path;
  }
}

}  // namespace
}  // namespace ui
}  // namespace yomiran
