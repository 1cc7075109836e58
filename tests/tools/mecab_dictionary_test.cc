/*
 * Checks the parser of compiled dictionary images: the tokens, features and surfaces it yields,
 * and its refusal of damaged images. MecabDictionaryImage builds a valid image from kWords, and
 * most damage cases then overwrite single header or token fields by byte offset. Because the first
 * header field depends on the image size, FixMagic recomputes it after such changes, so that the
 * deeper checks are reached. The last test does the same with random damage.
 */
#include "tools/ymdic_build/mecab_dictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/tools/mecab_source.h"

namespace yomiran {
namespace dicbuild {
namespace {

using yomiran::testing::MecabDictionaryImage;
using yomiran::testing::MecabWord;

// Two words share a surface and stand next to each other, as MecabDictionaryImage demands. Their
// key gets the value (0 << 8) | 2 and the key of は gets (2 << 8) | 1: first token index, then
// count.
const std::vector<MecabWord> kWords = {
    {"東京", 1, 1, 3188, "名詞,固有名詞,地域,一般,*,*,東京,トウキョウ,トーキョー,0/4,C2"},
    {"東京", 2, 3, -5, "x"},
    {"は", 4, 4, 3143, ""},
};

// Writes the lowest byte first, in place; at + 4 must not exceed the image size.
void PutU32(std::string* image, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) (*image)[at + i] = static_cast<char>(value >> (8 * i));
}

uint32_t GetU32(const std::string& image, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(image[at + i]);
  return value;
}

// The magic follows the size, so that a damage other than the size itself
// gets past the first check.
void FixMagic(std::string* image) {
  PutU32(image, 0, static_cast<uint32_t>(image->size()) ^ 0xEF718F77);
}

TEST(MecabDictionaryTest, DecodesTokensFeaturesAndSurfaces) {
  const std::string image = MecabDictionaryImage(kWords, 0, 5);
  MecabDictionary dictionary;
  ASSERT_TRUE(dictionary.Parse(image, MecabDictionaryType::kSystem).ok());
  EXPECT_EQ(dictionary.leftSize(), 5u);
  EXPECT_EQ(dictionary.rightSize(), 5u);
  // Surfaces come in byte order of the keys, so は (E3...) precedes 東京 (E6...), while the tokens
  // keep the order of kWords. Token 0 therefore refers to surface 1.
  EXPECT_EQ(dictionary.surfaces(), (std::vector<std::string>{"は", "東京"}));
  ASSERT_EQ(dictionary.tokens().size(), 3u);
  const MecabToken& second = dictionary.tokens()[1];
  EXPECT_EQ(second.leftId, 2);
  EXPECT_EQ(second.rightId, 3);
  EXPECT_EQ(second.cost, -5);
  EXPECT_EQ(second.feature, "x");
  EXPECT_EQ(dictionary.surfaces()[second.surface], "東京");
  EXPECT_EQ(dictionary.tokens()[0].feature, kWords[0].feature);
  EXPECT_EQ(dictionary.surfaces()[dictionary.tokens()[2].surface], "は");
  EXPECT_EQ(dictionary.tokens()[2].feature, "");
  EXPECT_EQ(dictionary.unreachedTokenCount(), 0u);
}

TEST(MecabDictionaryTest, TokensNoKeyNamesAreCountedNotRead) {
  // The only key covers tokens 0 and 1, which leaves token 2 without a surface.
  const std::map<std::string, uint32_t> keys = {{"東京", (0 << 8) | 2}};
  MecabDictionary dictionary;
  ASSERT_TRUE(dictionary.Parse(MecabDictionaryImage(kWords, 0, 5, &keys),
                               MecabDictionaryType::kSystem)
                  .ok());
  EXPECT_EQ(dictionary.unreachedTokenCount(), 1u);
  EXPECT_EQ(dictionary.tokens()[2].surface, kNoSurface);
}

TEST(MecabDictionaryTest, DamagedFilesFailWithAMessage) {
  const std::string good = MecabDictionaryImage(kWords, 0, 5);
  const size_t arrayBytes = GetU32(good, 24);
  // Start of the token block, right after the 72-byte header and the double array. A token takes
  // 16 bytes with its feature offset at byte 8, so tokens + 16 + 8 is the offset field of the
  // second token.
  const size_t tokens = 72 + arrayBytes;
  const struct {
    const char* name;
    std::function<std::string()> image;
  } kCases[] = {
      {"empty", [] { return std::string(); }},
      {"shorter than the header", [&] { return good.substr(0, 40); }},
      {"truncated", [&] { return good.substr(0, good.size() - 1); }},
      {"version", [&] { std::string i = good; PutU32(&i, 4, 101); return i; }},
      {"type", [&] { std::string i = good; PutU32(&i, 8, 2); return i; }},
      {"charset", [&] { std::string i = good; i.replace(40, 6, "EUC-JP"); return i; }},
      {"block sizes",
       [&] { std::string i = good; PutU32(&i, 32, GetU32(good, 32) + 1); return i; }},
      {"partial unit",
       [&] {
         std::string i = good;
         // Four bytes move from the array's size to the features' size. The sum still matches the
         // image, so only the array size, no longer a multiple of 8, is wrong.
         PutU32(&i, 24, static_cast<uint32_t>(arrayBytes - 4));
         PutU32(&i, 32, GetU32(good, 32) + 4);
         return i;
       }},
      {"token count",
       [&] { std::string i = good; PutU32(&i, 12, 4); return i; }},
      {"feature offset outside",
       [&] { std::string i = good; PutU32(&i, tokens + 16 + 8, 100000); return i; }},
      {"feature without terminator",
       [&] { std::string i = good; i.back() = 'x'; return i; }},
      {"key beyond the tokens",
       [&] {
         // First token 2 and count 2 ask for tokens 2 and 3, but the last token is 2.
         const std::map<std::string, uint32_t> keys = {{"a", (2 << 8) | 2}};
         return MecabDictionaryImage(kWords, 0, 5, &keys);
       }},
      {"token of two keys",
       [&] {
         // "a" covers tokens 0 and 1, "b" covers 1 and 2, so both claim token 1.
         const std::map<std::string, uint32_t> keys = {{"a", 2}, {"b", (1 << 8) | 2}};
         return MecabDictionaryImage(kWords, 0, 5, &keys);
       }},
  };
  for (const auto& c : kCases) {
    std::string image = c.image();
    // The truncated image keeps its old magic, because the mismatch with the size is what that
    // case tests. Images below 72 bytes have no full header to repair.
    if (image.size() >= 72 && std::string(c.name) != "truncated") FixMagic(&image);
    MecabDictionary dictionary;
    const Status status = dictionary.Parse(image, MecabDictionaryType::kSystem);
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_FALSE(status.message().empty()) << c.name;
  }
}

TEST(MecabDictionaryTest, RandomDamageNeverReadsOutsideTheImage) {
  const std::string good = MecabDictionaryImage(kWords, 0, 5);
  // The fixed seed gives the same damage in each run, so a failing round can be repeated.
  std::mt19937 random(6);
  for (int round = 0; round < 3000; ++round) {
    std::string image = good;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i)
      image[random() % image.size()] = static_cast<char>(random());
    // Every third round also cuts the image to a random shorter length, possibly to nothing.
    if (round % 3 == 0) image.resize(random() % image.size());
    if (image.size() >= 72) FixMagic(&image);
    MecabDictionary dictionary;
    const Status status = dictionary.Parse(image, MecabDictionaryType::kSystem);
    // Damage may be refused or go unnoticed, as in a changed cost; what is accepted must still
    // have surface indices within range.
    if (!status.ok()) continue;
    for (const MecabToken& token : dictionary.tokens()) {
      if (token.surface != kNoSurface) {
        EXPECT_LT(token.surface, dictionary.surfaces().size());
      }
    }
  }
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
