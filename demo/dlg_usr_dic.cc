#include "demo/dlg_usr_dic.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "Goiroku.h"
#include "demo/dlg_usr_dic_edit.h"
#include "demo/goiroku_error.h"
#include "demo/resource_ids.h"
#include "demo/resources.h"
#include "demo/ui/file_dialog.h"
#include "demo/ui/message_box.h"
#include "demo/ui/narrow_path.h"
#include "demo/ui/path_parts.h"
#include "demo/ui/popup_menu.h"
#include "wordlist/part_of_speech.h"
#include "wordlist/word_list_reader.h"
#include "wordlist/word_list_writer.h"

namespace yomiran {
namespace demo {
namespace {

enum Column { kSurfaceColumn, kReadingColumn, kPartOfSpeechColumn };

constexpr std::u16string_view kAddedPartOfSpeech = u"固有名詞";

// The text of column 2 for a part-of-speech number. A number outside 0..27,
// possible in a word list written elsewhere, is shown as the number; it
// matches no name, so it is saved as 0.
std::u16string PartOfSpeechText(int32_t number) {
  if (number >= 0 && number < kPartOfSpeechCount)
    return std::u16string(PartOfSpeechOf(number).name);
  std::u16string text;
  for (char c : std::to_string(number)) text.push_back(static_cast<char16_t>(c));
  return text;
}

// The number of a name of column 2; 0 for a text that is no name.
int32_t PartOfSpeechNumber(std::u16string_view text) {
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    if (PartOfSpeechOf(number).name == text) return number;
  return 0;
}

std::vector<std::u16string_view> PartOfSpeechNames() {
  std::vector<std::u16string_view> names;
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    names.push_back(PartOfSpeechOf(number).name);
  return names;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(path), error);
}

void ShowMessage(const ui::Dialog* owner, std::u16string_view text) {
  ui::ShowMessage(owner, text, ui::MessageButtons::kOk);
}

}  // namespace

CDlgUsrDic::CDlgUsrDic(std::u16string systemDictionaryPath, ui::Dialog* parent)
    : ui::Dialog(DialogResource(kDialogUserDictionary), parent),
      systemDictionaryPath_(std::move(systemDictionaryPath)) {}

void CDlgUsrDic::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  accelerators_ = AcceleratorResource(kAcceleratorsUserDictionary);

  const ui::PathParts parts = ui::SplitPath(systemDictionaryPath_);
  const std::string folder = ui::NarrowPath(parts.drive + parts.directory);
  userDictionaryPath_ = folder + "ym_user.dic";
  wordListPath_ = folder + "ym_user.csv";

  if (!FileExists(userDictionaryPath_)) {
    ShowMessage(this, u"ユーザ辞書(ym_user.dic)を新規作成します");
    FillList({});
    return;
  }
  if (Goiroku_Export(userDictionaryPath_.c_str(), wordListPath_.c_str()) != 0)
    ShowMessage(this, GoirokuLastError());
  // Also after a failed export: an older word list may be there.
  WordList list;
  if (ReadWordList(wordListPath_.c_str(), &list) != 0 || !list.problems.empty())
    ShowMessage(this, u"CSVファイルの読み込みエラー");
  else
    FillList(list.entries);
}

void CDlgUsrDic::OnCommand(int command) {
  switch (command) {
    case kCommandAdd:
      Add();
      break;
    case kCommandEdit:
      EditRow();
      break;
    case kCommandDelete:
      DeleteRow();
      break;
    case kButtonImport:
      Import();
      break;
    case kButtonExport:
      Export();
      break;
    default:
      ui::Dialog::OnCommand(command);
  }
}

void CDlgUsrDic::FillList(const std::vector<WordEntry>& entries) {
  ui::ListControl list = List(kListWords);
  list.SetFullRowSelect(true);
  list.DeleteAllColumns();
  list.AppendColumn(u"表記", ui::ColumnAlignment::kLeft, 140);
  list.AppendColumn(u"読み", ui::ColumnAlignment::kLeft, 140);
  list.AppendColumn(u"品詞", ui::ColumnAlignment::kLeft, 120);
  list.DeleteAllRows();
  for (const WordEntry& entry : entries) {
    const int row = list.InsertRow(list.RowCount(), entry.surface);
    list.SetText(row, kReadingColumn, entry.reading);
    list.SetText(row, kPartOfSpeechColumn, PartOfSpeechText(entry.pos));
  }
}

std::vector<WordEntry> CDlgUsrDic::CollectRows() const {
  const ui::ListControl list = List(kListWords);
  std::vector<WordEntry> entries;
  for (int row = 0; row < list.RowCount(); ++row) {
    WordEntry entry;
    entry.surface = list.Text(row, kSurfaceColumn);
    entry.reading = list.Text(row, kReadingColumn);
    entry.pos = PartOfSpeechNumber(list.Text(row, kPartOfSpeechColumn));
    entries.push_back(std::move(entry));
  }
  return entries;
}

