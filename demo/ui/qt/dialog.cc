#include "demo/ui/dialog.h"

#include <QTimer>

#include "demo/ui/responder.h"
#include "demo/ui/qt/icon_resource.h"
#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {

Dialog::Dialog(const DialogTemplate& resource, Dialog* parent)
    : resource_(resource), parent_(parent) {}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
  if (native_ != nullptr) return -1;
  // A parent that is not running has no window, and the dialog then gets no owner.
  QWidget* owner = parent_ != nullptr ? parent_->native_.get() : nullptr;
  native_ = std::make_unique<NativeDialog>(this, owner);
  OnInitDialog();
  // OnInitDialog may already have called EndDialog; exec is then skipped and that result returned.
  int result = native_->endResult();
  if (!native_->ended()) {
    // The zero timer fires once exec runs its event loop. The window is its context, so the call
    // is dropped if the window goes first.
    if (Responder* responder = CurrentResponder())
      QTimer::singleShot(0, native_.get(), [this, responder] { responder->DialogRunning(this); });
    result = native_->exec();
  }
  native_.reset();
  return result;
}

void Dialog::EndDialog(int result) {
  if (native_ != nullptr) native_->End(result);
}

bool Dialog::running() const { return native_ != nullptr && !native_->ended(); }

void Dialog::SetWindowText(std::u16string_view text) {
  if (native_ != nullptr) native_->setWindowTitle(ToQString(text));
}

std::u16string Dialog::WindowText() const {
  return native_ != nullptr ? FromQString(native_->windowTitle()) : std::u16string();
}

void Dialog::SetIcon(int iconId) {
  if (native_ != nullptr) native_->setWindowIcon(IconResource(iconId));
}

void Dialog::AppendWindowMenuItem(int command, std::u16string_view text) {
  if (native_ != nullptr) native_->AddWindowMenuItem(command, ToQString(text));
}

}  // namespace ui
}  // namespace yomiran
