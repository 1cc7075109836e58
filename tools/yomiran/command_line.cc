/*
 * Turns the arguments into an Options and refuses combinations that contradict each other, without
 * opening any file. ParseCommandLine walks the arguments once from left to right, splits each
 * option into a name and an optional attached value, and stores what it finds. The checks that
 * involve two options wait until the walk is over, so they do not depend on the order in which the
 * options were given. Errors come back as text and an empty text means success, so the caller
 * tests the string before it uses the options.
 */
#include "tools/yomiran/command_line.h"

namespace yomiran {

// The format names and the range of -j are written out by hand here: a new format also has to go
// into the table ParseOutputFormat searches and into the --format message of ParseCommandLine.
const char kUsage[] =
    "usage: yomiran [OPTION ...] [--] [TEXT ...]\n"
    "\n"
    "Converts Japanese text (UTF-8) to phonetic strings, one line per text.\n"
    "With TEXT arguments, converts each of them; without, converts standard\n"
    "input line by line, the results in order, each of them out as soon as\n"
    "it is ready and no more input is waiting.\n"
    "\n"
    "  --dic DIR        folder holding ymdic.bin and, optionally, ym_user.dic;\n"
    "                   default: $YOMIRAN_DIC when it is not empty, else the\n"
    "                   dictionary the build or the installation made beside\n"
    "                   this program\n"
    "  --user-dic FILE  a compiled user dictionary from any path, used in place\n"
    "                   of the folder's ym_user.dic\n"
    "  --tsv            standard input holds lines id<TAB>text[<TAB>anything];\n"
    "                   output lines are id<TAB>result, in the same order\n"
    "  --format F       write each result as F:\n"
    "                     phonetic  the phonetic string (the default)\n"
    "                     kana      the katakana reading, pauses as 、\n"
    "                     phonemes  OpenJTalk's phonemes, pau at pauses\n"
    "                     prosody   the phonemes with the prosody symbols\n"
    "                               ^ $ ? _ # [ ]\n"
    "                     json      one JSON object: the text, the phonetic\n"
    "                               string, its accent phrases and words\n"
    "                     words     one word a line: surface, parts of\n"
    "                               speech, reading, pronunciation, accent,\n"
    "                               whether it opens an accent phrase, kind,\n"
    "                               base form, the dictionary's reading;\n"
    "                               an empty line after each text\n"
    "                     labels    OpenJTalk's full-context labels, one a\n"
    "                               line; an empty line after each text\n"
    "                     timings   the text spoken: one phoneme a line, its\n"
    "                               start and end in seconds and its name\n"
    "                               (0.310<TAB>0.435<TAB>k), sil first and\n"
    "                               last; an empty line after each text\n"
    "  --numbers N      how the phonetic string writes numbers: tags (the\n"
    "                   default) or spoken, as morae with their accent; the\n"
    "                   other formats always speak them\n"
    "  --wav FILE, -o FILE\n"
    "                   speak the texts, one after the other, into the WAVE\n"
    "                   file FILE (16-bit mono), written once every text is\n"
    "                   spoken and not at all when one fails; the results go\n"
    "                   to standard output only when --format is given\n"
    "  --voice FILE     the HTS voice (.htsvoice) to speak with; default:\n"
    "                   $YOMIRAN_VOICE when it is not empty, else the installed\n"
    "                   hts-voice-nitech-jp-atr503-m001\n"
    "  -j N             convert on N threads, 1 to 256, at most one a processor\n"
    "                   (output order unchanged)\n"
    "  --help           this text\n"
    "  --version        the version of yomiran\n"
    "  --               ends the options: what follows are TEXTs, even those\n"
    "                   that begin with '-'\n"
    "\n"
    "A long option also takes its value as --dic=DIR.\n"
    "\n"
    "Exit status: 0 when every text converted; 1 when some text failed (its\n"
    "line number and the reason go to standard error, and its output line is\n"
    "empty, and no WAVE file is written); 2 for a wrong argument, a missing or\n"
    "damaged dictionary or voice, or a WAVE file that cannot be written.\n";

namespace {

// Takes decimal digits alone, so "+4" and " 4" fail while "007" gives 7. *threads is written only
// on success.
bool ParseThreads(const std::string& text, int* threads) {
  // At most three digits keep value at 999 or less, so the arithmetic below cannot overflow.
  if (text.empty() || text.size() > 3) return false;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    // "128" goes through 1 and 12 to 128.
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 256) return false;
  *threads = value;
  return true;
}

}  // namespace

