/*
 * Stands in for the person at the screen by registering itself as the responder of the ui layer,
 * which then calls it for each box, file dialog, menu and running dialog. A test fills the queues
 * first and then runs the program code; each call takes the front entry of its queue. What was
 * shown is recorded before an answer is looked up, so unexpected boxes are listed too. Entries
 * left at destruction fail the test.
 */
#include "tests/demo/scripted_user.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/utf8.h"
#include "demo/ui/dialog.h"

namespace yomiran {
namespace testing {

ScriptedUser::ScriptedUser() { ui::SetResponder(this); }

ScriptedUser::~ScriptedUser() {
  // Sets no responder rather than the former one, so two of these objects cannot be nested.
  ui::SetResponder(nullptr);
  for (const auto& [dialogId, actions] : actions_)
    EXPECT_TRUE(actions.empty()) << "dialog " << dialogId << " never ran";
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " message answers left";
  EXPECT_TRUE(files_.empty()) << files_.size() << " file answers left";
  EXPECT_TRUE(menuChoices_.empty()) << menuChoices_.size() << " menu answers left";
}

void ScriptedUser::OnDialog(int dialogId, Action action) {
  actions_[dialogId].push_back(std::move(action));
}

void ScriptedUser::AnswerMessages(std::vector<int> answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void ScriptedUser::ChooseFile(std::optional<std::u16string> path) {
  files_.push_back(std::move(path));
}

void ScriptedUser::ChooseMenuItem(std::optional<int> command) {
  menuChoices_.push_back(command);
}

// Queued answers go to OK-only boxes as well, so a test that queues answers for later questions
// must also count the plain messages shown before them.
int ScriptedUser::AnswerMessage(std::u16string_view text, ui::MessageButtons buttons) {
  messages_.push_back(Utf8(text));
  // Seen by death tests, which read what the program showed before it
  // ended from the standard error stream.
  std::fprintf(stderr, "message: %s\n", messages_.back().c_str());
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (buttons == ui::MessageButtons::kOk) return ui::kIdOk;
  ADD_FAILURE() << "unexpected question: " << messages_.back();
  return buttons == ui::MessageButtons::kYesNo ? ui::kIdNo : ui::kIdCancel;
}

std::optional<std::u16string> ScriptedUser::AnswerFileDialog(const ui::FileDialogOptions& options) {
  fileDialogs_.push_back(options);
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected file dialog";
    return std::nullopt;
  }
  std::optional<std::u16string> path = std::move(files_.front());
  files_.pop_front();
  return path;
}

std::optional<int> ScriptedUser::AnswerPopupMenu(const ui::PopupMenu& menu) {
  popupMenus_.push_back(menu);
  if (menuChoices_.empty()) {
    ADD_FAILURE() << "unexpected popup menu";
    return std::nullopt;
  }
  const std::optional<int> command = menuChoices_.front();
  menuChoices_.pop_front();
  return command;
}

void ScriptedUser::DialogRunning(ui::Dialog* dialog) {
  const int dialogId = dialog->resource().id;
  std::deque<Action>& actions = actions_[dialogId];
  if (actions.empty()) {
    ADD_FAILURE() << "unexpected dialog " << dialogId;
    dialog->EndDialog(ui::kIdCancel);
    return;
  }
  // Taken off the queue before it runs, because an action may open a further dialog and so enter
  // this function again.
  const Action action = std::move(actions.front());
  actions.pop_front();
  action(dialog);
  if (dialog->running()) {
    ADD_FAILURE() << "the script left dialog " << dialogId << " open";
    dialog->EndDialog(ui::kIdCancel);
  }
}

}  // namespace testing
}  // namespace yomiran
