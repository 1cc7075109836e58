/*
 * Runs one contender at a time over a list of sentences, on converter instances made once and kept
 * between passes. Callers check creationError() before the first Pass, which uses the instances
 * without testing them. A pass stops at the first sentence that fails and returns a fixed message,
 * so null means the whole list was processed.
 */
#include "bench/contenders.h"

#include <benchmark/benchmark.h>

namespace yomiran {

const char* ContenderName(Contender contender) {
  // Indexed by the enum value, so the order must follow Contender; kContenders itself is past the
  // end.
  static const char* const kNames[kContenders] = {"yomiran", "mecab_text", "mecab_nodes"};
  return kNames[contender];
}

Contenders::Contenders(const BenchInputs& inputs)
    : output_(64 * inputs.longLine.size() + 4096) {
  int code = 0;
  handle_ = Yomiran_Create_Ptr(SystemImage().data(), nullptr, &code);
  mecab_ = mecab_new2(MecabArguments(inputs).c_str());
  if (handle_ == nullptr) creationError_ = "Yomiran_Create_Ptr failed";
  // When both creations fail, this message replaces the one above.
  if (mecab_ == nullptr) creationError_ = "MeCab cannot open its dictionary";
}

Contenders::~Contenders() {
  if (handle_ != nullptr) Yomiran_Release(handle_);
  if (mecab_ != nullptr) mecab_destroy(mecab_);
}

const char* Contenders::Pass(Contender contender, const std::vector<std::string>& sentences) {
  switch (contender) {
    case kYomiran:
      for (const std::string& sentence : sentences) {
        if (Yomiran_Convert_utf8(handle_, sentence.c_str(), output_.data(),
                                 static_cast<uint32_t>(output_.size())) != YOMIRAN_OK)
          return "Yomiran_Convert_utf8 failed";
      }
      return nullptr;
    case kMecabText:
      for (const std::string& sentence : sentences) {
        const char* result = mecab_sparse_tostr2(mecab_, sentence.data(), sentence.size());
        if (result == nullptr) return "mecab_sparse_tostr2 failed";
        benchmark::DoNotOptimize(result);
      }
      return nullptr;
    case kMecabNodes:
      for (const std::string& sentence : sentences) {
        const mecab_node_t* node = mecab_sparse_tonode2(mecab_, sentence.data(), sentence.size());
        if (node == nullptr) return "mecab_sparse_tonode2 failed";
        size_t nodes = 0;
        // Walking the whole list makes the pass visit each node, as a user of the node API would.
        for (; node != nullptr; node = node->next) ++nodes;
        benchmark::DoNotOptimize(nodes);
      }
      return nullptr;
    case kContenders:
      break;
  }
  return "no such contender";
}

}  // namespace yomiran
