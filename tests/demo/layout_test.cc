// The program's dialogs as laid out in this system's fonts, which are not
// the ones the templates were measured in: every one-line label shows its
// whole text, and every control lies inside its window.
#include <gtest/gtest.h>

#include "demo/resource_ids.h"
#include "demo/resources.h"
#include "demo/ui/dialog.h"
#include "tests/demo/scripted_user.h"
#include "tests/demo/widget_driver.h"

namespace yomiran {
namespace demo {
namespace {

using testing::ScriptedUser;

TEST(LayoutTest, LabelsShowTheirWholeTextAndControlsLieInsideTheWindow) {
  for (const int id : {kDialogMain, kDialogAbout, kDialogUserDictionary, kDialogWordEntry}) {
    ScriptedUser user;
    user.OnDialog(id, [id](ui::Dialog* dialog) {
      for (const testing::ShownControl& control : testing::ShownControls(dialog)) {
        EXPECT_TRUE(control.insideWindow) << "dialog " << id << ": " << control.text << " reaches out of the window";
        EXPECT_FALSE(control.cut) << "dialog " << id << ": " << control.text << " is cut";
      }
      dialog->EndDialog(ui::kIdCancel);
    });
    ui::Dialog dialog(DialogResource(id), nullptr);
    dialog.DoModal();
  }
}

}  // namespace
}  // namespace demo
}  // namespace yomiran
