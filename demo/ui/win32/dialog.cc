#include "demo/ui/dialog.h"

#include "demo/ui/win32/native_dialog.h"

namespace yomiran {
namespace ui {

Dialog::Dialog(const DialogTemplate& resource, Dialog* parent)
    : resource_(resource), parent_(parent) {}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
  if (native_ != nullptr) return -1;
  HWND owner = parent_ != nullptr && parent_->native_ != nullptr ? parent_->native_->window() : nullptr;
  native_ = std::make_unique<NativeDialog>(this, owner);
  if (native_->window() == nullptr) {
    native_.reset();
    return -1;
  }
  OnInitDialog();
  int result = native_->endResult();
  if (!native_->ended()) result = native_->RunModal();
  native_.reset();
  return result;
}

void Dialog::EndDialog(int result) {
  if (native_ != nullptr) native_->End(result);
}

bool Dialog::running() const { return native_ != nullptr && !native_->ended(); }

void Dialog::SetWindowText(std::u16string_view text) {
  if (native_ == nullptr) return;
  const std::u16string title(text);
  SetWindowTextW(native_->window(), Wide(title));
}

std::u16string Dialog::WindowText() const {
  return native_ != nullptr ? WindowTextOf(native_->window()) : std::u16string();
}

void Dialog::SetIcon(int iconId) {
  if (native_ != nullptr) native_->SetIcon(iconId);
}

void Dialog::AppendWindowMenuItem(int command, std::u16string_view text) {
  if (native_ != nullptr) native_->AddWindowMenuItem(command, text);
}

}  // namespace ui
}  // namespace yomiran
