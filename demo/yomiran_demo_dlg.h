// The main window: the dictionary path, the text to convert and the
// phonetic string. Every Convert creates a converter from the dictionary's
// folder, converts and releases it, so a user dictionary saved in the
// editor counts from the next Convert on.
#ifndef YOMIRAN_DEMO_YOMIRAN_DEMO_DLG_H_
#define YOMIRAN_DEMO_YOMIRAN_DEMO_DLG_H_

#include <string>

#include "demo/ui/dialog.h"
#include "demo/ui/profile.h"

namespace yomiran {
namespace demo {

class CYomiranDemoDlg : public ui::Dialog {
 public:
  // settings keeps the dictionary path between runs; it must outlive the
  // dialog. installedDictionary (may be empty) is the path used when the
  // settings hold none.
  CYomiranDemoDlg(const ui::Profile* settings, std::u16string installedDictionary,
                  ui::Dialog* parent);

  // The members exchanged with the controls.
  const std::u16string& dictionaryPath() const { return dictionaryPath_; }
  const std::u16string& inputText() const { return inputText_; }
  const std::u16string& outputText() const { return outputText_; }

 protected:
  // Reads the dictionary path from the settings; without one takes the
  // installed dictionary, and without that explains what to choose, asks
  // for it, and ends the program with status 999 (after saying why) when
  // none is chosen.
  void OnInitDialog() override;
  void DoDataExchange(ui::DataExchange* dx) override;
  void OnCommand(int command) override;
  // Enter: nothing, the window stays.
  void OnOK() override;
  // Stores the dictionary path in the settings and closes.
  void OnCancel() override;
  void OnSysCommand(int command) override;

 private:
  // Asks for ymdic.bin; false when the dialog was cancelled or another file
  // chosen (which is said), leaving the path as it was.
  bool Browse();
  void Convert();
  void OpenUserDictionary();

  const ui::Profile* settings_;
  std::u16string installedDictionary_;
  std::u16string dictionaryPath_;
  std::u16string inputText_;
  std::u16string outputText_;
};

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_YOMIRAN_DEMO_DLG_H_
