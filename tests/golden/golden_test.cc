// Conversions of sentences of every kind (prose, a question, numbers with
// counters, Latin-letter words, loanwords, an unknown kanji, symbols) with
// the real dictionary, against the reviewed results in golden.tsv. Skipped
// when the build made no dictionary.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "Yomiran.h"

namespace {

struct GoldenLine {
  std::string text;
  std::string expected;
};

std::vector<GoldenLine> ReadGolden() {
  std::vector<GoldenLine> lines;
  std::ifstream in(YOMIRAN_GOLDEN_FILE);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (line.empty() || tab == std::string::npos) continue;
    lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return lines;
}

TEST(GoldenTest, SentencesConvertAsReviewed) {
  struct stat status;
  const std::string dictionary = std::string(YOMIRAN_SYSTEM_DICTIONARY_DIR) + "/ymdic.bin";
  if (stat(dictionary.c_str(), &status) != 0) GTEST_SKIP() << "no " << dictionary;
  const std::vector<GoldenLine> golden = ReadGolden();
  ASSERT_FALSE(golden.empty()) << "cannot read " << YOMIRAN_GOLDEN_FILE;

  int code = -1;
  ConverterHandle* handle = Yomiran_Create(YOMIRAN_SYSTEM_DICTIONARY_DIR, &code);
  ASSERT_EQ(code, 0);
  for (const GoldenLine& line : golden) {
    std::vector<char> result(4096);
    EXPECT_EQ(Yomiran_Convert_utf8(handle, line.text.c_str(), result.data(),
                                   static_cast<uint32_t>(result.size())),
              0)
        << line.text;
    EXPECT_EQ(std::string(result.data()), line.expected)
        << line.text << "\n(after a deliberate change, run tests/golden/regenerate)";
  }
  Yomiran_Release(handle);
}

}  // namespace
