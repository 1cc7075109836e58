// The command line of yomiran: its options and their checks.
#ifndef YOMIRAN_TOOLS_YOMIRAN_COMMAND_LINE_H_
#define YOMIRAN_TOOLS_YOMIRAN_COMMAND_LINE_H_

#include <string>
#include <vector>

#include "tools/yomiran/output_format.h"

namespace yomiran {

struct Options {
  enum class Action { kConvert, kHelp, kVersion };
  Action action = Action::kConvert;
  std::string dictionary;      // --dic; empty: the default folder
  std::string userDictionary;  // --user-dic; empty: the folder's ym_user.dic
  bool tsv = false;
  int threads = 1;
  OutputFormat format = OutputFormat::kPhonetic;
  // Whether each text's result is written to standard output: not when the
  // speech goes to a file and no --format asks for a result as well.
  bool writesResults = true;
  std::string wave;   // --wav, -o: the file the speech of the texts goes to
  std::string voice;  // --voice; empty: $YOMIRAN_VOICE, else the installed voice
  NumberForm numbers = NumberForm::kTags;  // kSpoken unless format is phonetic
  std::vector<std::string> texts;  // TEXT arguments, in their order
};

// Reads argv[1..argc-1] into options; "--help" or "--version" ends the
// reading. Returns the empty text, or the message of the first wrong
// argument, which names it ("-j: expected a number from 1 to 256").
std::string ParseCommandLine(int argc, const char* const* argv, Options* options);

// Whether the texts are spoken: into a WAVE file, or for their timings.
bool Speaks(const Options& options);

// The text of yomiran --help.
extern const char kUsage[];

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_COMMAND_LINE_H_
