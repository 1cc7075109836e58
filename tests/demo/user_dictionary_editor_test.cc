// The user-dictionary editor: loading through the library's export, the
// list and its sorting, Add, Edit, Delete with buttons, accelerators and the
// context menu, Import, Export, Save and Cancel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "demo/dlg_usr_dic.h"
#include "demo/resource_ids.h"
#include "tests/demo/demo_folder.h"
#include "tests/demo/scripted_user.h"
#include "tests/demo/widget_driver.h"

namespace yomiran {
namespace demo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testing::Click;
using testing::ClickHeader;
using testing::DemoFolder;
using testing::Key;
using testing::PressControlKey;
using testing::PressKey;
using testing::Rows;
using testing::ScriptedUser;
using testing::SelectRows;
using testing::Type;

using Row = std::vector<std::string>;

// Message texts are compared whole and in order of appearance, so a changed word or an additional
// box fails a test.
constexpr const char* kNewDictionary = "ユーザ辞書(ym_user.dic)を新規作成します";
// Asked when Cancel would lose changes: OK closes the editor, Cancel returns to it.
constexpr const char* kDiscard = "編集内容を破棄してよろしいですか？";

// Three words, compiled into ym_user.dic before the editor opens.
constexpr const char* kThreeWords = "橋,ハシ,0\n箸,ハ'シ,1\n端,ハシ',5\n";

// Each test prepares the files in folder_ and the answers in user_, then calls Run, which returns
// only when the editor has closed. Checks inside the action therefore see the open editor, and
// checks after Run see what it left on disk. Word-entry dialogs opened from the editor take their
// own actions, queued under kDialogWordEntry.
class EditorTest : public ::testing::Test {
 protected:
  // Runs the editor with action; returns its DoModal result.
  int Run(const ScriptedUser::Action& action) {
    // Queued first, because DoModal blocks until the action has ended the dialog. Its result is
    // the id the dialog ended with, kIdOk or kIdCancel.
    user_.OnDialog(kDialogUserDictionary, action);
    CDlgUsrDic editor(folder_.systemDictionary(), nullptr);
    return editor.DoModal();
  }

  // Opens the editor on kThreeWords and brings the rows into this order.
  void OpenSorted(ui::Dialog* editor) {
    // The first header click of a new editor sorts ascending and later ones alternate, so this
    // helper must come before any other header click. The resulting order agrees with the code
    // points: 橋 U+6A4B, 端 U+7AEF, 箸 U+7BB8.
    ClickHeader(editor, kListWords, 0);  // by surface, ascending: 橋 端 箸
    // A failed ASSERT leaves only this helper; the action that called it goes on.
    ASSERT_THAT(Rows(editor, kListWords),
                ElementsAre(Row{"橋", "ハシ", "名詞"}, Row{"端", "ハシ'", "固有名詞"},
                            Row{"箸", "ハ'シ", "名詞(サ変)"}));
  }

