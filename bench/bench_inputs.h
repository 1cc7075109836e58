// The inputs every benchmark shares: the sentences, the long line and the
// dictionary folders, chosen on the command line.
#ifndef YOMIRAN_BENCH_BENCH_INPUTS_H_
#define YOMIRAN_BENCH_BENCH_INPUTS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "base/image_buffer.h"

namespace yomiran {

// The sentences are repeated until there are at least this many.
constexpr size_t kMinimumSentences = 20000;

struct BenchInputs {
  std::string dictionaryFolder;       // holds ymdic.bin
  std::string mecabDictionaryFolder;  // a MeCab dictionary with its dicrc
  // Rounds of the interleaved comparison with MeCab.
  int rounds = 15;

  // Column 2 of the sentence file, repeated to kMinimumSentences or more,
  // and the characters (code points) they hold. The first
  // distinctSentences of them are the file's, once each.
  std::vector<std::string> sentences;
  size_t distinctSentences = 0;
  size_t sentenceChars = 0;
  // Every distinct sentence once, joined without line breaks.
  std::string longLine;
  size_t longLineChars = 0;
};

// Reads the options --sentences FILE, --dic DIR, --mecab-dic DIR (the
// defaults are those of the build) and --rounds N, and loads the sentences.
// Returns false, with a message on the standard error stream, for an
// unknown option, a bad number of rounds or an unreadable sentence file.
bool LoadBenchInputs(int argc, char** argv, BenchInputs* inputs);

// The arguments that make MeCab use the dictionary folder and its dicrc.
std::string MecabArguments(const BenchInputs& inputs);

// The inputs loaded by the program's main.
const BenchInputs& Inputs();
BenchInputs* MutableInputs();

// The bytes of ymdic.bin in the dictionary folder, read once as the
// libraries read images (empty when it cannot be read). Instances of several
// threads share it.
const ImageBuffer& SystemImage();

// The number of code points of UTF-8 text.
size_t CountChars(const std::string& text);

}  // namespace yomiran

#endif  // YOMIRAN_BENCH_BENCH_INPUTS_H_
