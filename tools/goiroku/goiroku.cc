// goiroku: the user dictionary from the command line.
//
//   goiroku import DIC CSV     compile the word list CSV into DIC
//   goiroku export DIC CSV     write the words of DIC to the word list CSV
//   goiroku check SURFACE READING POS
//   goiroku --help | --version
//
// DIC must end in "ym_user.dic", with ymdic.bin beside it. On failure the
// exit status is 1 and the standard error stream names the file the failure
// concerns, the library's result code and message, and for a file that
// could not be opened the system's reason. An import refused for its word
// list names every line that is wrong, by its 1-based number. A wrong
// command line is named on the standard error stream with status 2.
// SURFACE and READING are read as UTF-8 (on Windows from the UTF-16 command
// line); DIC and CSV go to the library as narrow paths.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Goiroku.h"
#include "base/file_reader.h"
#include "base/utf8.h"
#include "tools/console/console.h"
#include "wordlist/checked_word_list.h"
#include "wordlist/goiroku_messages.h"
#include "wordlist/part_of_speech.h"
#include "wordlist/user_dictionary_path.h"

namespace {

constexpr const char kUsage[] =
    "usage: goiroku import DIC CSV\n"
    "       goiroku export DIC CSV\n"
    "       goiroku check SURFACE READING POS\n"
    "       goiroku --help | --version\n"
    "\n"
    "import compiles the word list CSV into the user dictionary DIC (replacing\n"
    "it only when every word passes); export writes the words of DIC to CSV;\n"
    "check checks one word. DIC is a path ending in ym_user.dic, with the\n"
    "system dictionary ymdic.bin in the same folder.\n"
    "\n"
    "A word list is UTF-8 text, one word a line: SURFACE,READING,POS. READING\n"
    "is katakana or hiragana with ' after the accented mora (no mark: flat);\n"
    "POS is a part-of-speech number. Blank lines and lines that begin with #\n"
    "are skipped. For example:\n"
    "\n"
    "  # place names\n"
    "  雨,ア'メ,0\n"
    "  東京,トーキョー,7\n"
    "\n"
    "Exit status: 0 on success; 1 when the library refused (the file, the\n"
    "result code and the message go to standard error; for a word list every\n"
    "wrong line as CSV:LINE); 2 for a wrong command line.\n"
    "\n"
    "Part-of-speech numbers:\n";

void PrintUsage() {
  std::string text = kUsage;
  for (int number = 0; number < yomiran::kPartOfSpeechCount; ++number) {
    const yomiran::PartOfSpeech& pos = yomiran::PartOfSpeechOf(number);
    const std::string name = yomiran::Utf8(pos.name);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "  %2d ", number);
    text += prefix + name + " (" + std::string(pos.englishName) + ")\n";
  }
  yomiran::WriteText(stdout, text);
}

// A wrong command line: what is wrong.
int CommandLineError(const std::string& what) {
  yomiran::WriteText(stderr, "goiroku: " + what + "\n");
  return 2;
}

bool ParseNumber(const char* text, int32_t* number) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno != 0 || value < INT32_MIN ||
      value > INT32_MAX)
    return false;
  *number = static_cast<int32_t>(value);
  return true;
}

// "goiroku: WHERE: CODE: MESSAGE", and the system's reason when there is one.
void Report(const std::string& where, int code, int systemError = 0) {
  std::string line = "goiroku: " + where + ": " + std::to_string(code) + ": " +
                     yomiran::LineMessageText(code);
  if (systemError != 0) line += std::string(" (") + std::strerror(systemError) + ")";
  yomiran::WriteText(stderr, line + "\n");
}

// The reason a file cannot be opened for reading, 0 when it can or is no
// regular file (which the library has said, and which is not waited on).
int OpenError(const std::string& path) {
  errno = 0;
  yomiran::FileReadResult result = yomiran::FileReadResult::kRead;
  std::FILE* file = yomiran::OpenRegularFile(path, &result);
  if (file == nullptr) return result == yomiran::FileReadResult::kNotRegular ? 0 : errno;
  std::fclose(file);
  return 0;
}

