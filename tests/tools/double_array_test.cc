/*
 * Checks that reading a double array gives back the keys and values that went into it, and that
 * damaged arrays end in an error or an empty result. BuildDoubleArray supplies the unit bytes and
 * Enumerate turns them back into a map to compare. The damage cases patch single units in place
 * with SetUnit and then read the array again.
 */
#include "tools/ymdic_build/double_array.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/tools/mecab_source.h"

namespace yomiran {
namespace dicbuild {
namespace {

using yomiran::testing::BuildDoubleArray;

std::map<std::string, uint32_t> Enumerate(const std::string& units, Status* status) {
  std::vector<DoubleArrayKey> keys;
  *status = EnumerateDoubleArray(reinterpret_cast<const uint8_t*>(units.data()),
                                 units.size() / 8, &keys);
  // The map sorts the keys again and would merge repeated ones, so the test of the order calls
  // EnumerateDoubleArray directly.
  std::map<std::string, uint32_t> out;
  for (const DoubleArrayKey& key : keys) out[key.key] = key.value;
  return out;
}

uint32_t ReadU32(const char* p) {
  uint32_t value = 0;
  // Lowest byte first in memory: the bytes 01 02 00 00 give 0x0201, which is 513.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(p[i]);
  return value;
}

void SetUnit(std::string* units, size_t unit, int32_t base, uint32_t check) {
  // Overwrites a unit that must already exist, since the string is not grown. The cast to unsigned
  // lets negative bases be split into bytes too.
  for (int i = 0; i < 4; ++i) {
    (*units)[8 * unit + i] = static_cast<char>(static_cast<uint32_t>(base) >> (8 * i));
    (*units)[8 * unit + 4 + i] = static_cast<char>(check >> (8 * i));
  }
}

// The values include both ends of the range a leaf can hold, 0 and 0x7FFFFFFF.
TEST(DoubleArrayTest, EnumeratesEveryKeyWithItsValueInByteOrder) {
  // Prefixes of each other, shared prefixes, multi-byte UTF-8, the byte 0xFF.
  const std::map<std::string, uint32_t> keys = {
      {"a", 1},        {"ab", 2},          {"abc", 3},    {"b", 4},
      {"東", 5 << 8},  {"東京", (7 << 8) | 3}, {"\xFF", 0}, {"ba\x01", 0x7FFFFFFF},
  };
  Status status = Status::Ok();
  std::vector<DoubleArrayKey> ordered;
  const std::string units = BuildDoubleArray(keys);
  ASSERT_TRUE(EnumerateDoubleArray(reinterpret_cast<const uint8_t*>(units.data()),
                                   units.size() / 8, &ordered)
                  .ok());
  std::vector<std::string> order;
  for (const DoubleArrayKey& key : ordered) order.push_back(key.key);
  std::vector<std::string> expected;
  for (const auto& [key, value] : keys) expected.push_back(key);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(Enumerate(units, &status), keys);
}

TEST(DoubleArrayTest, AnArrayWithoutKeysHasNone) {
  Status status = Status::Ok();
  EXPECT_TRUE(Enumerate(BuildDoubleArray({}), &status).empty());
  EXPECT_TRUE(status.ok());
}

TEST(DoubleArrayTest, DamagedArraysFailInsteadOfLoopingOrReadingOutside) {
  Status status = Status::Ok();
  Enumerate("", &status);
  EXPECT_FALSE(status.ok());

  // Two nodes with the same base share their children: the walk would visit
  // them twice, and a child that points back at its parent's base loops.
  std::string units = BuildDoubleArray({{"a", 1}, {"b", 2}});
  const int32_t rootBase = static_cast<int32_t>(ReadU32(units.data()));
  // The root's base is 1 here, so the node of "b" is unit 1 + 98 + 1 = 100. Giving it base 1 as
  // well makes the root's children its own.
  SetUnit(&units, rootBase + 'b' + 1, rootBase, static_cast<uint32_t>(rootBase));
  Enumerate(units, &status);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("reached twice"), std::string::npos);

  // Bases far beyond the array are no nodes: nothing is read there.
  std::string wild = BuildDoubleArray({{"a", 1}});
  // Adding the code of 'a', 98, still fits an int32, but adding the highest code, 256, gives
  // 0x80000000, which does not.
  SetUnit(&wild, 0, 0x7FFFFF00, 0);
  EXPECT_TRUE(Enumerate(wild, &status).empty());
  EXPECT_TRUE(status.ok());
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
