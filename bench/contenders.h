// The three contenders of the comparison with MeCab, each a pass over the
// same sentences: Yomiran's conversion (UTF-8 text in, phonetic string out),
// MeCab's text parse (text in, its text output out: the same kind of work)
// and MeCab's node API (no text output).
#ifndef YOMIRAN_BENCH_CONTENDERS_H_
#define YOMIRAN_BENCH_CONTENDERS_H_

#include <mecab.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "bench/bench_inputs.h"

namespace yomiran {

enum Contender : size_t { kYomiran = 0, kMecabText = 1, kMecabNodes = 2, kContenders = 3 };

// The name of a contender in the figures: "yomiran", "mecab_text",
// "mecab_nodes".
const char* ContenderName(Contender contender);

// An instance of each, made by the constructor (Yomiran's over the shared
// image, MeCab's over its dictionary folder) and released by the destructor.
// One thread at a time.
class Contenders {
 public:
  explicit Contenders(const BenchInputs& inputs);
  ~Contenders();
  Contenders(const Contenders&) = delete;
  Contenders& operator=(const Contenders&) = delete;

  // Null when both instances were made, else what failed.
  const char* creationError() const { return creationError_; }

  // A pass of contender over every sentence; null when it succeeds, else
  // what failed.
  const char* Pass(Contender contender, const std::vector<std::string>& sentences);

 private:
  ConverterHandle* handle_ = nullptr;
  mecab_t* mecab_ = nullptr;
  const char* creationError_ = nullptr;
  std::vector<char> output_;
};

}  // namespace yomiran

#endif  // YOMIRAN_BENCH_CONTENDERS_H_
