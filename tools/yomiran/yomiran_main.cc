// yomiran: converts Japanese text to phonetic strings from the command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "tools/yomiran/converter_pool.h"
#include "tools/yomiran/result_text.h"

namespace {

constexpr const char kUsage[] =
    "usage: yomiran [--dic DIR] [--tsv] [-j N] [TEXT ...]\n"
    "\n"
    "Converts Japanese text (UTF-8) to phonetic strings, one line per text.\n"
    "With TEXT arguments, converts each of them; without, converts standard\n"
    "input line by line as it arrives.\n"
    "\n"
    "  --dic DIR  folder holding ymdic.bin and, optionally, ym_user.dic;\n"
    "             default: $YOMIRAN_DIC, else the dictionary the build or the\n"
    "             installation made beside this program\n"
    "  --tsv      input lines are id<TAB>text[<TAB>anything]; output lines\n"
    "             are id<TAB>phonetic string, in the same order\n"
    "  -j N       convert on N threads (output order unchanged)\n"
    "  --help     this text\n"
    "\n"
    "Exit status: 0 when every text converted; 1 when some text failed (its\n"
    "result code and explanation go to standard error and its output line\n"
    "is empty); 2 for bad arguments or a missing or damaged dictionary (the\n"
    "result code and its explanation go to standard error).\n";

struct Options {
  std::string dictionary;
  bool tsv = false;
  int threads = 1;
  std::vector<std::string> texts;
};

// The folder of the running program.
std::string ProgramFolder(const char* argv0) {
  std::string path;
#if defined(_WIN32)
  char buffer[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  if (length > 0 && length < MAX_PATH) path.assign(buffer, length);
  const char separator = '\\';
#else
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length > 0 && static_cast<size_t>(length) < sizeof buffer) path.assign(buffer, length);
  const char separator = '/';
#endif
  if (path.empty()) path = argv0;
  const size_t end = path.find_last_of(separator);
  return end == std::string::npos ? "." : path.substr(0, end);
}

bool Exists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// --dic, else $YOMIRAN_DIC, else the installed data folder, else the build
// tree's dictionary folder.
std::string DictionaryFolder(const Options& options, const char* argv0) {
  if (!options.dictionary.empty()) return options.dictionary;
  if (const char* fromEnvironment = std::getenv("YOMIRAN_DIC")) return fromEnvironment;
  const std::string program = ProgramFolder(argv0);
  for (const char* relative : {"/../share/yomiran", "/../dic"}) {
    const std::string folder = program + relative;
    if (Exists(folder + "/ymdic.bin")) return folder;
  }
  return program + "/../share/yomiran";
}

bool ParseOptions(int argc, char** argv, Options* options, bool* help) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      *help = true;
    } else if (arg == "--tsv") {
      options->tsv = true;
    } else if (arg == "--dic" && i + 1 < argc) {
      options->dictionary = argv[++i];
    } else if (arg == "-j" && i + 1 < argc) {
      options->threads = std::atoi(argv[++i]);
      if (options->threads < 1 || options->threads > 256) return false;
    } else if (arg == "--") {
      for (++i; i < argc; ++i) options->texts.push_back(argv[i]);
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else {
      options->texts.push_back(arg);
    }
  }
  return true;
}

// One input line: its id (tsv mode) and its text.
struct Line {
  std::string id;
  std::string text;
};

Line SplitLine(const std::string& raw, bool tsv) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!tsv) return Line{"", line};
  const size_t tab = line.find('\t');
  if (tab == std::string::npos) return Line{line, ""};
  const size_t end = line.find('\t', tab + 1);
  return Line{line.substr(0, tab),
              line.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1)};
}

// Converts lines and prints them in order; false when some line failed.
bool ConvertAndPrint(yomiran::ConverterPool* pool, const std::vector<Line>& lines,
                     bool tsv, size_t firstLineNumber) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const Line& line : lines) texts.push_back(line.text);
  const std::vector<yomiran::Conversion> results = pool->ConvertAll(texts);
  bool allConverted = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (results[i].code != 0) {
      allConverted = false;
      std::fprintf(stderr, "yomiran: line %zu: %d: %s\n", firstLineNumber + i,
                   results[i].code, yomiran::ResultText(results[i].code));
    }
    if (tsv) std::cout << lines[i].id << '\t';
    std::cout << results[i].phonetic << '\n';
  }
  std::cout.flush();
  return allConverted;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool help = false;
  if (!ParseOptions(argc, argv, &options, &help)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }

  const std::string folder = DictionaryFolder(options, argv[0]);
  yomiran::ConverterPool pool;
  if (const int code = pool.Open(folder, options.threads)) {
    std::fprintf(stderr, "yomiran: %s: %d: %s\n", folder.c_str(), code,
                 yomiran::ResultText(code));
    return 2;
  }

  bool allConverted = true;
  if (!options.texts.empty()) {
    std::vector<Line> lines;
    for (const std::string& text : options.texts) lines.push_back(SplitLine(text, options.tsv));
    allConverted = ConvertAndPrint(&pool, lines, options.tsv, 1);
  } else {
    // One line at a time on one thread, so that output follows input; a
    // batch per round on several.
    std::ios::sync_with_stdio(false);
    const size_t batch = options.threads == 1 ? 1 : 64 * static_cast<size_t>(options.threads);
    std::vector<Line> lines;
    size_t lineNumber = 1;
    std::string raw;
    while (std::getline(std::cin, raw)) {
      lines.push_back(SplitLine(raw, options.tsv));
      if (lines.size() == batch) {
        allConverted &= ConvertAndPrint(&pool, lines, options.tsv, lineNumber);
        lineNumber += lines.size();
        lines.clear();
      }
    }
    allConverted &= ConvertAndPrint(&pool, lines, options.tsv, lineNumber);
  }
  return allConverted ? 0 : 1;
}
