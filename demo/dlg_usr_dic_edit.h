// The word-entry dialog: surface, reading and part of speech of one user
// word. It closes with OK only for an entry that the user-dictionary
// library's entry check accepts.
#ifndef YOMIRAN_DEMO_DLG_USR_DIC_EDIT_H_
#define YOMIRAN_DEMO_DLG_USR_DIC_EDIT_H_

#include <string>
#include <string_view>
#include <vector>

#include "demo/ui/dialog.h"

namespace yomiran {
namespace demo {

class CDlgUsrDicEdit : public ui::Dialog {
 public:
  explicit CDlgUsrDicEdit(ui::Dialog* parent);

  // Set by the caller before DoModal; surface, reading and posName hold the
  // entry after it returned kIdOk.
  std::u16string caption;
  std::u16string surface;  // at most 31 units can be typed
  std::u16string reading;
  // The name of the part of speech; the first name in posNames that begins
  // with it is preselected.
  std::u16string posName;
  // The part-of-speech names in number order: item i is number i.
  std::vector<std::u16string_view> posNames;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(ui::DataExchange* dx) override;
  // Checks the entry with Goiroku_Check; shows the library's message and
  // stays open when it is refused.
  void OnOK() override;
};

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_DLG_USR_DIC_EDIT_H_
