/*
 * Tests the phrase model, a table of weights looked up by 32-bit key, from its writing to its
 * reading. AppendPhraseModel writes a frame of bytes, and PhraseModel::Find reads it back or gives
 * a model that is not present. The tests cover lookups in sparse and full tables, damaged frames,
 * and a model stored behind a part-of-speech table.
 */
#include "dictionary/phrase_model.h"

#include <gtest/gtest.h>

#include <string>

#include "base/byte_writer.h"
#include "dictionary/pos_table.h"

namespace yomiran {
namespace {

std::string Model(int32_t bias, int32_t ruleWeight,
                  std::vector<std::pair<uint32_t, int32_t>> weights) {
  std::string out;
  AppendPhraseModel(&out, bias, ruleWeight, std::move(weights));
  return out;
}

TEST(PhraseModelTest, WeightsAreFoundByKeyWhateverTheirOrder) {
  // Key 2 is given twice, and the first weight, -4, wins over 99. The five weights given ask for
  // at least ten slots, which makes 16 as the next power of two.
  const std::string bytes = Model(-7, 3, {{900, 5}, {2, -4}, {0xFFFFFFFF, 8}, {2, 99}, {40, 1}});
  const PhraseModel model = PhraseModel::Find(ViewOf(bytes));
  ASSERT_TRUE(model.present());
  EXPECT_EQ(model.bias(), -7);
  EXPECT_EQ(model.ruleWeight(), 3);
  EXPECT_EQ(model.slots(), 16u);  // at least two slots for each weight given
  EXPECT_EQ(model.WeightOf(2), -4);
  EXPECT_EQ(model.WeightOf(40), 1);
  EXPECT_EQ(model.WeightOf(900), 5);
  EXPECT_EQ(model.WeightOf(0xFFFFFFFF), 8);
  // A missing key weighs 0, even next to one that is present.
  for (uint32_t absent : {0u, 3u, 41u, 0xFFFFFFFEu}) EXPECT_EQ(model.WeightOf(absent), 0);
}

TEST(PhraseModelTest, ManyKeysOnTheSameSlotsAreAllFound) {
  std::vector<std::pair<uint32_t, int32_t>> weights;
  // Weights start at 1, so none of these entries is dropped as a zero, and a key that got lost
  // would read as 0 and fail.
  for (uint32_t key = 0; key < 3000; ++key) weights.emplace_back(key * 7919u, int32_t(key) + 1);
  weights.emplace_back(5, 0);  // a weight of 0 is no entry
  const std::string bytes = Model(0, 0, weights);
  const PhraseModel model = PhraseModel::Find(ViewOf(bytes));
  ASSERT_EQ(model.slots(), 8192u);
  for (uint32_t key = 0; key < 3000; ++key)
    ASSERT_EQ(model.WeightOf(key * 7919u), int32_t(key) + 1) << key;
  EXPECT_EQ(model.WeightOf(5), 0);
  EXPECT_EQ(model.WeightOf(3), 0);
}

TEST(PhraseModelTest, ALookupInATableWithoutFreeSlotEnds) {
  // Two slots, both taken: a key that is not there is looked for in each once.
  std::string body = "PHR2";
  // In order: bias 0, rule weight 0, two slots, then the pairs (1, 10) and (2, 20). The body is
  // put together by hand because AppendPhraseModel leaves free slots, and a free slot is what
  // normally ends a search for a missing key.
  for (uint32_t value : {0u, 0u, 2u, 1u, 10u, 2u, 20u}) AppendU32(&body, value);
  std::string bytes = "PHRM";
  AppendU32(&bytes, static_cast<uint32_t>(body.size()));
  bytes += body;
  const PhraseModel model = PhraseModel::Find(ViewOf(bytes));
  ASSERT_TRUE(model.present());
  EXPECT_EQ(model.WeightOf(3), 0);
  EXPECT_EQ(model.WeightOf(1) + model.WeightOf(2), 30);
}

TEST(PhraseModelTest, AModelWithoutWeightsIsPresent) {
  const std::string bytes = Model(12, 0, {});
  const PhraseModel model = PhraseModel::Find(ViewOf(bytes));
  EXPECT_TRUE(model.present());
  EXPECT_EQ(model.bias(), 12);
  EXPECT_EQ(model.WeightOf(1), 0);
}

TEST(PhraseModelTest, DamagedOrMissingModelsAreAbsent) {
  const std::string good = Model(1, 2, {{5, 6}, {7, 8}});
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string otherFrame = good;
  otherFrame.replace(0, 4, "PHRX");
  std::string otherBody = good;
  otherBody.replace(8, 4, "PHR9");
  std::string tooManySlots = good;
  // Offset 8 passes the frame's signature and size; 12 more pass the body signature, the bias and
  // the rule weight to reach the slot count.
  tooManySlots.replace(8 + 12, 4, std::string("\x08\x00\x00\x00", 4));
  std::string oddSlots = good;
  // Three slots would fit into the frame, so it is the rule of a power of two that rejects this
  // one.
  oddSlots.replace(8 + 12, 4, std::string("\x03\x00\x00\x00", 4));
  std::string noSlots = good;
  noSlots.replace(8 + 12, 4, std::string(4, '\0'));
  std::string shortFrame = good.substr(0, good.size() - 1);
  const Case cases[] = {
      {"no bytes", ""},
      {"half a frame header", good.substr(0, 6)},
      {"another frame", otherFrame},
      {"another body signature", otherBody},
      {"the first version's signature", [&] {
         std::string first = good;
         first.replace(8, 4, "PHR1");
         return first;
       }()},
      {"more slots than the frame holds", tooManySlots},
      {"a slot count that is no power of two", oddSlots},
      {"no slots", noSlots},
      {"a frame longer than the bytes", shortFrame},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(PhraseModel::Find(ViewOf(c.bytes)).present()) << c.name;
  }
}

TEST(PhraseModelTest, RidesBehindTheClassBytesOfThePosTable) {
  const std::string plain = EncodePosTable({}, {0, 38, 13});
  // A table with nothing behind it has a tail of size 0, in which Find sees no model.
  EXPECT_EQ(PosTable(ViewOf(plain)).Tail().size, 0u);
  EXPECT_FALSE(PhraseModel::Find(PosTable(ViewOf(plain)).Tail()).present());

  std::string carrying = plain;
  // The model goes behind the class bytes without changing the table's own count, so the table
  // must still report three classes.
  AppendPhraseModel(&carrying, 4, 0, {{1, 2}});
  const PosTable table(ViewOf(carrying));
  EXPECT_EQ(table.ClassOf(1), kCommonNounClass);  // the classes read as before
  EXPECT_EQ(table.count(), 3);
  const PhraseModel model = PhraseModel::Find(table.Tail());
  ASSERT_TRUE(model.present());
  EXPECT_EQ(model.WeightOf(1), 2);

  // A table that counts more classes than it holds has no tail.
  std::string shortTable = plain;
  // Byte 24 belongs to the class count, which now says nine where three are stored.
  shortTable[24] = 9;
  EXPECT_EQ(PosTable(ViewOf(shortTable)).Tail().data, nullptr);
}

}  // namespace
}  // namespace yomiran
