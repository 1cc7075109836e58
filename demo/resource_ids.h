// Ids of the demonstration program's resources, commands and controls.
#ifndef YOMIRAN_DEMO_RESOURCE_IDS_H_
#define YOMIRAN_DEMO_RESOURCE_IDS_H_

namespace yomiran {
namespace demo {

// Resources.
constexpr int kDialogAbout = 100;
constexpr int kStringAboutMenuItem = 101;
constexpr int kDialogMain = 102;
constexpr int kMenuWordList = 119;
constexpr int kIconProgram = 128;
constexpr int kDialogUserDictionary = 130;
constexpr int kAcceleratorsUserDictionary = 135;
constexpr int kDialogWordEntry = 311;

// The window-menu command that opens the about box.
constexpr int kCommandAbout = 16;

// Controls of the main window.
constexpr int kEditDictionaryPath = 1000;
constexpr int kButtonBrowse = 1001;
constexpr int kEditInput = 1002;
constexpr int kButtonConvert = 1003;
constexpr int kButtonUserDictionary = 1004;
constexpr int kEditOutput = 1006;

// Controls and commands of the user-dictionary editor.
constexpr int kListWords = 1008;
constexpr int kCommandAdd = 1009;
constexpr int kCommandEdit = 1010;
constexpr int kCommandDelete = 1011;
constexpr int kButtonImport = 1012;
constexpr int kButtonExport = 1013;

// Controls of the word-entry dialog.
constexpr int kEditSurface = 1002;
constexpr int kEditReading = 1003;
constexpr int kComboPartOfSpeech = 1004;

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_RESOURCE_IDS_H_