  // Declared before user_ and so destroyed after it: the folder still exists while the scripted
  // user checks for unused answers.
  DemoFolder folder_;
  ScriptedUser user_;
};

// No answer is queued, so the one message has to be a box with only OK; a question would be
// reported as unexpected.
TEST_F(EditorTest, WithoutUserDictionaryTheListIsEmptyAndNothingIsWritten) {
  EXPECT_EQ(Run([](ui::Dialog* editor) {
              const ui::ListControl list = editor->List(kListWords);
              // If this fails, the action returns with the editor still open, and the scripted
              // user then reports that and cancels it.
              ASSERT_EQ(list.ColumnCount(), 3);
              EXPECT_EQ(list.ColumnTitle(0), u"表記");
              EXPECT_EQ(list.ColumnTitle(1), u"読み");
              EXPECT_EQ(list.ColumnTitle(2), u"品詞");
              EXPECT_EQ(list.RowCount(), 0);
              Click(editor, ui::kIdCancel);  // no question: nothing changed
            }),
            ui::kIdCancel);
  EXPECT_THAT(user_.messages(), ElementsAre(kNewDictionary));
  EXPECT_FALSE(folder_.Exists("ym_user.csv"));
  EXPECT_FALSE(folder_.Exists("ym_user.dic"));
}

// The words are given in hiragana and with a typographic accent mark, but listed in katakana with
// a plain one. The rows thus show the dictionary's normalized form and not the source text: はし
// becomes ハシ and ハ’シ becomes ハ'シ. Their order is left open here.
TEST_F(EditorTest, OpeningExportsTheDictionaryAndListsItsWords) {
  folder_.CompileUserDictionary("橋,はし,0\n箸,ハ’シ,1\n");
  Run([](ui::Dialog* editor) {
    EXPECT_THAT(Rows(editor, kListWords),
                UnorderedElementsAre(Row{"橋", "ハシ", "名詞"}, Row{"箸", "ハ'シ", "名詞(サ変)"}));
    Click(editor, ui::kIdCancel);
  });
  EXPECT_THAT(user_.messages(), IsEmpty());
}

// An unreadable dictionary does not stop the editor from opening. With an older ym_user.csv its
// words are listed after one message; without one, a second message follows and the list is empty
// but keeps its three columns. Closing asks nothing in either case, so rows read this way do not
// count as a change.
TEST_F(EditorTest, FailuresAtOpeningAreShownAndTheWordListIsStillRead) {
  const struct {
    const char* name;
    const char* olderList;  // nullptr: none
    std::vector<std::string> messages;
    std::vector<Row> rows;
    int columns;
  } cases[] = {
      {"broken dictionary, older list", "古,フル,0\n", {"ym_user.dic が壊れている"},
       {Row{"古", "フル", "名詞"}}, 3},
      {"broken dictionary, no list", nullptr,
       {"ym_user.dic が壊れている", "CSVファイルの読み込みエラー"}, {}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so messages and files of the previous case are cleared before
    // the next is set up.
    user_.ClearMessages();
    folder_.Write("ym_user.dic", "broken");
    folder_.Remove("ym_user.csv");
    if (c.olderList != nullptr) folder_.Write("ym_user.csv", c.olderList);
    Run([&c](ui::Dialog* editor) {
      EXPECT_EQ(editor->List(kListWords).ColumnCount(), c.columns);
      EXPECT_EQ(Rows(editor, kListWords), c.rows);
      Click(editor, ui::kIdCancel);
    });
    EXPECT_EQ(user_.messages(), c.messages);
  }
}

// A word list written by hand since the last save is never lost: the editor
// asks which list to open, and keeps the other one.
TEST_F(EditorTest, HandEditedWordListIsOfferedOrKept) {
  constexpr const char* kChanged =
      "ym_user.csv の単語がユーザ辞書(ym_user.dic)と違います（保存の後で書き換えられて"
      "います）。\nはい: ym_user.csv の単語を開きます（保存で辞書に取り込みます）\n"
      "いいえ: 辞書の単語を開きます（ym_user.csv は別の名前で残します）";
  // The dictionary's three words and a fourth, 雨. The row count alone then tells which source was
  // opened: 3 for the dictionary, 4 for the word list.
  const std::string handEdited = "橋,ハシ,0\n箸,ハ'シ,1\n端,ハシ',5\n雨,ア'メ,0\n";
  folder_.CompileUserDictionary(kThreeWords);
  folder_.Write("ym_user.csv", handEdited);

  // No, twice: the dictionary's words; the list kept under a new name each time.
  user_.AnswerMessages({ui::kIdNo, ui::kIdOk});
  Run([](ui::Dialog* editor) {
    EXPECT_EQ(editor->List(kListWords).RowCount(), 3);
    // Rows that match the dictionary are no change, so Cancel closes without asking.
    EXPECT_FALSE(dynamic_cast<CDlgUsrDic*>(editor)->modified());
    Click(editor, ui::kIdCancel);
  });
  // ym_user.csv still holds the hand-edited text after the first cancelled session, so the same
  // question comes again. As ym_user.edited.csv is taken by then, the second copy gets the number
  // 2.
  user_.AnswerMessages({ui::kIdNo, ui::kIdOk});
  Run([](ui::Dialog* editor) { Click(editor, ui::kIdCancel); });
  EXPECT_THAT(user_.messages(),
              ElementsAre(kChanged, "ym_user.csv は ym_user.edited.csv として残しました", kChanged,
                          "ym_user.csv は ym_user.edited2.csv として残しました"));
  EXPECT_EQ(folder_.Read("ym_user.edited.csv"), handEdited);
  EXPECT_EQ(folder_.Read("ym_user.edited2.csv"), handEdited);
  EXPECT_EQ(folder_.Read("ym_user.csv"), handEdited);

  // Yes: the list's words, which Save compiles.
  user_.ClearMessages();
  user_.AnswerMessages({ui::kIdYes});
  Run([](ui::Dialog* editor) {
    EXPECT_EQ(editor->List(kListWords).RowCount(), 4);
    // The rows differ from the dictionary as soon as they are listed. The editor has to count as
    // modified from the start, because OK writes nothing when it is not, and 雨 would never be
    // compiled.
    EXPECT_TRUE(dynamic_cast<CDlgUsrDic*>(editor)->modified());
    Click(editor, ui::kIdOk);
  });
  EXPECT_THAT(user_.messages(), ElementsAre(kChanged));
  EXPECT_EQ(folder_.UserDictionaryWords(), "橋,ハシ,0\n端,ハシ',5\n箸,ハ'シ,1\n雨,ア'メ,0\n");

  // Saved, the list is the dictionary's export again: no question.
  user_.ClearMessages();
  Run([](ui::Dialog* editor) { Click(editor, ui::kIdCancel); });
  EXPECT_THAT(user_.messages(), IsEmpty());
}

// With a word list but no dictionary there is nothing to choose between, so a plain message takes
// the place of the question. The reading is listed as written, あ'め, and becomes ア'メ only when
// saving compiles it; ym_user.csv is then rewritten in that form.
TEST_F(EditorTest, WordListWithoutDictionaryIsOpenedAndSaved) {
  folder_.Write("ym_user.csv", "雨,あ'め,0\n");
  Run([](ui::Dialog* editor) {
    EXPECT_THAT(Rows(editor, kListWords), ElementsAre(Row{"雨", "あ'め", "名詞"}));
    Click(editor, ui::kIdOk);
  });
  EXPECT_THAT(user_.messages(),
              ElementsAre("ym_user.csv の単語を読み込みました。保存するとユーザ辞書"
                          "(ym_user.dic)を作成します"));
  EXPECT_EQ(folder_.UserDictionaryWords(), "雨,ア'メ,0\n");
  EXPECT_EQ(folder_.Read("ym_user.csv"), "雨,ア'メ,0\n");
}

TEST_F(EditorTest, SortDirectionAlternatesOverAllColumns) {
  folder_.CompileUserDictionary("あい,アイ,0\nあ,イ,1\nい,ア,2\n");
  Run([](ui::Dialog* editor) {
    const auto* dictionary = dynamic_cast<CDlgUsrDic*>(editor);
    // No column is sorted until a header is clicked; -1 marks this.
    EXPECT_EQ(dictionary->sortColumn(), -1);
    const struct {
      int column;
      std::vector<Row> rows;
    } clicks[] = {
        // 読み ascending: a text that begins another comes first.
        {1, {Row{"い", "ア", "人名"}, Row{"あい", "アイ", "名詞"}, Row{"あ", "イ", "名詞(サ変)"}}},
        {1, {Row{"あ", "イ", "名詞(サ変)"}, Row{"あい", "アイ", "名詞"}, Row{"い", "ア", "人名"}}},
        {0, {Row{"あ", "イ", "名詞(サ変)"}, Row{"あい", "アイ", "名詞"}, Row{"い", "ア", "人名"}}},
        {2, {Row{"名詞(サ変)"}, Row{"名詞"}, Row{"人名"}}},
    };
    // Mirrors the editor's direction, which is flipped by every click, even one on a different
    // column. The four clicks give -1, 1, -1, 1, where -1 is ascending. The third therefore sorts
    // the surfaces ascending, and the last sorts the parts of speech descending: 名詞(サ変), 名詞, 人名.
    int direction = 1;
    for (const auto& click : clicks) {
      ClickHeader(editor, kListWords, click.column);
      direction = -direction;
      EXPECT_EQ(dictionary->sortColumn(), click.column);
      EXPECT_EQ(dictionary->sortDirection(), direction);
      std::vector<Row> rows = Rows(editor, kListWords);
      // An expectation with one cell per row is compared with the part-of-speech column only, so
      // the listed rows are first cut down to their third cell.
      if (click.rows.front().size() == 1)
        for (Row& row : rows) row = Row{row[2]};
      EXPECT_EQ(rows, click.rows) << "column " << click.column;
    }
    // Sorting changes only the view, so Cancel below meets no question.
    EXPECT_FALSE(dictionary->modified());
    Click(editor, ui::kIdCancel);
  });
}

TEST_F(EditorTest, AddInsertsAtTheFirstSelectedRowOrAtTheTop) {
  folder_.CompileUserDictionary(kThreeWords);
  // Two actions for the same template run in the order they were queued: this one serves the first
  // Add, the next one the second. Neither touches the part of speech, so both words get the
  // preselected 固有名詞.
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    EXPECT_EQ(Utf8(entry->WindowText()), "Add");
    EXPECT_EQ(entry->Combo(kComboPartOfSpeech).CurrentSelection(), 5);  // 固有名詞
    Type(entry, kEditSurface, "新語");
    Type(entry, kEditReading, "シンゴ");
    Click(entry, ui::kIdOk);
  });
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    Type(entry, kEditSurface, "先頭");
    Type(entry, kEditReading, "セ'ントー");
    Click(entry, ui::kIdOk);
  });
  Run([this](ui::Dialog* editor) {
    OpenSorted(editor);
    // Row 2 is 箸, so 新語 takes index 2 and pushes 箸 to 3. With the selection then cleared, 先頭 goes
    // in at index 0 and every other row moves down by one.
    SelectRows(editor, kListWords, {2});
    Click(editor, kCommandAdd);
    SelectRows(editor, kListWords, {});
    Click(editor, kCommandAdd);
    EXPECT_THAT(Rows(editor, kListWords),
                ElementsAre(Row{"先頭", "セ'ントー", "固有名詞"}, Row{"橋", "ハシ", "名詞"},
                            Row{"端", "ハシ'", "固有名詞"}, Row{"新語", "シンゴ", "固有名詞"},
                            Row{"箸", "ハ'シ", "名詞(サ変)"}));
    EXPECT_TRUE(dynamic_cast<CDlgUsrDic*>(editor)->modified());
    // Queued only now, after both Adds, so that the answer is there for the discard question
    // alone.
    user_.AnswerMessages({ui::kIdOk});
    Click(editor, ui::kIdCancel);
  });
  EXPECT_THAT(user_.messages(), ElementsAre(kDiscard));
}

