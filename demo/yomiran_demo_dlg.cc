/*
 * Finds a dictionary path at start-up, converts typed text to its phonetic string and opens the
 * user dictionary editor. The strings pass between members and controls through UpdateData: true
 * reads the controls into the members, false writes the members back. Convert therefore reads
 * before it works and writes when done, while Browse sets only the path member and then writes.
 * OnCancel stores that member for the next start.
 */
#include "demo/yomiran_demo_dlg.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Yomiran.h"
#include "demo/converter_messages.h"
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

// The length test must come first: for a shorter text the subtraction would wrap round and substr
// would throw. The comparison is exact, so case counts.
bool EndsWith(std::u16string_view text, std::u16string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

constexpr std::u16string_view kFirstStart =
    u"YomiranDemo には、漢字かな交じり文を読みに変える辞書（システム辞書 ymdic.bin）が"
    u"必要です。\n次の画面で ymdic.bin を選んでください。Yomiran をインストールした"
    u"ときは share/yomiran/ymdic.bin、ビルドしただけのときは build/dic/ymdic.bin です。";
constexpr std::u16string_view kNoDictionary =
    u"辞書（ymdic.bin）が選ばれていません。YomiranDemo は ymdic.bin がなければ"
    u"動きません。\nOK: 終了します　キャンセル: 選び直します";

}  // namespace

CYomiranDemoDlg::CYomiranDemoDlg(const ui::Profile* settings,
                                 std::u16string installedDictionary, ui::Dialog* parent)
    : ui::Dialog(DialogResource(kDialogMain), parent),
      settings_(settings),
      installedDictionary_(std::move(installedDictionary)) {}

void CYomiranDemoDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  const std::u16string aboutItem = StringResource(kStringAboutMenuItem);
  if (!aboutItem.empty()) {
    AppendWindowMenuItem(0, u"");
    AppendWindowMenuItem(kCommandAbout, aboutItem);
  }
  SetIcon(kIconProgram);

  dictionaryPath_ = settings_->GetString(kSettingsSection, kDictionaryPathKey, u"");
  if (dictionaryPath_.empty()) dictionaryPath_ = installedDictionary_;
  if (dictionaryPath_.empty()) {
    ui::ShowMessage(this, kFirstStart, ui::MessageButtons::kOk);
    // Goes round until Browse accepts a file. OK in the message ends the program, and Cancel opens
    // the file dialog again, so the window never starts work with an empty path.
    while (!Browse()) {
      if (ui::ShowMessage(this, kNoDictionary, ui::MessageButtons::kOkCancel) == ui::kIdOk)
        ui::ExitProgram(kExitNoDictionary);
    }
  }
  // Needed when the path came from the settings or the installation, since Browse, which also
  // updates the controls, did not run then.
  UpdateData(false);
}

void CYomiranDemoDlg::DoDataExchange(ui::DataExchange* dx) {
  // All three fields move together in either direction, so updating the controls for one changed
  // member rewrites the other two boxes as well.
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
  // No UpdateData(true) comes first: what is stored is the path as last loaded, browsed or read by
  // Convert.
  settings_->WriteString(kSettingsSection, kDictionaryPathKey, dictionaryPath_);
  ui::Dialog::OnCancel();
}

void CYomiranDemoDlg::OnSysCommand(int command) {
  if (command != kCommandAbout) return;
  ui::Dialog about(DialogResource(kDialogAbout), this);
  about.DoModal();
}

bool CYomiranDemoDlg::Browse() {
  ui::FileDialogOptions options;
  options.open = true;
  options.defaultExtension = u"bin";
  options.fileName = u"ymdic.bin";
  options.flags = ui::kFileMustExist | ui::kHideReadOnly;
  options.filter = u"辞書ファイル（*.bin)|*.bin||";
  std::optional<std::u16string> chosen = ui::ChooseFile(this, options);
  if (!chosen) return false;
  // Tests the end of the whole path, because Convert later cuts exactly this name off to get the
  // folder.
  const bool accepted = EndsWith(*chosen, kSystemDictionaryName);
  if (!accepted)
    ui::ShowMessage(this, u"システム辞書ファイルはymdic.bin以外は指定できません",
                    ui::MessageButtons::kOk);
  else
    dictionaryPath_ = std::move(*chosen);
  UpdateData(false);
  return accepted;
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
    ui::ShowMessage(this, ConverterFailureText(code), ui::MessageButtons::kOk);
  } else {
    // Sized from the text just read: three units of input give 128 * 3 + 16 = 400 units, and empty
    // input still gives 16.
    std::vector<char16_t> output(OutputUnitsFor(inputText_.size()));
    const int result = Yomiran_Convert_utf16(converter, inputText_.c_str(), output.data(),
                                             static_cast<uint32_t>(output.size()));
    // On failure outputText_ is left alone, so the box shows the previous result again. On success
    // the assignment copies up to the terminator, before the buffer goes out of scope.
    if (result != 0)
      ui::ShowMessage(this, ConverterFailureText(result), ui::MessageButtons::kOk);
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
