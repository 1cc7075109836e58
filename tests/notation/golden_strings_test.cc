// The reviewed conversions of tests/golden/golden.tsv (prose, a question,
// numbers with counters, Latin-letter words, symbols) read, are written back
// as they were, and render in every form.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "notation/phonetic_reader.h"
#include "notation/renderers.h"

namespace yomiran {
namespace {

// Takes each line as text, tab, phonetic string and sends the string through the reader and every
// renderer. The text itself serves only RenderJson.
TEST(GoldenStringsTest, EveryReviewedConversionReadsAndRenders) {
  std::ifstream in(YOMIRAN_GOLDEN_FILE);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string text = line.substr(0, tab);
    const std::string phonetic = line.substr(tab + 1);
    ++count;
    PhoneticSentence sentence;
    std::string error;
    // Stops the test at the first string that does not read, since the renderers need the
    // sentence. Their own checks are EXPECT, so one failing form does not hide the others.
    ASSERT_TRUE(ReadPhoneticUtf8(phonetic, &sentence, &error)) << phonetic << ": " << error;
    std::string written;
    const std::u16string units = RenderPhonetic(sentence);
    AppendUtf8FromUtf16(units.data(), units.size(), &written);
    // Reading and writing back must give the same bytes, so the reader may lose nothing that
    // RenderPhonetic would have to write.
    EXPECT_EQ(written, phonetic);
    std::string kana;
    std::string json;
    std::u16string spoken;
    std::vector<std::string> phonemes;
    std::vector<std::string> prosody;
    EXPECT_TRUE(RenderKana(sentence, &kana, &error)) << phonetic << ": " << error;
    EXPECT_TRUE(RenderPhonemes(sentence, &phonemes, &error)) << phonetic << ": " << error;
    EXPECT_TRUE(RenderProsody(sentence, &prosody, &error)) << phonetic << ": " << error;
    EXPECT_TRUE(RenderJson(text, sentence, &json, &error)) << phonetic << ": " << error;
    EXPECT_TRUE(RenderSpokenPhonetic(sentence, &spoken, &error)) << phonetic << ": " << error;
  }
  // If the file cannot be opened the loop never runs, and without this check the test would pass
  // having tested nothing.
  EXPECT_GT(count, 0) << "cannot read " << YOMIRAN_GOLDEN_FILE;
}

}  // namespace
}  // namespace yomiran