// A double click opens the same dialog as the Edit command, filled with the values of the row that
// was hit. Only the reading is changed; the saved word keeps part of speech 5 from the dictionary.
TEST_F(EditorTest, DoubleClickEditsTheRow) {
  folder_.CompileUserDictionary(kThreeWords);
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    EXPECT_EQ(Utf8(entry->WindowText()), "Edit");
    EXPECT_EQ(testing::TextOf(entry, kEditSurface), "端");
    // SetText replaces the reading already in the field, ハシ'.
    entry->Edit(kEditReading).SetText(u"ハ'シ");
    Click(entry, ui::kIdOk);
  });
  Run([this](ui::Dialog* editor) {
    OpenSorted(editor);
    testing::DoubleClickRow(editor, kListWords, 1);
    EXPECT_EQ(Rows(editor, kListWords)[1], (Row{"端", "ハ'シ", "固有名詞"}));
    Click(editor, ui::kIdOk);
  });
  EXPECT_EQ(folder_.UserDictionaryWords(), "橋,ハシ,0\n端,ハ'シ,5\n箸,ハ'シ,1\n");
}

TEST_F(EditorTest, EditAndDeleteActOnTheFirstSelectedRow) {
  folder_.CompileUserDictionary(kThreeWords);
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    EXPECT_EQ(Utf8(entry->WindowText()), "Edit");
    EXPECT_EQ(testing::TextOf(entry, kEditSurface), "端");
    EXPECT_EQ(testing::TextOf(entry, kEditReading), "ハシ'");
    EXPECT_EQ(entry->Combo(kComboPartOfSpeech).CurrentSelection(), 5);
    // Number 2 is 人名, which the row shows once the dialog is closed with OK.
    entry->Combo(kComboPartOfSpeech).SetCurrentSelection(2);
    Click(entry, ui::kIdOk);
  });
  Run([this](ui::Dialog* editor) {
    OpenSorted(editor);
    // Without a selection neither does anything.
    Click(editor, kCommandEdit);
    // Had the Edit click before this opened a dialog, it would have used up the only queued
    // action, and the real edit further down would fail as unexpected.
    Click(editor, kCommandDelete);
    EXPECT_FALSE(dynamic_cast<CDlgUsrDic*>(editor)->modified());
    // Of the selected rows 1 and 2 only row 1, 端, is edited. Delete follows without a new
    // selection and removes 端 again, so the edit has to leave row 1 as the first selected one; 箸
    // survives although it was selected too.
    SelectRows(editor, kListWords, {1, 2});
    Click(editor, kCommandEdit);
    EXPECT_EQ(Rows(editor, kListWords)[1], (Row{"端", "ハシ'", "人名"}));
    Click(editor, kCommandDelete);
    EXPECT_THAT(Rows(editor, kListWords),
                ElementsAre(Row{"橋", "ハシ", "名詞"}, Row{"箸", "ハ'シ", "名詞(サ変)"}));
    Click(editor, ui::kIdOk);
  });
  EXPECT_EQ(folder_.Read("ym_user.csv"), "橋,ハシ,0\n箸,ハ'シ,1\n");
  EXPECT_EQ(folder_.UserDictionaryWords(), "橋,ハシ,0\n箸,ハ'シ,1\n");
}

