// The user-dictionary editor. It lists the words of ym_user.dic, which lives
// beside the system dictionary, and lets the user add, edit (also by a
// double click), delete (also with the Delete key) and sort them, import and
// export word lists, and save. The editor never reads the compiled
// dictionary itself: at opening the user-dictionary library exports it to a
// temporary list, which the editor reads. ym_user.csv beside it is the
// dictionary's export as the editor last saved it; when it holds other
// words (edited by hand), the editor asks which to open and keeps the other
// list beside under its own name. Save has the library compile the rows
// from a temporary list and, once that succeeded, export the dictionary to
// ym_user.csv.
#ifndef YOMIRAN_DEMO_DLG_USR_DIC_H_
#define YOMIRAN_DEMO_DLG_USR_DIC_H_

#include <string>
#include <vector>

#include "demo/ui/accelerator_table.h"
#include "demo/ui/dialog.h"
#include "wordlist/word_entry.h"

namespace yomiran {
namespace demo {

class CDlgUsrDic : public ui::Dialog {
 public:
  // systemDictionaryPath: the full path of ymdic.bin.
  CDlgUsrDic(std::u16string systemDictionaryPath, ui::Dialog* parent);

  // Narrow paths (see ui::NarrowPath), known once the dialog initialized.
  const std::string& userDictionaryPath() const { return userDictionaryPath_; }
  const std::string& wordListPath() const { return wordListPath_; }
  // Set by Add, Edit, Delete and Import.
  bool modified() const { return modified_; }
  // The column last sorted (-1: none yet) and the direction of the next
  // sort (1 ascending, -1 descending), shared by all columns.
  int sortColumn() const { return sortColumn_; }
  int sortDirection() const { return sortDirection_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int command) override;
  // Save: when modified, compiles the rows. A failure is shown and keeps
  // the editor open with the rows, so that nothing edited is lost.
  void OnOK() override;
  // Asks before discarding modifications.
  void OnCancel() override;
  void OnColumnClick(int listId, int column) override;
  void OnRowDoubleClick(int listId) override;
  void OnContextMenu(int controlId, ui::ScreenPoint at) override;
  bool PreTranslateKey(const ui::KeyStroke& key) override;

 private:
  void FillList(const std::vector<WordEntry>& entries);
  // Fills the list with the words of the word list at path that pass the
  // check, after showing the lines refused. False, with the list as it was,
  // when the file cannot be read or holds no word that passes.
  bool LoadWordList(const std::string& path);
  // ym_user.csv differs from the dictionary's words: asks which to open.
  void OfferChangedWordList(const std::vector<WordEntry>& dictionary);
  std::vector<WordEntry> CollectRows() const;
  void Sort(int column);
  void Add();
  void EditRow();
  void DeleteRow();
  void Import();
  void Export();

  std::u16string systemDictionaryPath_;
  std::string userDictionaryPath_;
  std::string wordListPath_;
  int sortColumn_ = -1;
  int sortDirection_ = 1;
  ui::AcceleratorTable accelerators_;
  bool modified_ = false;
};

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_DLG_USR_DIC_H_
