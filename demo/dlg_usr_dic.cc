/*
 * Edits the user dictionary ym_user.dic, which lies beside the system dictionary, as rows of a
 * list control. The rows are the working copy of the words: opening fills them from an export of
 * the dictionary or from ym_user.csv, the commands change them in place, and OnOK collects them,
 * compiles them and rewrites ym_user.csv. modified_ ties these steps together: OnOK saves only
 * when it is set, and OnCancel then asks before dropping the changes. Buttons, menu and shortcut
 * keys meet in OnCommand. Words pass to and from the dictionary as word lists, with ScratchList
 * holding the temporary ones.
 */
#include "demo/dlg_usr_dic.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "Goiroku.h"
#include "base/utf8.h"
#include "demo/dlg_usr_dic_edit.h"
#include "demo/goiroku_error.h"
#include "demo/resource_ids.h"
#include "demo/resources.h"
#include "demo/ui/file_dialog.h"
#include "demo/ui/message_box.h"
#include "demo/ui/narrow_path.h"
#include "demo/ui/path_parts.h"
#include "demo/ui/popup_menu.h"
#include "wordlist/checked_word_list.h"
#include "wordlist/goiroku_messages.h"
#include "wordlist/part_of_speech.h"
#include "wordlist/word_list_reader.h"
#include "wordlist/word_list_writer.h"

namespace yomiran {
namespace demo {
namespace {

// The values are column positions and follow the order in which FillList appends the columns; the
// two have to change together.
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

// The views refer to the names behind PartOfSpeechOf and copy no text.
std::vector<std::u16string_view> PartOfSpeechNames() {
  std::vector<std::u16string_view> names;
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    names.push_back(PartOfSpeechOf(number).name);
  return names;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // The overload with an error code does not throw for a path that cannot be examined; such a path
  // counts as absent.
  return std::filesystem::exists(std::filesystem::path(path), error);
}

void ShowMessage(const ui::Dialog* owner, std::u16string_view text) {
  ui::ShowMessage(owner, text, ui::MessageButtons::kOk);
}

std::u16string Number(size_t number) { return Utf16(std::to_string(number)); }

// A word list of the editor's own in the folder for temporary files,
// removed with the object.
class ScratchList {
 public:
  ScratchList() {
    std::error_code error;
    std::random_device random;
    // Only the name is made here; the file appears when a list is written to it. The two random
    // numbers make it unlikely that two editors open at once share a name.
    path_ = (std::filesystem::temp_directory_path(error) /
             ("YomiranDemo-" + std::to_string(random()) + "-" + std::to_string(random()) +
              ".csv"))
                .string();
  }
  ~ScratchList() {
    std::error_code error;
    // A list that was never written is no error for remove, and a real error is dropped, since
    // nothing may be thrown out of a destructor.
    std::filesystem::remove(path_, error);
  }
  // A copy would hold the same path, and whichever object went first would delete the other's
  // file.
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The entry check of the editor: a part-of-speech number outside 0..27
// keeps the word, shown as it is and saved as 0.
int CheckWord(const WordEntry& entry) {
  const int check =
      Goiroku_Check(Utf8(entry.surface).c_str(), Utf8(entry.reading).c_str(), entry.pos);
  // Without this exception LoadWordList would count such a word among the refused lines.
  return check == GOIROKU_ERR_POS_NUMBER ? GOIROKU_OK : check;
}

// The lines refused, at most kShownLines of them, for a message.
std::u16string RefusedText(std::u16string_view file,
                           const std::vector<WordListProblem>& refused) {
  constexpr size_t kShownLines = 10;
  std::u16string text = std::u16string(file) + u" の次の行は取り込めませんでした:";
  for (size_t i = 0; i < refused.size() && i < kShownLines; ++i)
    text += u"\n" + Number(refused[i].line) + u"行目: " + Utf16(LineMessageText(refused[i].code));
  // With 13 lines refused, 10 are listed and the last line says that there are 3 more.
  if (refused.size() > kShownLines)
    text += u"\nほか " + Number(refused.size() - kShownLines) + u" 行";
  return text;
}

// Whether two lists hold the same words, in whatever order.
bool SameWords(std::vector<WordEntry> a, std::vector<WordEntry> b) {
  // The order covers the same three fields as the comparison below; with fewer, equal lists could
  // line up differently.
  const auto before = [](const WordEntry& x, const WordEntry& y) {
    return std::tie(x.surface, x.reading, x.pos) < std::tie(y.surface, y.reading, y.pos);
  };
  // a and b are copies, so the callers' lists keep their order. Duplicates count: a word held
  // twice in one list and once in the other makes them differ.
  std::sort(a.begin(), a.end(), before);
  std::sort(b.begin(), b.end(), before);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const WordEntry& x, const WordEntry& y) {
                      return x.surface == y.surface && x.reading == y.reading && x.pos == y.pos;
                    });
}

// Copies the file at path to "<name>.edited.csv" beside it ("<name>.edited2.csv"
// and so on when that exists). Returns the new file's name, empty on failure.
std::string KeepBeside(const std::string& path) {
  const std::filesystem::path original(path);
  const std::string stem = original.stem().string();
  for (int number = 1; number < 1000; ++number) {
    const std::string name =
        stem + ".edited" + (number == 1 ? "" : std::to_string(number)) + ".csv";
    std::error_code error;
    // Without options copy_file refuses an existing target, so testing a name and taking it are
    // one step. For ym_user.csv the names run from ym_user.edited.csv through ym_user.edited2.csv
    // to ym_user.edited999.csv.
    if (std::filesystem::copy_file(original, original.parent_path() / name, error)) return name;
    // Only a name already taken is a reason to try the next number; other errors end the search at
    // once.
    if (error != std::errc::file_exists) return {};
  }
  return {};
}

}  // namespace

CDlgUsrDic::CDlgUsrDic(std::u16string systemDictionaryPath, ui::Dialog* parent)
    : ui::Dialog(DialogResource(kDialogUserDictionary), parent),
      systemDictionaryPath_(std::move(systemDictionaryPath)) {}

void CDlgUsrDic::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  accelerators_ = AcceleratorResource(kAcceleratorsUserDictionary);

