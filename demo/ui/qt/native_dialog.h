// The Qt window of a running Dialog: a QDialog with one widget per control
// of the template, placed in dialog units of the template's font. It routes
// buttons, keys, header clicks and context menus to the Dialog's handlers.
#ifndef YOMIRAN_DEMO_UI_QT_NATIVE_DIALOG_H_
#define YOMIRAN_DEMO_UI_QT_NATIVE_DIALOG_H_

#include <QDialog>
#include <map>

#include "demo/ui/dialog.h"
#include "demo/ui/menu_template.h"

namespace yomiran {
namespace ui {

class NativeDialog : public QDialog {
 public:
  // parent: the window that owns this one, or nullptr.
  NativeDialog(Dialog* owner, QWidget* parent);
  ~NativeDialog() override;

  // The widget of control id, or nullptr.
  QWidget* Control(int id) const;
  template <class Widget>
  Widget* ControlAs(int id) const {
    return qobject_cast<Widget*>(Control(id));
  }
  // The template of control id, or nullptr.
  const ControlTemplate* ControlResource(int id) const;

  void AddWindowMenuItem(int command, const QString& text);
  const PopupMenu& windowMenu() const { return windowMenu_; }

  // Ends the dialog with result: at once when its loop runs, else as soon as
  // it would start.
  void End(int result);
  bool ended() const { return ended_; }
  int endResult() const { return endResult_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Installed on the application while the dialog runs: keys pressed in
  // this window go to Dialog::PreTranslateKey first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakeControl(const ControlTemplate& control);
  int DefaultButtonId() const;

  Dialog* owner_;
  std::map<int, QWidget*> controls_;
  std::map<const QWidget*, const ControlTemplate*> resources_;
  PopupMenu windowMenu_;
  bool ended_ = false;
  int endResult_ = 0;
};

// QString and UTF-16 text.
QString ToQString(std::u16string_view text);
std::u16string FromQString(const QString& text);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_QT_NATIVE_DIALOG_H_