// Drives the three commands without their buttons. Ctrl+A and Ctrl+E open the Add and Edit
// dialogs, both dismissed, so the rows stay unmodified. Three deletions follow, by Ctrl+X, by the
// context menu and by the Delete key, taking the list from three rows to none: 橋, then 端, then 箸.
TEST_F(EditorTest, ShortcutsAndTheContextMenu) {
  folder_.CompileUserDictionary(kThreeWords);
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    EXPECT_EQ(Utf8(entry->WindowText()), "Add");
    Click(entry, ui::kIdCancel);
  });
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    EXPECT_EQ(Utf8(entry->WindowText()), "Edit");
    PressKey(entry, kEditSurface, Key::kEscape);
  });
  // Waits in the queue until the right click opens the menu; the shortcuts before it do not use
  // it.
  user_.ChooseMenuItem(kCommandDelete);
  Run([this](ui::Dialog* editor) {
    OpenSorted(editor);
    SelectRows(editor, kListWords, {0});
    PressControlKey(editor, kListWords, 'A');
    PressControlKey(editor, kListWords, 'E');
    PressControlKey(editor, kListWords, 'D');  // no shortcut
    EXPECT_EQ(editor->List(kListWords).RowCount(), 3);
    EXPECT_FALSE(dynamic_cast<CDlgUsrDic*>(editor)->modified());
    PressControlKey(editor, kListWords, 'X');
    EXPECT_EQ(Rows(editor, kListWords).front().front(), "端");
    // Row 0 is selected anew before each of the later deletions, so the test does not depend on
    // what a deletion leaves selected.
    SelectRows(editor, kListWords, {0});
    testing::RightClick(editor, kListWords);
    EXPECT_EQ(Rows(editor, kListWords).front().front(), "箸");
    SelectRows(editor, kListWords, {0});
    PressKey(editor, kListWords, Key::kDelete);
    EXPECT_EQ(editor->List(kListWords).RowCount(), 0);
    user_.AnswerMessages({ui::kIdOk});
    Click(editor, ui::kIdCancel);
  });
  ASSERT_EQ(user_.popupMenus().size(), 1u);
  const std::vector<ui::MenuItem>& items = user_.popupMenus().front().items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(Utf8(items[0].text), "追加(&A)\tCtrl+A");
  EXPECT_EQ(Utf8(items[1].text), "編集(&E)\tCtrl+E");
  EXPECT_EQ(Utf8(items[2].text), "削除(&D)\tCtrl+X");  // the shortcut it names
  EXPECT_EQ(items[2].command, kCommandDelete);
}