  const ui::PathParts parts = ui::SplitPath(systemDictionaryPath_);
  // The file names are appended directly, so parts.directory has to bring its closing separator.
  const std::string folder = ui::NarrowPath(parts.drive + parts.directory);
  userDictionaryPath_ = folder + "ym_user.dic";
  wordListPath_ = folder + "ym_user.csv";

  // Sets up the columns at once, because some of the ways out below add no rows and the user can
  // still enter words.
  FillList({});
  if (!FileExists(userDictionaryPath_)) {
    // A word list without its dictionary: its words, compiled by Save.
    if (FileExists(wordListPath_) && LoadWordList(wordListPath_)) {
      // Counted as a change so that OK compiles these words even when the user edits nothing.
      modified_ = true;
      ShowMessage(this, u"ym_user.csv の単語を読み込みました。保存するとユーザ辞書"
                        u"(ym_user.dic)を作成します");
      return;
    }
    ShowMessage(this, u"ユーザ辞書(ym_user.dic)を新規作成します");
    return;
  }
  // The dictionary is exported to a list of the editor's own: ym_user.csv
  // may hold words the user wrote by hand since the last save.
  const ScratchList exported;
  // After a failed export modified_ is not set, even if the older list is loaded, so OK leaves
  // ym_user.dic alone unless the user changes something.
  if (Goiroku_Export(userDictionaryPath_.c_str(), exported.path().c_str()) != 0) {
    ShowMessage(this, GoirokuLastError());
    // An older word list may be there.
    if (FileExists(wordListPath_))
      LoadWordList(wordListPath_);
    else
      ShowMessage(this, u"CSVファイルの読み込みエラー");
    return;
  }
  WordList dictionary;
  ReadWordList(exported.path().c_str(), &dictionary);
  if (FileExists(wordListPath_)) {
    WordList list;
    ReadWordList(wordListPath_.c_str(), &list);
    // Lines that could not be read count as a difference too, since the words compared would lack
    // them.
    if (!list.problems.empty() || !SameWords(list.entries, dictionary.entries)) {
      OfferChangedWordList(dictionary.entries);
      return;
    }
  }
  // Reached when there is no ym_user.csv or when it agrees with the dictionary, so there is
  // nothing to ask.
  FillList(dictionary.entries);
}

void CDlgUsrDic::OfferChangedWordList(const std::vector<WordEntry>& dictionary) {
  const int answer = ui::ShowMessage(
      this,
      u"ym_user.csv の単語がユーザ辞書(ym_user.dic)と違います（保存の後で書き換えられて"
      u"います）。\nはい: ym_user.csv の単語を開きます（保存で辞書に取り込みます）\n"
      u"いいえ: 辞書の単語を開きます（ym_user.csv は別の名前で残します）",
      ui::MessageButtons::kYesNo);
  if (answer == ui::kIdYes) {
    LoadWordList(wordListPath_);
    modified_ = true;
    return;
  }
  // The copy has to exist before the dictionary's words are opened, because the next save
  // overwrites ym_user.csv with the dictionary's export.
  const std::string kept = KeepBeside(wordListPath_);
  if (kept.empty()) {
    // Nothing may overwrite the list that could not be kept.
    ShowMessage(this, u"ym_user.csv を別の名前で残せなかったので、ym_user.csv の単語を開きます");
    LoadWordList(wordListPath_);
    modified_ = true;
    return;
  }
  ShowMessage(this, u"ym_user.csv は " + Utf16(kept) + u" として残しました");
  FillList(dictionary);
}