// Depends on both wave and format, so its answer is final only after the last argument has been
// read.
bool Speaks(const Options& options) {
  return !options.wave.empty() || options.format == OutputFormat::kTimings;
}

// A repeated option overwrites its earlier value, while texts add up. After an error, options
// still holds whatever was stored before the wrong argument.
std::string ParseCommandLine(int argc, const char* const* argv, Options* options) {
  bool optionsEnded = false;
  // kTags is also the default, so options->numbers alone cannot tell an explicit "--numbers tags"
  // from no option at all.
  bool numbersGiven = false;
  // Needed for the same reason: "--format phonetic" stores the default, yet beside --wav it asks
  // for the results as well.
  bool formatGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An empty argument counts as a text, and texts may stand between options. A lone "-" is not a
    // text: it runs down to the unknown option message.
    if (optionsEnded || arg.empty() || arg[0] != '-') {
      options->texts.push_back(arg);
      continue;
    }
    // Only the first "--" gets here; a second one has already been taken as a text.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // The option's name, and its value when it comes attached to it:
    // --name=value, -jN.
    std::string name = arg;
    std::string value;
    bool attached = false;
    // The first '=' splits, so "--dic=a=b" gives the value "a=b". Short options do not split
    // there: "-ofile" gives "file", but "-o=file" gives "=file".
    const size_t equals = arg.find('=');
    if (arg.compare(0, 2, "--") == 0 && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      attached = true;
    } else if ((arg.compare(0, 2, "-j") == 0 || arg.compare(0, 2, "-o") == 0) &&
               arg.size() > 2) {
      name = arg.substr(0, 2);
      value = arg.substr(2);
      attached = true;
    }
    // The value of an option that takes one: attached, or the next argument.
    auto takeValue = [&]() {
      // The next argument is taken whatever it looks like: "--dic --tsv" makes "--tsv" the folder.
      // An attached but empty value, as in "--dic=", does not fall back to the next argument and
      // fails. Advancing i keeps the loop from reading the value again as an argument.
      if (!attached && i + 1 < argc) value = argv[++i];
      return !value.empty();
    };

    if (name == "--help" || name == "-h" || name == "--version") {
      if (attached) return name + ": takes no value";
      options->action = name == "--version" ? Options::Action::kVersion
                                             : Options::Action::kHelp;
      // Leaves at once, so later arguments are not looked at and the checks after the loop are
      // skipped; a wrong argument before this one has already been reported.
      return std::string();
    } else if (name == "--tsv") {
      if (attached) return name + ": takes no value";
      options->tsv = true;
    } else if (name == "--dic") {
      if (!takeValue()) return name + ": expected a folder";
      options->dictionary = value;
    } else if (name == "--user-dic") {
      if (!takeValue()) return name + ": expected a file";
      options->userDictionary = value;
    } else if (name == "--format") {
      if (!takeValue() || !ParseOutputFormat(value, &options->format))
        return name +
               ": expected phonetic, kana, phonemes, prosody, json, words, labels or timings";
      formatGiven = true;
    } else if (name == "--numbers") {
      if (!takeValue() || !ParseNumberForm(value, &options->numbers))
        return name + ": expected tags or spoken";
      numbersGiven = true;
    } else if (name == "--wav" || name == "-o") {
      if (!takeValue()) return name + ": expected a file";
      options->wave = value;
    } else if (name == "--voice") {
      if (!takeValue()) return name + ": expected a file";
      options->voice = value;
    } else if (name == "-j") {
      if (!takeValue() || !ParseThreads(value, &options->threads))
        return name + ": expected a number from 1 to 256";
    } else {
      // Names the whole argument, attached value included, as in "--foo=1: unknown option".
      return arg + ": unknown option";
    }
  }
  // Texts may follow --tsv, so this can be decided only here.
  if (options->tsv && !options->texts.empty())
    return "--tsv: reads standard input; it takes no TEXT arguments";
  if (!options->voice.empty() && !Speaks(*options))
    return "--voice: the texts are spoken only with --wav or --format timings";
  // "--wav a.wav" alone gives false; adding "--format json" gives true.
  options->writesResults = options->wave.empty() || formatGiven;
  if (options->format != OutputFormat::kPhonetic) {
    if (numbersGiven && options->numbers == NumberForm::kTags)
      return "--numbers: tags is for the phonetic format; the others speak numbers";
    // Without --numbers, "--format kana" arrives here still holding the default kTags; this makes
    // kSpoken hold for every format but the phonetic one.
    options->numbers = NumberForm::kSpoken;
  }
  return std::string();
}

}  // namespace yomiran
