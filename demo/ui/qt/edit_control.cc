#include "demo/ui/edit_control.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "demo/ui/qt/native_dialog.h"

namespace yomiran {
namespace ui {
namespace {

// A multi-line edit shows line feeds and hands out CR LF, the line break of
// the texts that the program exchanges with it.
QString WithLineFeeds(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString WithCrLf(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

// Refuses edits that make the text longer than the limit, unless it was
// already longer: such a text may shrink but not grow. (A maximum length
// would cut the text that the program sets.)
class LengthLimit : public QValidator {
 public:
  LengthLimit(QLineEdit* edit, int units) : QValidator(edit), units_(units) {
    length_ = edit->text().size();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { length_ = text.size(); });
  }

  State validate(QString& input, int&) const override {
    return input.size() <= units_ || input.size() <= length_ ? Acceptable : Invalid;
  }

 private:
  int units_;
  qsizetype length_;
};

}  // namespace

void EditControl::SetLimit(int units) {
  auto* edit = dialog_ != nullptr ? dialog_->ControlAs<QLineEdit>(id_) : nullptr;
  if (edit == nullptr) return;
  delete edit->validator();
  edit->setValidator(new LengthLimit(edit, units));
}

std::u16string EditControl::Text() const {
  if (dialog_ == nullptr) return std::u16string();
  if (auto* edit = dialog_->ControlAs<QLineEdit>(id_)) return FromQString(edit->text());
  if (auto* edit = dialog_->ControlAs<QPlainTextEdit>(id_))
    return FromQString(WithCrLf(edit->toPlainText()));
  return std::u16string();
}

void EditControl::SetText(std::u16string_view text) {
  if (dialog_ == nullptr) return;
  if (auto* edit = dialog_->ControlAs<QLineEdit>(id_)) edit->setText(ToQString(text));
  if (auto* edit = dialog_->ControlAs<QPlainTextEdit>(id_))
    edit->setPlainText(WithLineFeeds(ToQString(text)));
}

}  // namespace ui
}  // namespace yomiran
