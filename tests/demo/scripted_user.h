// A scripted person at the screen: answers message boxes, file dialogs and
// popup menus from queues, and works each dialog that starts running with
// the action queued for its template. Installed for its lifetime.
#ifndef YOMIRAN_TESTS_DEMO_SCRIPTED_USER_H_
#define YOMIRAN_TESTS_DEMO_SCRIPTED_USER_H_

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "demo/ui/responder.h"

namespace yomiran {
namespace testing {

class ScriptedUser : public ui::Responder {
 public:
  using Action = std::function<void(ui::Dialog*)>;

  ScriptedUser();
  ~ScriptedUser() override;

  // The next dialog built from template dialogId runs action, which must
  // end it. A dialog without an action fails the test and is cancelled.
  void OnDialog(int dialogId, Action action);
  // Answers of the next message boxes, in order. Once they are used up, a
  // box with only OK is answered OK; any other box fails the test.
  void AnswerMessages(std::vector<int> answers);
  // The next file dialog chooses path, or is cancelled with nothing. A file
  // dialog without an answer fails the test.
  void ChooseFile(std::optional<std::u16string> path);
  // The next popup menu chooses command, or is dismissed with nothing.
  void ChooseMenuItem(std::optional<int> command);

  // Everything shown so far, in order; message texts in UTF-8.
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<ui::FileDialogOptions>& fileDialogs() const { return fileDialogs_; }
  const std::vector<ui::PopupMenu>& popupMenus() const { return popupMenus_; }
  void ClearMessages() { messages_.clear(); }

  int AnswerMessage(std::u16string_view text, ui::MessageButtons buttons) override;
  std::optional<std::u16string> AnswerFileDialog(const ui::FileDialogOptions& options) override;
  std::optional<int> AnswerPopupMenu(const ui::PopupMenu& menu) override;
  void DialogRunning(ui::Dialog* dialog) override;

 private:
  std::map<int, std::deque<Action>> actions_;
  std::deque<int> answers_;
  std::deque<std::optional<std::u16string>> files_;
  std::deque<std::optional<int>> menuChoices_;
  std::vector<std::string> messages_;
  std::vector<ui::FileDialogOptions> fileDialogs_;
  std::vector<ui::PopupMenu> popupMenus_;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_DEMO_SCRIPTED_USER_H_
