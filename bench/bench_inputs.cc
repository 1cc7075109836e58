/*
 * Turns the command line and a sentence file into the inputs the benchmarks run on.
 * LoadBenchInputs fills the BenchInputs it is given: first the folders and rounds, then the
 * sentence list, the long line and their character counts. MutableInputs hands out the one shared
 * instance for filling, Inputs the same one for reading. SystemImage takes its folder from that
 * instance on its first call, so the loading has to come first.
 */
#include "bench/bench_inputs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "base/file_reader.h"

namespace yomiran {
namespace {

// Column 2 of every line of id<TAB>text[<TAB>...] with a text.
std::vector<std::string> SentenceColumn(const std::string& tsv) {
  std::vector<std::string> sentences;
  std::istringstream lines(tsv);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t first = line.find('\t');
    if (first == std::string::npos) continue;
    const size_t second = line.find('\t', first + 1);
    // For "7<TAB>abc<TAB>x" the tabs are at 1 and 5, so the 3 bytes from 2 on are taken; without a
    // second tab the text runs to the line's end.
    std::string text = line.substr(first + 1, second == std::string::npos
                                                  ? std::string::npos
                                                  : second - first - 1);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (!text.empty()) sentences.push_back(std::move(text));
  }
  return sentences;
}

}  // namespace

size_t CountChars(const std::string& text) {
  size_t count = 0;
  // Continuation bytes (10xxxxxx) are skipped, so a three-byte kana counts once.
  for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

bool LoadBenchInputs(int argc, char** argv, BenchInputs* inputs) {
  std::string sentencesPath = YOMIRAN_BENCH_SENTENCES;
  inputs->dictionaryFolder = YOMIRAN_BENCH_DIC;
  inputs->mecabDictionaryFolder = YOMIRAN_BENCH_MECAB_DIC;
  std::string rounds;
  for (int i = 1; i < argc; ++i) {
    std::string* target = nullptr;
    if (std::strcmp(argv[i], "--sentences") == 0) target = &sentencesPath;
    if (std::strcmp(argv[i], "--rounds") == 0) target = &rounds;
    if (std::strcmp(argv[i], "--dic") == 0) target = &inputs->dictionaryFolder;
    if (std::strcmp(argv[i], "--mecab-dic") == 0) target = &inputs->mecabDictionaryFolder;
    // An option given as the last argument has no value after it and ends here too.
    if (target == nullptr || i + 1 == argc) {
      std::fprintf(stderr, "unknown option or missing value: %s\n", argv[i]);
      return false;
    }
    *target = argv[++i];
  }
  if (!rounds.empty()) {
    char* end = nullptr;
    const long value = std::strtol(rounds.c_str(), &end, 10);
    // "12x" stops the parse at the x and is refused; a number too large for long comes back as
    // LONG_MAX and fails the upper bound.
    if (*end != '\0' || value < 1 || value > 1000) {
      std::fprintf(stderr, "--rounds wants a number from 1 to 1000: %s\n", rounds.c_str());
      return false;
    }
    inputs->rounds = static_cast<int>(value);
  }

  std::string tsv;
  if (ReadWholeFile(sentencesPath, &tsv) != FileReadResult::kRead) {
    std::fprintf(stderr, "cannot read the sentences: %s\n", sentencesPath.c_str());
    return false;
  }
  const std::vector<std::string> distinct = SentenceColumn(tsv);
  if (distinct.empty()) {
    std::fprintf(stderr, "no sentences in %s\n", sentencesPath.c_str());
    return false;
  }
  inputs->sentences.clear();
  inputs->distinctSentences = distinct.size();
  // Whole copies are added, so 15000 distinct sentences become 30000. The check for an empty list
  // above is what lets this loop end.
  while (inputs->sentences.size() < kMinimumSentences)
    inputs->sentences.insert(inputs->sentences.end(), distinct.begin(), distinct.end());
  inputs->sentenceChars = 0;
  for (const std::string& sentence : inputs->sentences)
    inputs->sentenceChars += CountChars(sentence);
  inputs->longLine.clear();
  for (const std::string& sentence : distinct) inputs->longLine += sentence;
  inputs->longLineChars = CountChars(inputs->longLine);
  return true;
}

const ImageBuffer& SystemImage() {
  // Read once, on the first call; a folder changed afterwards has no effect on the image.
  static const ImageBuffer image = [] {
    ImageBuffer bytes;
    ReadWholeFile(Inputs().dictionaryFolder + "/ymdic.bin", &bytes);
    return bytes;
  }();
  return image;
}

std::string MecabArguments(const BenchInputs& inputs) {
  return "-d " + inputs.mecabDictionaryFolder + " -r " + inputs.mecabDictionaryFolder + "/dicrc";
}

const BenchInputs& Inputs() { return *MutableInputs(); }

BenchInputs* MutableInputs() {
  static BenchInputs inputs;
  return &inputs;
}

}  // namespace yomiran
