// Instances on eight threads, all made over one shared system image and one
// shared user image, convert different sentences at the same time and give
// exactly what one instance gives on one thread. scripts/tsan runs this
// under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "tests/reliability/reliability_texts.h"
#include "tests/reliability/system_dictionary.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::BuildUserDictionary;
using testing::Token;

constexpr int kThreads = 8;
enum Variant { kUtf16, kUtf8, kCodePage, kVariantCount };

// The result of one conversion: its code and its text as UTF-8 (code-page
// results as their bytes).
struct Result {
  int code;
  std::string text;
  bool operator==(const Result& other) const {
    return code == other.code && text == other.text;
  }
};

Result Convert(ConverterHandle* handle, const std::u16string& sentence, Variant variant) {
  Result result{-1, {}};
  switch (variant) {
    case kUtf16: {
      char16_t out[4096];
      result.code = Yomiran_Convert_utf16(handle, sentence.c_str(), out, 4096);
      result.text = Utf8(out);
      break;
    }
    case kUtf8: {
      char out[8192];
      result.code = Yomiran_Convert_utf8(handle, Utf8(sentence).c_str(), out, sizeof out);
      result.text = out;
      break;
    }
    default: {
      // The UTF-8 bytes read as code-page text: sequences to replace.
      char out[8192];
      result.code = Yomiran_Convert_sjis(handle, Utf8(sentence).c_str(), out, sizeof out);
      result.text = out;
    }
  }
  return result;
}

class SharedImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::ReadSystemDictionary(&system_))
      GTEST_SKIP() << "no ymdic.bin in " << testing::kSystemDictionaryFolder;
    // A user word that reads 図書館 as ライブラリー, cheap enough to win.
    user_ = BuildUserDictionary({{u"図書館", Token(1, -20000, {44, 11, 71, 44, 45, 152}, 1)}});
  }

  ConverterHandle* Create() {
    int code = -1;
    ConverterHandle* handle = Yomiran_Create_Ptr(system_.data(), user_.data(), &code);
    EXPECT_EQ(code, YOMIRAN_OK);
    return handle;
  }

  std::string system_;
  std::string user_;
};

TEST_F(SharedImageTest, EightThreadsGiveTheSingleThreadResults) {
  const std::vector<std::u16string>& sentences = SampleSentences();
  const size_t count = sentences.size();

  // expected[v][i]: variant v of sentence i, one instance on this thread.
  std::vector<std::vector<Result>> expected(kVariantCount);
  ConverterHandle* single = Create();
  ASSERT_NE(single, nullptr);
  for (int v = 0; v < kVariantCount; ++v)
    for (const std::u16string& sentence : sentences)
      expected[v].push_back(Convert(single, sentence, static_cast<Variant>(v)));
  Yomiran_Release(single);

  // Each thread makes its own instance, waits for the others, then goes
  // through every variant of every sentence, starting at a sentence of its
  // own so that the threads convert different sentences at any moment.
  std::vector<std::vector<std::vector<Result>>> results(
      kThreads, std::vector<std::vector<Result>>(kVariantCount, std::vector<Result>(count)));
  std::atomic<int> created{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ConverterHandle* handle = Create();
      ++created;
      while (created.load() < kThreads) std::this_thread::yield();
      if (handle == nullptr) return;
      for (int v = 0; v < kVariantCount; ++v) {
        for (size_t k = 0; k < count; ++k) {
          const size_t i = (t * count / kThreads + k) % count;
          results[t][v][i] = Convert(handle, sentences[i], static_cast<Variant>(v));
        }
      }
      Yomiran_Release(handle);
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (int t = 0; t < kThreads; ++t)
    for (int v = 0; v < kVariantCount; ++v)
      for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(results[t][v][i].code, expected[v][i].code)
            << "thread " << t << ", variant " << v << ": " << Utf8(sentences[i]);
        EXPECT_EQ(results[t][v][i].text, expected[v][i].text)
            << "thread " << t << ", variant " << v << ": " << Utf8(sentences[i]);
      }
  // The shared user image is in use.
  std::string all;
  for (const Result& result : expected[kUtf16]) all += result.text;
  EXPECT_NE(all.find("ラ'イブラリー"), std::string::npos);
}

}  // namespace
}  // namespace yomiran
