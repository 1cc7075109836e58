// goiroku: the user dictionary from the command line.
//
//   goiroku import DIC CSV     compile the word list CSV into DIC
//   goiroku export DIC CSV     write the words of DIC to the word list CSV
//   goiroku check SURFACE READING POS
//
// DIC must end in "ym_user.dic", with ymdic.bin beside it. On failure the
// library's message goes to the standard error stream and the exit status
// is 1; a wrong command line gives the usage and status 2.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Goiroku.h"
#include "converter/core/utf8.h"
#include "wordlist/part_of_speech.h"

namespace {

void PrintUsage() {
  std::fputs(
      "usage: goiroku import DIC CSV\n"
      "       goiroku export DIC CSV\n"
      "       goiroku check SURFACE READING POS\n"
      "DIC is a path ending in ym_user.dic, with ymdic.bin in the same folder.\n"
      "POS is a part-of-speech number:\n",
      stderr);
  for (int number = 0; number < yomiran::kPartOfSpeechCount; ++number) {
    const std::u16string_view name = yomiran::PartOfSpeechOf(number).name;
    std::string text;
    yomiran::AppendUtf8FromUtf16(name.data(), name.size(), &text);
    std::fprintf(stderr, "  %2d %s\n", number, text.c_str());
  }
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

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  int code;
  if ((command == "import" || command == "export") && argc == 4) {
    code = command == "import" ? Goiroku_Import(argv[2], argv[3])
                               : Goiroku_Export(argv[2], argv[3]);
  } else if (command == "check" && argc == 5) {
    int32_t pos = 0;
    if (!ParseNumber(argv[4], &pos)) {
      PrintUsage();
      return 2;
    }
    code = Goiroku_Check(argv[2], argv[3], pos);
  } else {
    PrintUsage();
    return 2;
  }
  if (code != GOIROKU_OK) {
    std::fprintf(stderr, "goiroku: %d: %s\n", code, Goiroku_GetLastError());
    return 1;
  }
  return 0;
}
