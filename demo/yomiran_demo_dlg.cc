#include "demo/yomiran_demo_dlg.h"

#include <string>
#include <vector>

#include "Yomiran.h"
#include "demo/dlg_usr_dic.h"
#include "demo/resource_ids.h"
#include "demo/resources.h"
#include "demo/ui/application.h"
#include "demo/ui/file_dialog.h"
#include "demo/ui/message_box.h"
#include "demo/ui/narrow_path.h"

namespace yomiran {
namespace demo {
namespace {

constexpr std::u16string_view kSettingsSection = u"set";
constexpr std::u16string_view kDictionaryPathKey = u"pathsysdic";
constexpr std::u16string_view kSystemDictionaryName = u"ymdic.bin";

// The capacity of the phonetic string for an input of n units, with the
// terminator: the size Yomiran.h gives as holding every result, so that
// nothing of a long one is cut.
size_t OutputUnitsFor(size_t n) { return 128 * n + 16; }

// The status with which the program ends when no dictionary is chosen.
constexpr int kExitNoDictionary = 999;

bool EndsWith(std::u16string_view text, std::u16string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::u16string WithNumber(std::u16string_view text, int number) {
  std::u16string message(text);
  for (char digit : std::to_string(number)) message.push_back(static_cast<char16_t>(digit));
  return message;
}

}  // namespace

CYomiranDemoDlg::CYomiranDemoDlg(const ui::Profile* settings, ui::Dialog* parent)
    : ui::Dialog(DialogResource(kDialogMain), parent), settings_(settings) {}

void CYomiranDemoDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  const std::u16string aboutItem = StringResource(kStringAboutMenuItem);
  if (!aboutItem.empty()) {
    AppendWindowMenuItem(0, u"");
    AppendWindowMenuItem(kCommandAbout, aboutItem);
  }
  SetIcon(kIconProgram);

  dictionaryPath_ = settings_->GetString(kSettingsSection, kDictionaryPathKey, u"");
  if (dictionaryPath_.empty()) {
    Browse();
    if (dictionaryPath_.empty()) ui::ExitProgram(kExitNoDictionary);
  }
  UpdateData(false);
}

void CYomiranDemoDlg::DoDataExchange(ui::DataExchange* dx) {
  dx->Text(kEditDictionaryPath, &dictionaryPath_);
  dx->Text(kEditInput, &inputText_);
  dx->Text(kEditOutput, &outputText_);
}

void CYomiranDemoDlg::OnCommand(int command) {
  switch (command) {
    case kButtonBrowse:
      Browse();
      break;
    case kButtonConvert:
      Convert();
      break;
    case kButtonUserDictionary:
      OpenUserDictionary();
      break;
    default:
      ui::Dialog::OnCommand(command);
  }
}

void CYomiranDemoDlg::OnOK() {}

void CYomiranDemoDlg::OnCancel() {
  settings_->WriteString(kSettingsSection, kDictionaryPathKey, dictionaryPath_);
  ui::Dialog::OnCancel();
}

void CYomiranDemoDlg::OnSysCommand(int command) {
  if (command != kCommandAbout) return;
  ui::Dialog about(DialogResource(kDialogAbout), this);
  about.DoModal();
}

void CYomiranDemoDlg::Browse() {
  std::u16string candidate = dictionaryPath_;
  ui::FileDialogOptions options;
  options.open = true;
  options.defaultExtension = u"bin";
  options.fileName = u"ymdic.bin";
  options.flags = ui::kFileMustExist | ui::kHideReadOnly;
  options.filter = u"辞書ファイル（*.bin)|*.bin||";
  if (std::optional<std::u16string> chosen = ui::ChooseFile(this, options))
    candidate = std::move(*chosen);

  // Also a cancelled dialog leaves a candidate to check: the stored path.
  if (!EndsWith(candidate, kSystemDictionaryName))
    ui::ShowMessage(this, u"システム辞書ファイルはymdic.bin以外は指定できません",
                    ui::MessageButtons::kOk);
  else
    dictionaryPath_ = std::move(candidate);
  UpdateData(false);
}

void CYomiranDemoDlg::Convert() {
  UpdateData(true);
  // The folder is the path without the file name, which is not checked
  // here: a typed path loses its last nine bytes whatever they are.
  std::string folder = ui::NarrowPath(dictionaryPath_);
  const size_t nameBytes = kSystemDictionaryName.size();
  folder.resize(folder.size() > nameBytes ? folder.size() - nameBytes : 0);

  int code = 0;
  ConverterHandle* converter = Yomiran_Create(folder.c_str(), &code);
  if (converter == nullptr) {
    ui::ShowMessage(this, WithNumber(u"ERR: Yomiran_Create:", code), ui::MessageButtons::kOk);
  } else {
    std::vector<char16_t> output(OutputUnitsFor(inputText_.size()));
    const int result = Yomiran_Convert_utf16(converter, inputText_.c_str(), output.data(),
                                             static_cast<uint32_t>(output.size()));
    if (result != 0)
      ui::ShowMessage(this, WithNumber(u"変換エラー:", result), ui::MessageButtons::kOk);
    else
      outputText_ = output.data();
  }
  Yomiran_Release(converter);
  UpdateData(false);
}

void CYomiranDemoDlg::OpenUserDictionary() {
  // The path last accepted, not what the box shows now.
  CDlgUsrDic editor(dictionaryPath_, this);
  editor.DoModal();
}

}  // namespace demo
}  // namespace yomiran