TEST_F(EditorTest, SaveWithoutChangeWritesNothing) {
  folder_.CompileUserDictionary(kThreeWords);
  // Kept for comparison with the file after OK, since an unneeded rewrite could otherwise go
  // unnoticed.
  const std::string dictionary = folder_.Read("ym_user.dic");
  EXPECT_EQ(Run([this](ui::Dialog* editor) {
              // Removed while the editor is open, so that a save would show by bringing the file
              // back. OK still ends the dialog with kIdOk, although there is nothing to save.
              folder_.Remove("ym_user.csv");  // written by the export at opening
              ClickHeader(editor, kListWords, 1);  // sorting changes nothing
              Click(editor, ui::kIdOk);
            }),
            ui::kIdOk);
  EXPECT_FALSE(folder_.Exists("ym_user.csv"));
  EXPECT_EQ(folder_.Read("ym_user.dic"), dictionary);
}

TEST_F(EditorTest, SaveCompilesTheRowsAndExportsThemToTheWordList) {
  folder_.CompileUserDictionary(kThreeWords);
  const std::string imported = folder_.File("import.csv");
  folder_.Write("import.csv", "国,クニ,-1\n川,カワ,27\n");
  // Answers the question whether all rows may be replaced, which comes before the file dialog.
  user_.AnswerMessages({ui::kIdYes});
  user_.ChooseFile(Utf16(imported));
  EXPECT_EQ(Run([](ui::Dialog* editor) {
              Click(editor, kButtonImport);
              // A number outside 0..27 is shown as it is.
              EXPECT_THAT(Rows(editor, kListWords),
                          ElementsAre(Row{"国", "クニ", "-1"}, Row{"川", "カワ", "間投詞"}));
              Click(editor, ui::kIdOk);
            }),
            ui::kIdOk);
  // The row whose part of speech is no name is saved with number 0; the word
  // list beside the dictionary is its export.
  EXPECT_EQ(folder_.UserDictionaryWords(), "国,クニ,0\n川,カワ,27\n");
  // The rows stood as 国, 川, but the file lists 川 first and has 0 where the row showed -1. It is
  // thus written from the compiled dictionary and not from the rows.
  EXPECT_EQ(folder_.Read("ym_user.csv"), "川,カワ,27\n国,クニ,0\n");
}

