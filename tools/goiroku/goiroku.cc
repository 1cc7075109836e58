// goiroku: the user dictionary from the command line.
//
//   goiroku import DIC CSV     compile the word list CSV into DIC
//   goiroku export DIC CSV     write the words of DIC to the word list CSV
//   goiroku check SURFACE READING POS
//   goiroku --help
//
// DIC must end in "ym_user.dic", with ymdic.bin beside it. On failure the
// library's result code and message go to the standard error stream and the
// exit status is 1; when an import stopped while reading the word list, the
// line of the list where reading stopped comes first. A wrong command line
// is named on the standard error stream with status 2.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Goiroku.h"
#include "base/utf8.h"
#include "wordlist/part_of_speech.h"
#include "wordlist/word_list_reader.h"

namespace {

constexpr const char kUsage[] =
    "usage: goiroku import DIC CSV\n"
    "       goiroku export DIC CSV\n"
    "       goiroku check SURFACE READING POS\n"
    "\n"
    "import compiles the word list CSV into the user dictionary DIC (replacing\n"
    "it only when every word passes); export writes the words of DIC to CSV;\n"
    "check checks one word. DIC is a path ending in ym_user.dic, with the\n"
    "system dictionary ymdic.bin in the same folder.\n"
    "\n"
    "A word list is UTF-8 text, one word a line: SURFACE,READING,POS. READING\n"
    "is katakana or hiragana with ' after the accented mora (no mark: flat);\n"
    "POS is a part-of-speech number. For example:\n"
    "\n"
    "  雨,ア'メ,0\n"
    "  東京,トーキョー,7\n"
    "\n"
    "Exit status: 0 on success; 1 when the library refused (its result code\n"
    "and message go to standard error, for an import that stopped while\n"
    "reading the list after CSV:LINE); 2 for a wrong command line.\n"
    "\n"
    "Part-of-speech numbers:\n";

void PrintUsage() {
  std::fputs(kUsage, stdout);
  for (int number = 0; number < yomiran::kPartOfSpeechCount; ++number) {
    const std::u16string_view name = yomiran::PartOfSpeechOf(number).name;
    std::string text;
    yomiran::AppendUtf8FromUtf16(name.data(), name.size(), &text);
    std::printf("  %2d %s\n", number, text.c_str());
  }
}

// A wrong command line: what is wrong.
int CommandLineError(const std::string& what) {
  std::fprintf(stderr, "goiroku: %s\n", what.c_str());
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

// The library does not say where in the word list an import stopped; when
// the word-list reader stops at the same code, it was while reading, and the
// reader knows the line. 0 otherwise.
size_t ImportStopLine(int code, const char* csvPath) {
  std::vector<yomiran::WordEntry> entries;
  size_t line = 0;
  return yomiran::ReadWordList(csvPath, &entries, &line) == code ? line : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  const int arguments = argc - 2;
  int code;
  if (command == "--help" || command == "-h") {
    PrintUsage();
    return 0;
  } else if (command == "import" || command == "export") {
    if (arguments != 2) return CommandLineError(command + ": expected DIC CSV");
    code = command == "import" ? Goiroku_Import(argv[2], argv[3])
                               : Goiroku_Export(argv[2], argv[3]);
  } else if (command == "check") {
    if (arguments != 3) return CommandLineError("check: expected SURFACE READING POS");
    int32_t pos = 0;
    if (!ParseNumber(argv[4], &pos))
      return CommandLineError(std::string("check: ") + argv[4] + ": expected a number");
    code = Goiroku_Check(argv[2], argv[3], pos);
  } else if (command.empty()) {
    return CommandLineError("expected import, export or check");
  } else {
    return CommandLineError(command + ": unknown command; expected import, export or check");
  }
  if (code == GOIROKU_OK) return 0;
  const size_t line = command == "import" ? ImportStopLine(code, argv[3]) : 0;
  if (line > 0) {
    std::fprintf(stderr, "goiroku: %s:%zu: %d: %s\n", argv[3], line, code,
                 Goiroku_GetLastError());
  } else {
    std::fprintf(stderr, "goiroku: %d: %s\n", code, Goiroku_GetLastError());
  }
  return 1;
}