int CheckEntry(const yomiran::WordEntry& entry) {
  return Goiroku_Check(yomiran::Utf8(entry.surface).c_str(), yomiran::Utf8(entry.reading).c_str(),
                       entry.pos);
}

// Every line of the word list that is no entry or whose entry fails the
// check, in line order. Returns false when the list cannot be read.
bool ReportListLines(const char* csvPath) {
  std::vector<yomiran::WordListProblem> refused;
  if (yomiran::ReadCheckedWordList(csvPath, CheckEntry, nullptr, &refused) != GOIROKU_OK)
    return false;
  for (const yomiran::WordListProblem& line : refused)
    Report(std::string(csvPath) + ":" + std::to_string(line.line), line.code);
  return !refused.empty();
}

// Names the file a failure of import or export concerns.
void ReportFileFailure(bool import, const char* dicPath, const char* csvPath, int code,
                       int writeError) {
  std::string systemPath;
  yomiran::SystemDictionaryPathFor(dicPath, &systemPath);
  switch (code) {
    case GOIROKU_ERR_SYSTEM_DIC_OPEN:
      return Report(systemPath, code, OpenError(systemPath));
    case GOIROKU_ERR_SYSTEM_DIC_LOAD:
    case GOIROKU_ERR_SYSTEM_DIC_POS:
      return Report(systemPath, code);
    case GOIROKU_ERR_WORD_LIST_OPEN:
      return Report(csvPath, code, OpenError(csvPath));
    case GOIROKU_ERR_USER_DIC_READ:
      return Report(dicPath, code, OpenError(dicPath));
    case GOIROKU_ERR_USER_DIC_CREATE:
    case GOIROKU_ERR_USER_DIC_SAVE:
      return Report(dicPath, code, writeError);
    case GOIROKU_ERR_WORD_LIST_WRITE:
      return Report(csvPath, code, writeError);
    default:
      return Report(import ? csvPath : dicPath, code);
  }
}

int ImportOrExport(bool import, const char* dicPath, const char* csvPath) {
  errno = 0;
  const int code = import ? Goiroku_Import(dicPath, csvPath) : Goiroku_Export(dicPath, csvPath);
  const int writeError = errno;
  if (code == GOIROKU_OK) return 0;
  if (code == GOIROKU_ERR_DIC_PATH) {
    Report(dicPath, code);
  } else if (!(import && code >= 300 && code < 400 && ReportListLines(csvPath))) {
    ReportFileFailure(import, dicPath, csvPath, code, writeError);
  }
  return 1;
}

int Check(const char* surface, const char* reading, const char* posText) {
  int32_t pos = 0;
  if (!ParseNumber(posText, &pos))
    return CommandLineError(std::string("check: ") + posText + ": expected a number");
  const int code = Goiroku_Check(surface, reading, pos);
  if (code != GOIROKU_OK) {
    Report("check", code);
    return 1;
  }
  std::puts("OK");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  yomiran::UseBinaryStandardStreams();
  const std::vector<std::string> argument = yomiran::Utf8Arguments(argc, argv);
  const std::string command = argument.size() > 1 ? argument[1] : "";
  const int arguments = static_cast<int>(argument.size()) - 2;
  if (argument.size() <= 1) {
    PrintUsage();
    return 2;
  }
  if (command == "--help" || command == "-h") {
    PrintUsage();
    return 0;
  }
  if (command == "--version") {
    std::printf("goiroku %s\n", GOIROKU_VERSION);
    return 0;
  }
  if (command == "import" || command == "export") {
    if (arguments != 2) return CommandLineError(command + ": expected DIC CSV");
    return ImportOrExport(command == "import", yomiran::NarrowPath(argument[2]).c_str(),
                          yomiran::NarrowPath(argument[3]).c_str());
  }
  if (command == "check") {
    if (arguments != 3) return CommandLineError("check: expected SURFACE READING POS");
    return Check(argument[2].c_str(), argument[3].c_str(), argument[4].c_str());
  }
  return CommandLineError(command + ": unknown command; expected import, export or check");
}