TEST_F(EditorTest, FailedSaveShowsWhyAndKeepsTheEditorOpen) {
  folder_.CompileUserDictionary(kThreeWords);
  // Taken before the editor opens, so the check during the failed save also covers the export at
  // opening, which must give the same text.
  const std::string words = folder_.Read("ym_user.csv");
  folder_.Write("import.csv", "橋,ハシ,0\n");
  // Only the replace question needs an answer. The message about the failed save has just an OK
  // button and is answered by default.
  user_.AnswerMessages({ui::kIdYes});
  user_.ChooseFile(folder_.File16("import.csv"));
  EXPECT_EQ(Run([this, &words](ui::Dialog* editor) {
              Click(editor, kButtonImport);
              // The dictionary cannot be replaced: a folder stands in its place.
              folder_.Remove("ym_user.dic");
              // A folder under the dictionary's own name makes the save fail while the rest of the
              // test folder stays writable.
              std::filesystem::create_directory(folder_.File("ym_user.dic"));
              Click(editor, ui::kIdOk);
              // The rows are still there, and the word list as it was.
              EXPECT_TRUE(editor->running());
              EXPECT_EQ(editor->List(kListWords).RowCount(), 1);
              EXPECT_EQ(folder_.Read("ym_user.csv"), words);
              folder_.Remove("ym_user.dic");
              // The second attempt succeeds with no further edit, so the failed one must have left
              // both the rows and the modified state in place.
              Click(editor, ui::kIdOk);
            }),
            ui::kIdOk);
  ASSERT_EQ(user_.messages().size(), 2u);
  // Only the name of the file is required in the message; the rest of its wording is left open.
  EXPECT_NE(user_.messages()[1].find("ym_user.dic"), std::string::npos) << user_.messages()[1];
  EXPECT_EQ(folder_.UserDictionaryWords(), "橋,ハシ,0\n");
  EXPECT_EQ(folder_.Read("ym_user.csv"), "橋,ハシ,0\n");
}