void CDlgUsrDic::Sort(int column) {
  sortColumn_ = column;
  ui::ListControl list = List(kListWords);
  const bool ascending = sortDirection_ == 1;
  // Code unit by code unit; a text that begins another comes first.
  list.SortRows([&list, column, ascending](int a, int b) {
    const std::u16string textA = list.Text(a, column);
    const std::u16string textB = list.Text(b, column);
    return ascending ? textA < textB : textB < textA;
  });
  sortDirection_ = -sortDirection_;
}

void CDlgUsrDic::OnColumnClick(int listId, int column) {
  if (listId == kListWords) Sort(column);
}

void CDlgUsrDic::Add() {
  ui::ListControl list = List(kListWords);
  const int selected = list.FirstSelectedRow();
  const int row = selected < 0 ? 0 : selected;

  CDlgUsrDicEdit entry(this);
  entry.caption = u"Add";
  entry.posName = kAddedPartOfSpeech;
  entry.posNames = PartOfSpeechNames();
  if (entry.DoModal() != ui::kIdOk) return;
  list.InsertRow(row, entry.surface);
  list.SetText(row, kReadingColumn, entry.reading);
  list.SetText(row, kPartOfSpeechColumn, entry.posName);
  modified_ = true;
}

void CDlgUsrDic::EditRow() {
  ui::ListControl list = List(kListWords);
  const int row = list.FirstSelectedRow();
  if (row < 0) return;

  CDlgUsrDicEdit entry(this);
  entry.caption = u"Edit";
  entry.surface = list.Text(row, kSurfaceColumn);
  entry.reading = list.Text(row, kReadingColumn);
  entry.posName = list.Text(row, kPartOfSpeechColumn);
  entry.posNames = PartOfSpeechNames();
  if (entry.DoModal() != ui::kIdOk) return;
  list.SetText(row, kSurfaceColumn, entry.surface);
  list.SetText(row, kReadingColumn, entry.reading);
  list.SetText(row, kPartOfSpeechColumn, entry.posName);
  modified_ = true;
}

void CDlgUsrDic::DeleteRow() {
  ui::ListControl list = List(kListWords);
  const int row = list.FirstSelectedRow();
  if (row < 0) return;
  list.DeleteRow(row);
  modified_ = true;
}

void CDlgUsrDic::OnContextMenu(int controlId, ui::ScreenPoint at) {
  if (controlId != kListWords) return;
  const ui::MenuTemplate& menu = MenuResource(kMenuWordList);
  if (menu.popups.empty()) return;
  if (const std::optional<int> command = ui::TrackPopupMenu(menu.popups.front(), this, at))
    OnCommand(*command);
}

bool CDlgUsrDic::PreTranslateKey(const ui::KeyStroke& key) {
  const std::optional<int> command = accelerators_.Translate(key);
  if (!command) return false;
  OnCommand(*command);
  return true;
}

void CDlgUsrDic::Import() {
  if (ui::ShowMessage(this, u"ユーザ辞書内容をすべて置き換えますが、よろしいですか？",
                      ui::MessageButtons::kYesNo) != ui::kIdYes)
    return;
  ui::FileDialogOptions options;
  options.open = true;
  options.defaultExtension = u"*.csv";
  options.flags = ui::kFileMustExist | ui::kHideReadOnly;
  options.filter = u"CSV辞書ファイル（*.csv)|*.csv|全て(*.*)|*.*||";
  const std::optional<std::u16string> path = ui::ChooseFile(this, options);
  if (!path) return;

  WordList list;
  if (ReadWordList(ui::NarrowPath(*path).c_str(), &list) != 0 || !list.problems.empty()) {
    ShowMessage(this, u"CSVファイルの読み込みエラー");
    return;
  }
  FillList(list.entries);
  modified_ = true;
}

void CDlgUsrDic::Export() {
  ui::FileDialogOptions options;
  options.open = false;
  options.defaultExtension = u"csv";
  options.fileName = u"ym_user";
  options.flags = ui::kOverwritePrompt;
  options.filter = u"CSV辞書ファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*||";
  const std::optional<std::u16string> path = ui::ChooseFile(this, options);
  if (!path) return;
  if (WriteWordList(ui::NarrowPath(*path).c_str(), CollectRows()) != 0)
    ShowMessage(this, u"CSVファイルの書き込みエラー");
  else
    ShowMessage(this, u"書き込み完了");
}

void CDlgUsrDic::OnOK() {
  if (modified_) {
    if (WriteWordList(wordListPath_.c_str(), CollectRows()) != 0) {
      ShowMessage(this, u"CSVファイルの書き込みエラー");
      return;
    }
    if (Goiroku_Import(userDictionaryPath_.c_str(), wordListPath_.c_str()) != 0) {
      ShowMessage(this, GoirokuLastError());
      return;
    }
  }
  EndDialog(ui::kIdOk);
}

void CDlgUsrDic::OnCancel() {
  if (modified_ &&
      ui::ShowMessage(this, u"編集内容を破棄してよろしいですか？", ui::MessageButtons::kOkCancel) !=
          ui::kIdOk)
    return;
  EndDialog(ui::kIdCancel);
}

}  // namespace demo
}  // namespace yomiran
