// The word-feature section: its table read in place, found after the word
// lexicon, refused when damaged, and absent from older dictionaries.
#include "dictionary/word_feature_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Yomiran.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"
#include "dictionary/frame.h"
#include "dictionary/system_dictionary.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

// The empty name at id 1 must keep its place, so that id 2 still gets its own text.
const std::vector<std::string> kFeatures = {"BOS/EOS,*,*,*,*,*", "", "名詞,一般,*,*,*,*"};

TEST(WordFeatureTableTest, GivesTheNamesOfEachId) {
  const std::string body = EncodeWordFeatureTable(kFeatures);
  WordFeatureTable table;
  ASSERT_TRUE(table.Attach(ViewOf(body)));
  EXPECT_TRUE(table.present());
  for (size_t id = 0; id < kFeatures.size(); ++id)
    EXPECT_EQ(table.FeaturesOf(static_cast<uint16_t>(id)), kFeatures[id]) << id;
  // Id 3 is one past the last and reads as an empty name, which a caller cannot tell from id 1's.
  EXPECT_EQ(table.FeaturesOf(3), "");
  EXPECT_FALSE(WordFeatureTable().present());
}

TEST(WordFeatureTableTest, DamagedBodiesAreRefused) {
  const std::string good = EncodeWordFeatureTable(kFeatures);
  auto withU32 = [&](size_t offset, uint32_t value) {
    return testing::WithU32At(good, offset, value);
  };
  // The count is at offset 4 and the ends start at 8, four bytes each, so 8 + 4 * 2 = 16 is the
  // third of them. The first name alone is 17 bytes long, so a 1 there falls below an earlier end,
  // and 10000 points past the texts.
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"empty", ""},
      {"wrong magic", "WFT2" + good.substr(4)},
      {"more ids than the body holds", withU32(4, 1000)},
      {"an end that falls", withU32(8 + 4 * 2, 1)},
      {"an end past the texts", withU32(8 + 4 * 2, 10000)},
      {"cut short", good.substr(0, good.size() - 1)},
  };
  for (const auto& c : cases) {
    WordFeatureTable table;
    EXPECT_FALSE(table.Attach(ViewOf(c.body))) << c.name;
    EXPECT_FALSE(table.present()) << c.name;
  }
}

// The trailer is added as it stands, without a frame, so that a case can put nothing, a whole
// frame or a broken one behind the lexicon.
std::string DictionaryWith(const std::string& trailer) {
  return testing::TestDictionary().Word(u"雨", testing::Token(2, 0, {10, 42}, 1)).Build() +
         trailer;
}

std::string Frame(const char* magic, const std::string& body) {
  std::string frame;
  AppendFrame(&frame, magic, body);
  return frame;
}

TEST(WordFeatureSectionTest, IsFoundAfterTheWordLexiconOnly) {
  const std::string body = EncodeWordFeatureTable(kFeatures);
  const struct {
    const char* name;
    std::string image;
    bool found;
  } cases[] = {
      {"none (an older dictionary)", DictionaryWith(""), false},
      {"after the lexicon", DictionaryWith(Frame(kWordFeatureMagic, body)), true},
      {"another frame there", DictionaryWith(Frame("XXXX", body)), false},
      {"a frame cut short", DictionaryWith(Frame(kWordFeatureMagic, body).substr(0, 12)), false},
  };
  for (const auto& c : cases) {
    SystemSectionBodies bodies;
    // Whatever follows the lexicon, the system sections must still be found; their bodies then
    // tell the search where to start.
    ASSERT_EQ(FindSystemSections(ViewOf(c.image), &bodies), kSystemSectionCount) << c.name;
    ByteView found;
    EXPECT_EQ(FindSectionAfterLexicon(ViewOf(c.image), bodies, kWordFeatureMagic, &found), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(found.data), found.size), body);
    }
    // Unbounded, as Yomiran_Create_Ptr gives it, nothing says where the
    // lexicon ends.
    const ByteView unbounded{ViewOf(c.image).data, ByteView::kUnbounded};
    // The bodies are filled again from the unbounded view, so the search below fails even for the
    // image whose section was found above.
    ASSERT_EQ(FindSystemSections(unbounded, &bodies), kSystemSectionCount) << c.name;
    EXPECT_FALSE(FindSectionAfterLexicon(unbounded, bodies, kWordFeatureMagic, &found)) << c.name;
  }
}

TEST(WordFeatureSectionTest, LoadsWithTheDictionaryAndADamagedOneIsRefused) {
  const std::string good = DictionaryWith(Frame(kWordFeatureMagic, EncodeWordFeatureTable(kFeatures)));
  ConversionEngine engine;
  // The empty view stands for no user dictionary. The table is read in place, so the image is
  // declared before the engine and outlives it.
  ASSERT_EQ(AttachImages(&engine, ViewOf(good), ByteView{}), YOMIRAN_OK);
  EXPECT_EQ(engine.wordFeatures.FeaturesOf(2), "名詞,一般,*,*,*,*");

  const std::string older = DictionaryWith("");
  ConversionEngine olderEngine;
  ASSERT_EQ(AttachImages(&olderEngine, ViewOf(older), ByteView{}), YOMIRAN_OK);
  EXPECT_FALSE(olderEngine.wordFeatures.present());

  // The frame is whole and has the right magic, but its body is no table. A section that is found
  // and cannot be attached fails the load with its own error, while a missing one, as above, only
  // leaves the table not present.
  const std::string damaged = DictionaryWith(Frame(kWordFeatureMagic, "WFT2"));
  ConversionEngine damagedEngine;
  EXPECT_EQ(AttachImages(&damagedEngine, ViewOf(damaged), ByteView{}),
            YOMIRAN_ERR_WORD_FEATURES);
}

}  // namespace
}  // namespace yomiran