TEST_F(EditorTest, UnwritableWordListFailsExportAndIsNamedAfterSave) {
  // A folder where the word list should be: it cannot be read or written.
  std::filesystem::create_directory(folder_.File("ym_user.csv"));
  // A file inside keeps the folder from being empty, so a plain remove cannot clear it away. That
  // it still exists at the end shows the editor did not delete the folder to make room.
  folder_.Write("ym_user.csv/keep", "");
  user_.OnDialog(kDialogWordEntry, [](ui::Dialog* entry) {
    Type(entry, kEditSurface, "橋");
    Type(entry, kEditReading, "ハシ");
    Click(entry, ui::kIdOk);
  });
  // The export target lies in a folder that does not exist, which gives the write error without
  // touching the rows.
  user_.ChooseFile(folder_.File16("missing/words.csv"));
  // One OK for each expected message: two at opening, one from the failed export, one after the
  // save.
  user_.AnswerMessages({ui::kIdOk, ui::kIdOk, ui::kIdOk, ui::kIdOk});
  EXPECT_EQ(Run([](ui::Dialog* editor) {
              Click(editor, kCommandAdd);
              Click(editor, kButtonExport);
              // The dictionary is saved before the word list is written. A failure of the second
              // step is reported, but the editor still closes with kIdOk, as the words themselves
              // are stored.
              Click(editor, ui::kIdOk);
            }),
            ui::kIdOk);
  EXPECT_THAT(user_.messages(),
              ElementsAre("CSVファイルの読み込みエラー", kNewDictionary,
                          "CSVファイルの書き込みエラー",
                          "ユーザ辞書(ym_user.dic)は保存しましたが、ym_user.csv に書き込めませんでした: "
                          "ym_user.csv がOpen(w)できない"));
  EXPECT_EQ(folder_.UserDictionaryWords(), "橋,ハシ,5\n");
  EXPECT_TRUE(folder_.Exists("ym_user.csv/keep"));
}

// Import shows the lines it refused and takes the others; the word list
// beside the dictionary is written only once the dictionary is saved.
TEST_F(EditorTest, ImportShowsWhatItRefused) {
  folder_.CompileUserDictionary(kThreeWords);
  const std::string words = folder_.Read("ym_user.csv");
  folder_.Write("import.csv", "# 川の名前\n川,kawa,0\n橋,ハシ,0\n川,カワ\n国,クニ,名詞\n");
  user_.AnswerMessages({ui::kIdYes});
  user_.ChooseFile(folder_.File16("import.csv"));
  Run([this, &words](ui::Dialog* editor) {
    Click(editor, kButtonImport);
    EXPECT_THAT(Rows(editor, kListWords), ElementsAre(Row{"橋", "ハシ", "名詞"}));
    // The import has changed the rows alone; ym_user.csv still holds the three old words until OK
    // saves.
    EXPECT_EQ(folder_.Read("ym_user.csv"), words);
    Click(editor, ui::kIdOk);
  });
  EXPECT_THAT(user_.messages(),
              ElementsAre("ユーザ辞書内容をすべて置き換えますが、よろしいですか？",
                          "import.csv の次の行は取り込めませんでした:\n"
                          "2行目: 読みに定義外の文字が指定されている\n"
                          "4行目: 読みの後に ',' が無い\n"
                          "5行目: 品詞コードの不正"));
  EXPECT_EQ(folder_.UserDictionaryWords(), "橋,ハシ,0\n");
}

