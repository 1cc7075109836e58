// A modal dialog built from a DialogTemplate. A program derives one class
// per dialog and overrides the handlers it needs:
//
//   class NameDialog : public ui::Dialog {
//    public:
//     NameDialog() : ui::Dialog(NameDialogTemplate(), nullptr) {}
//     std::u16string name;
//    protected:
//     void DoDataExchange(ui::DataExchange* dx) override { dx->Text(1000, &name); }
//   };
//   NameDialog dialog;
//   if (dialog.DoModal() == ui::kIdOk) Use(dialog.name);
//
// The window and its controls exist only while DoModal runs; the members of
// the derived class outlive it. Everything runs on the thread of the
// Application. Handlers are called from the dialog's event loop and must not
// throw.
#ifndef YOMIRAN_DEMO_UI_DIALOG_H_
#define YOMIRAN_DEMO_UI_DIALOG_H_

#include <memory>
#include <string>
#include <string_view>

#include "demo/ui/combo_box.h"
#include "demo/ui/data_exchange.h"
#include "demo/ui/dialog_template.h"
#include "demo/ui/edit_control.h"
#include "demo/ui/list_control.h"

namespace yomiran {
namespace ui {

class NativeDialog;
struct KeyStroke;

// A point on the screen, in pixels.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

class Dialog {
 public:
  // resource must outlive the dialog. parent, if given, must be in its
  // DoModal (its window owns this one) whenever this dialog runs.
  Dialog(const DialogTemplate& resource, Dialog* parent);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Builds the window, calls OnInitDialog, and runs until EndDialog.
  // Returns the result given to EndDialog. A dialog runs once at a time.
  int DoModal();

  // Ends DoModal with result once the current handler returns.
  void EndDialog(int result);

  // Copies the members into the controls (save false) or the controls into
  // the members (save true) through DoDataExchange.
  void UpdateData(bool save);

  const DialogTemplate& resource() const { return resource_; }
  // True from the start of DoModal until EndDialog.
  bool running() const;

  // While DoModal runs: the window title and the controls by id. A handle of
  // an id that the dialog lacks, or outside DoModal, does nothing and reads
  // as empty.
  void SetWindowText(std::u16string_view text);
  std::u16string WindowText() const;
  EditControl Edit(int id) const { return EditControl(native_.get(), id); }
  ListControl List(int id) const { return ListControl(native_.get(), id); }
  ComboBox Combo(int id) const { return ComboBox(native_.get(), id); }

  // While DoModal runs: shows the icon resource iconId as the window's icon.
  void SetIcon(int iconId);

  // While DoModal runs: adds an item (command 0: a separator) to the window's
  // own menu; choosing it calls OnSysCommand. Where the window system keeps
  // that menu to itself, the items are offered by a right click on the
  // dialog's background.
  void AppendWindowMenuItem(int command, std::u16string_view text);

  // The native window while DoModal runs, for the platform's own code.
  NativeDialog* native() const { return native_.get(); }

 protected:
  // Called once the window and its controls exist, before the dialog is
  // shown. The base copies the members into the controls.
  virtual void OnInitDialog();
  // Exchanges members and controls; the base exchanges nothing.
  virtual void DoDataExchange(DataExchange* dx);
  // A button, menu item or accelerator with this command id. The base sends
  // kIdOk to OnOK and kIdCancel to OnCancel and ignores the rest.
  virtual void OnCommand(int command);
  // The default button or Enter: the base reads the controls and ends with
  // kIdOk.
  virtual void OnOK();
  // Cancel, Esc or the window's close box: the base ends with kIdCancel.
  virtual void OnCancel();
  // An item added with AppendWindowMenuItem.
  virtual void OnSysCommand(int command);
  // A click on a column header of list view listId.
  virtual void OnColumnClick(int listId, int column);
  // A double click on a row of list view listId, which selects the row.
  virtual void OnRowDoubleClick(int listId);
  // A right click (or the menu key) in control controlId.
  virtual void OnContextMenu(int controlId, ScreenPoint at);
  // Sees every key pressed in the dialog before the control with the focus.
  // Returns true when it used the key. The base uses none.
  virtual bool PreTranslateKey(const KeyStroke& key);

 private:
  friend class NativeDialog;

  const DialogTemplate& resource_;
  Dialog* parent_;
  std::unique_ptr<NativeDialog> native_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_DIALOG_H_