// Replaces the rows with the words that pass CheckWord and tells whether it did so. modified_ is
// left to the callers: Import sets it on success, the fallback after a failed export does not.
bool CDlgUsrDic::LoadWordList(const std::string& path) {
  std::vector<WordEntry> entries;
  std::vector<WordListProblem> refused;
  if (ReadCheckedWordList(path.c_str(), CheckWord, &entries, &refused) != 0) {
    ShowMessage(this, u"CSVファイルの読み込みエラー");
    return false;
  }
  const std::u16string name = Utf16(std::filesystem::path(path).filename().string());
  if (!refused.empty()) ShowMessage(this, RefusedText(name, refused));
  // When lines were refused and none accepted, the present rows stay. A list with no words and no
  // refused lines goes on and empties the rows.
  if (entries.empty() && !refused.empty()) return false;
  FillList(entries);
  return true;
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
  // The columns are rebuilt at each call; otherwise a refill, as after Import, would append a
  // second set of three.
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

// Takes the rows in the order shown, so a sort by column also decides the order of the words that
// Export writes.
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
    // For the descending order the operands are swapped. Negating the result instead would let two
    // equal texts each come before the other, which a sort must not be told.
    return ascending ? textA < textB : textB < textA;
  });
  // The direction turns after each sort, whichever column was clicked: at 1 the rows are sorted
  // ascending and -1 is left for the next click, which sorts descending.
  sortDirection_ = -sortDirection_;
}

void CDlgUsrDic::OnColumnClick(int listId, int column) {
  if (listId == kListWords) Sort(column);
}

void CDlgUsrDic::OnRowDoubleClick(int listId) {
  if (listId == kListWords) EditRow();
}

void CDlgUsrDic::Add() {
  ui::ListControl list = List(kListWords);
  const int selected = list.FirstSelectedRow();
  // The new word goes in above the first selected row, or at the top when none is selected.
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
  // With several rows selected only the first is edited; a negative row means that there is no
  // selection.
  const int row = list.FirstSelectedRow();
  if (row < 0) return;

  CDlgUsrDicEdit entry(this);
  entry.caption = u"Edit";
  entry.surface = list.Text(row, kSurfaceColumn);
  entry.reading = list.Text(row, kReadingColumn);
  entry.posName = list.Text(row, kPartOfSpeechColumn);
  entry.posNames = PartOfSpeechNames();
  // The row is written only after this test, so leaving the entry dialog without OK changes
  // neither the row nor modified_.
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
  // Closing the menu without a choice gives no command; a choice goes the same way as a button or
  // a key.
  if (const std::optional<int> command = ui::TrackPopupMenu(menu.popups.front(), this, at))
    OnCommand(*command);
}

bool CDlgUsrDic::PreTranslateKey(const ui::KeyStroke& key) {
  const std::optional<int> command = accelerators_.Translate(key);
  // False hands the key back to the caller, while true reports that a command has used it.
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

  // When LoadWordList returns false, the old rows and the state of modified_ both stay.
  if (LoadWordList(ui::NarrowPath(*path))) modified_ = true;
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
  // Writes the rows as shown, unsaved edits included. modified_ keeps its value, since an export
  // does not bring the dictionary up to date.
  if (WriteWordList(ui::NarrowPath(*path).c_str(), CollectRows()) != 0)
    ShowMessage(this, u"CSVファイルの書き込みエラー");
  else
    ShowMessage(this, u"書き込み完了");
}

void CDlgUsrDic::OnOK() {
  if (modified_) {
    // The rows are compiled from a list of the editor's own; ym_user.csv is
    // written only once the dictionary is saved, as the dictionary's export.
    const std::vector<WordEntry> rows = CollectRows();
    const ScratchList list;
    // A failure here or in Goiroku_Import returns with the dialog open and modified_ still set, so
    // the rows remain and OK can be tried again.
    if (WriteWordList(list.path().c_str(), rows) != 0) {
      ShowMessage(this, u"CSVファイルの書き込みエラー");
      return;
    }
    if (Goiroku_Import(userDictionaryPath_.c_str(), list.path().c_str()) != 0) {
      ShowMessage(this, GoirokuLastError());
      return;
    }
    // The dictionary is already saved, so a failure brings only a message and the dialog still
    // closes with OK. The fresh export is what lets the comparison in OnInitDialog find both files
    // in agreement next time.
    if (Goiroku_Export(userDictionaryPath_.c_str(), wordListPath_.c_str()) != 0)
      ShowMessage(this, u"ユーザ辞書(ym_user.dic)は保存しましたが、ym_user.csv に書き込めません"
                        u"でした: " + GoirokuLastError());
  }
  EndDialog(ui::kIdOk);
}

void CDlgUsrDic::OnCancel() {
  // Unchanged rows close without a question; otherwise an answer other than OK returns to the
  // editor with the rows intact.
  if (modified_ &&
      ui::ShowMessage(this, u"編集内容を破棄してよろしいですか？", ui::MessageButtons::kOkCancel) !=
          ui::kIdOk)
    return;
  EndDialog(ui::kIdCancel);
}

}  // namespace demo
}  // namespace yomiran