TEST_F(EditorTest, ImportReplacesTheRowsAndCancelThenAsks) {
  folder_.CompileUserDictionary(kThreeWords);
  const std::string dictionary = folder_.Read("ym_user.dic");
  folder_.Write("import.csv", "川,カワ,27\n");
  folder_.Write("bad.csv", "no commas\n");
  // No; Yes, then the read error; Yes; Cancel, then OK to the question.
  user_.AnswerMessages({ui::kIdNo, ui::kIdYes, ui::kIdOk, ui::kIdYes, ui::kIdCancel, ui::kIdOk});
  // Two files are enough for three clicks on Import, because the answer No ends the first one
  // before a file dialog opens.
  user_.ChooseFile(folder_.File16("bad.csv"));
  user_.ChooseFile(folder_.File16("import.csv"));
  EXPECT_EQ(Run([](ui::Dialog* editor) {
              Click(editor, kButtonImport);  // No
              Click(editor, kButtonImport);  // an unreadable list
              // A list from which no line could be taken leaves the old rows and the unmodified
              // state alone, unlike one that is refused only in part.
              EXPECT_EQ(editor->List(kListWords).RowCount(), 3);
              EXPECT_FALSE(dynamic_cast<CDlgUsrDic*>(editor)->modified());
              Click(editor, kButtonImport);
              Click(editor, ui::kIdCancel);  // Cancel keeps the editor
              EXPECT_TRUE(editor->running());
              EXPECT_THAT(Rows(editor, kListWords), ElementsAre(Row{"川", "カワ", "間投詞"}));
              // Escape takes the same path as the Cancel button, so the discard question appears a
              // second time.
              PressKey(editor, kListWords, Key::kEscape);  // OK discards
            }),
            ui::kIdCancel);
  const std::string question = "ユーザ辞書内容をすべて置き換えますが、よろしいですか？";
  EXPECT_THAT(user_.messages(),
              ElementsAre(question, question,
                          "bad.csv の次の行は取り込めませんでした:\n1行目: 表記の後に ',' が無い",
                          question, kDiscard, kDiscard));
  // The import was discarded, so the dictionary is byte for byte what it was before the editor
  // opened.
  EXPECT_EQ(folder_.Read("ym_user.dic"), dictionary);
  const ui::FileDialogOptions& options = user_.fileDialogs().front();
  EXPECT_TRUE(options.open);
  EXPECT_EQ(Utf8(options.defaultExtension), "*.csv");
  EXPECT_EQ(Utf8(options.fileName), "");
  EXPECT_EQ(options.flags, ui::kFileMustExist | ui::kHideReadOnly);
  EXPECT_EQ(Utf8(options.filter), "CSV辞書ファイル（*.csv)|*.csv|全て(*.*)|*.*||");
}

// Export writes the rows in the order they are displayed, which is why they are sorted first to
// fix the expected text. It is no save: the modified state stays false, and Cancel closes without
// a question.
TEST_F(EditorTest, ExportWritesTheRowsWithoutTouchingTheDictionary) {
  folder_.CompileUserDictionary(kThreeWords);
  user_.ChooseFile(folder_.File16("out.csv"));
  Run([this](ui::Dialog* editor) {
    OpenSorted(editor);
    Click(editor, kButtonExport);
    EXPECT_FALSE(dynamic_cast<CDlgUsrDic*>(editor)->modified());
    Click(editor, ui::kIdCancel);
  });
  EXPECT_THAT(user_.messages(), ElementsAre("書き込み完了"));
  EXPECT_EQ(folder_.Read("out.csv"), "橋,ハシ,0\n端,ハシ',5\n箸,ハ'シ,1\n");
  const ui::FileDialogOptions& options = user_.fileDialogs().front();
  // Export uses a save dialog that proposes the name ym_user and asks before overwriting, where
  // Import uses an open dialog that accepts only an existing file.
  EXPECT_FALSE(options.open);
  EXPECT_EQ(Utf8(options.defaultExtension), "csv");
  EXPECT_EQ(Utf8(options.fileName), "ym_user");
  EXPECT_EQ(options.flags, ui::kOverwritePrompt);
  EXPECT_EQ(Utf8(options.filter), "CSV辞書ファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*||");
}

}  // namespace
}  // namespace demo
}  // namespace yomiran
