/*
 * Describes the program's dialogs, context menu, shortcuts and strings as data built in code, and
 * hands them out by id. Dialog and menu templates are built on the first lookup and returned by
 * reference; shortcuts and strings are made anew for each call. Command ids tie the pieces
 * together: a button, a menu item and a shortcut with the same id end in the same OnCommand
 * branch.
 */
#include "demo/resources.h"

#include "demo/resource_ids.h"

namespace yomiran {
namespace demo {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;
using ui::kNoControlId;

// Takes kNoControlId, so code cannot address the label later; its text is fixed here.
ControlTemplate Label(std::u16string text, int x, int y, int width, int height) {
  return ControlTemplate{kNoControlId, ControlKind::kLabel, std::move(text), x, y, width, height, 0};
}

// Positions and sizes are dialog units: a width of 50 is 12.5 average characters, a height of 14
// is 1.75 font heights.
ControlTemplate Control(int id, ControlKind kind, std::u16string text, int x, int y,
                        int width, int height, uint32_t style = 0) {
  return ControlTemplate{id, kind, std::move(text), x, y, width, height, style};
}

// The icon's text is the number of its resource, so "128" has to stay equal to kIconProgram.
DialogTemplate AboutDialog() {
  return DialogTemplate{
      kDialogAbout, u"バージョン情報 YomiranDemo", u"MS UI Gothic", 9, 170, 62,
      {
          Control(kNoControlId, ControlKind::kIcon, u"128", 14, 14, 21, 20),
          Label(u"YomiranDemo バージョン " YOMIRAN_DEMO_VERSION, 42, 14, 114, 8),
          Label(u"日本語テキストを音声記号列に変換します。", 42, 26, 114, 8),
          Control(ui::kIdOk, ControlKind::kDefaultButton, u"OK", 113, 41, 50, 14),
      }};
}

// kWantReturn keeps Enter as a line break in the input box; elsewhere, when no button has the
// focus, Enter presses the hidden OK button. List order is tab order.
DialogTemplate MainDialog() {
  return DialogTemplate{
      kDialogMain, u"YomiranDemo", u"MS UI Gothic", 9, 250, 202,
      {
          Label(u"辞書ファイル：", 7, 8, 38, 8),
          Control(kEditDictionaryPath, ControlKind::kEdit, u"", 7, 17, 215, 14,
                  ui::kScrollsHorizontally),
          Control(kButtonBrowse, ControlKind::kButton, u"...", 225, 17, 18, 14),
          Label(u"入力テキスト：", 7, 39, 39, 8),
          Control(kEditInput, ControlKind::kEdit, u"", 7, 49, 236, 57,
                  ui::kMultiLine | ui::kScrollsVertically | ui::kWantReturn),
          Control(kButtonConvert, ControlKind::kButton, u"Convert", 7, 111, 118, 14),
          Control(kButtonUserDictionary, ControlKind::kButton, u"ユーザ辞書", 135, 111, 50, 14),
          Label(u"音声記号列：", 7, 131, 39, 8),
          Control(kEditOutput, ControlKind::kEdit, u"", 7, 141, 234, 54,
                  ui::kMultiLine | ui::kScrollsVertically | ui::kReadOnly),
          Control(ui::kIdOk, ControlKind::kDefaultButton, u"OK", 163, 34, 8, 14, ui::kHidden),
          Control(ui::kIdCancel, ControlKind::kButton, u"キャンセル", 175, 34, 6, 14, ui::kHidden),
      }};
}

// Add, Edit and Del carry the command ids of the context menu and the shortcuts. Save is kIdOk, so
// it arrives in OnOK. Without kSingleSelection the list lets several rows be selected. The bottom
// label spells out the keys from AcceleratorResource and must change with them.
DialogTemplate UserDictionaryDialog() {
  return DialogTemplate{
      kDialogUserDictionary, u"ユーザ辞書編集", u"MS Shell Dlg", 8, 361, 170,
      {
          Control(kListWords, ControlKind::kListView, u"", 7, 7, 292, 144,
                  ui::kShowSelectionAlways),
          Control(kCommandAdd, ControlKind::kButton, u"Add...", 304, 7, 50, 14),
          Control(kCommandEdit, ControlKind::kButton, u"Edit...", 304, 26, 50, 14),
          Control(kCommandDelete, ControlKind::kButton, u"Del", 304, 46, 50, 14),
          Control(kButtonImport, ControlKind::kButton, u"Import...", 304, 74, 50, 14),
          Control(kButtonExport, ControlKind::kButton, u"Export...", 304, 94, 50, 14),
          Control(ui::kIdOk, ControlKind::kDefaultButton, u"Save", 304, 118, 50, 14),
          Control(ui::kIdCancel, ControlKind::kButton, u"Cancel", 304, 137, 50, 14),
          Label(u"ショートカット Add: Ctrl+A  Edit: Ctrl+E (ダブルクリック)  Del: Ctrl+X, Delete", 7, 155, 347, 8),
      }};
}

// The caption is a placeholder that CDlgUsrDicEdit replaces in OnInitDialog, where it also fills
// the list. The list's height of 129 includes its open part. Ids 1002 to 1004 also occur in the
// main window, which works because controls are looked up per dialog.
DialogTemplate WordEntryDialog() {
  return DialogTemplate{
      kDialogWordEntry, u"Dialog", u"MS Shell Dlg", 8, 247, 71,
      {
          Label(u"表記：", 7, 9, 21, 8),
          Control(kEditSurface, ControlKind::kEdit, u"", 38, 7, 132, 14, ui::kScrollsHorizontally),
          Label(u"読み：", 8, 26, 20, 8),
          Control(kEditReading, ControlKind::kEdit, u"", 38, 23, 132, 14, ui::kScrollsHorizontally),
          Label(u"＊音声記号列仕様の読みとアクセントのみ指定可", 9, 38, 169, 11),
          Label(u"品詞：", 7, 53, 21, 8),
          Control(kComboPartOfSpeech, ControlKind::kDropDownList, u"", 37, 51, 133, 129),
          Control(ui::kIdCancel, ControlKind::kButton, u"キャンセル", 190, 7, 50, 14),
          Control(ui::kIdOk, ControlKind::kDefaultButton, u"OK", 190, 50, 50, 14),
      }};
}

// The key names after the tab are only text; the keys themselves are bound in AcceleratorResource.
ui::MenuTemplate WordListMenu() {
  return ui::MenuTemplate{kMenuWordList,
                          {ui::PopupMenu{u"編集",
                                         {
                                             {kCommandAdd, u"追加(&A)\tCtrl+A"},
                                             {kCommandEdit, u"編集(&E)\tCtrl+E"},
                                             {kCommandDelete, u"削除(&D)\tCtrl+X"},
                                         }}}};
}

}  // namespace

const ui::DialogTemplate& DialogResource(int id) {
  // Static because ui::Dialog keeps a reference to its template, which must outlive it. The first
  // call builds all of them, whatever the id.
  static const DialogTemplate about = AboutDialog();
  static const DialogTemplate main = MainDialog();
  static const DialogTemplate userDictionary = UserDictionaryDialog();
  static const DialogTemplate wordEntry = WordEntryDialog();
  static const DialogTemplate none;
  switch (id) {
    case kDialogAbout:
      return about;
    case kDialogMain:
      return main;
    case kDialogUserDictionary:
      return userDictionary;
    case kDialogWordEntry:
      return wordEntry;
  }
  return none;
}

const ui::MenuTemplate& MenuResource(int id) {
  static const ui::MenuTemplate wordList = WordListMenu();
  static const ui::MenuTemplate none;
  return id == kMenuWordList ? wordList : none;
}

ui::AcceleratorTable AcceleratorResource(int id) {
  if (id != kAcceleratorsUserDictionary) return ui::AcceleratorTable();
  // Fields are key, control, shift, alt. KeyStroke equality compares all four, so Ctrl+Shift+A
  // does not equal control('A'). Letters must be upper case.
  auto control = [](char letter) { return ui::KeyStroke{letter, true, false, false}; };
  return ui::AcceleratorTable({
      {control('A'), kCommandAdd},
      {control('E'), kCommandEdit},
      {control('X'), kCommandDelete},
      {ui::KeyStroke{ui::kDeleteKey, false, false, false}, kCommandDelete},
  });
}

std::u16string StringResource(int id) {
  return id == kStringAboutMenuItem ? u"バージョン情報 YomiranDemo(&A)..." : std::u16string();
}

}  // namespace demo
}  // namespace yomiran
