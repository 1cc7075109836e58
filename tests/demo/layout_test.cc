// The program's dialogs as laid out in this system's fonts, which are not
// the ones the templates were measured in: every one-line label shows its
// whole text, and every control lies inside its window.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "demo/resource_ids.h"
#include "demo/resources.h"
#include "demo/ui/dialog.h"
#include "demo/ui/qt/native_dialog.h"
#include "tests/demo/scripted_user.h"

namespace yomiran {
namespace demo {
namespace {

using testing::ScriptedUser;

std::string Describe(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return (label != nullptr ? label->text() : widget->metaObject()->className()).toStdString();
}

TEST(LayoutTest, LabelsShowTheirWholeTextAndControlsLieInsideTheWindow) {
  for (const int id : {kDialogMain, kDialogAbout, kDialogUserDictionary, kDialogWordEntry}) {
    ScriptedUser user;
    user.OnDialog(id, [id](ui::Dialog* dialog) {
      const QWidget* window = dialog->native();
      for (const QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isHidden()) continue;
        EXPECT_TRUE(window->rect().contains(widget->geometry()))
            << "dialog " << id << ": " << Describe(widget) << " reaches out of the window";
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label != nullptr && !label->wordWrap()) {
          EXPECT_GE(label->width(), label->sizeHint().width())
              << "dialog " << id << ": " << Describe(widget) << " is cut";
        }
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
