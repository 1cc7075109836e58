/*
 * Builds trie images with marisa and checks that CheckTrieImage accepts them as written and
 * refuses them once cut, lengthened or damaged. Images go through a guarded copy, so a read past
 * the end shows up as a crash. Where a damaged image may still be accepted, the trie is mapped and
 * its own searches are compared with each other. The last test takes the check through MapLexicon,
 * where it depends on whether the image's size is known.
 */
#include "dictionary/trie_image_check.h"

#include <gtest/gtest.h>
#include <marisa.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/byte_view.h"
#include "dictionary/lexicon_image.h"
#include "tests/support/guarded_bytes.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::GuardedBytes;
using testing::TrieImage;

// Checks a copy that ends at a guard page, so that reading past the image
// crashes the test.
bool CheckGuarded(const std::string& image) {
  GuardedBytes bytes(image.data(), image.size());
  return CheckTrieImage(bytes.data(), bytes.size());
}

// Puts the words in the byte form that LexiconKeyBytes gives, so that the tries here hold such
// keys beside plain ASCII ones.
std::vector<std::string> Utf16Keys(const std::vector<std::u16string>& texts) {
  std::vector<std::string> keys;
  for (const std::u16string& text : texts) keys.push_back(LexiconKeyBytes(text));
  return keys;
}

// count keys of 1 to maxLength bytes from [first, last].
std::vector<std::string> RandomKeys(std::mt19937* random, size_t count,
                                    int first, int last, size_t maxLength) {
  std::vector<std::string> keys(count);
  for (std::string& key : keys) {
    // The 1 + keeps a key from being empty, and maxLength must not be 0. Keys may repeat. Both
    // ends of the byte range are drawn: 'a' to 'h' gives a remainder of 0 to 7.
    key.resize(1 + (*random)() % maxLength);
    for (char& c : key) c = static_cast<char>(first + (*random)() % (last - first + 1));
  }
  return keys;
}

// Maps an image and asks the trie about itself: a predictive search from the
// empty key must report every key once, and lookup, reverse lookup and the
// longest common-prefix match must give each key back under its id. Returns
// what disagrees, or an empty string.
std::string Disagreement(const uint8_t* data, size_t size) {
  marisa::Trie trie;
  try {
    trie.map(data, size);
  } catch (const marisa::Exception& e) {
    return std::string("map: ") + e.what();
  }
  marisa::Agent search;
  search.set_query("", 0);
  // Ids are tested against this size before they index it, so an id out of range is reported
  // instead of read out of bounds.
  std::vector<bool> seen(trie.num_keys());
  size_t count = 0;
  while (trie.predictive_search(search)) {
    const std::string key(search.key().ptr(), search.key().length());
    const size_t id = search.key().id();
    const std::string which = "key " + std::to_string(id);
    if (id >= seen.size() || seen[id]) return "predictive search reports " + which + " again";
    seen[id] = true;
    ++count;
    // A second agent is needed because search keeps its position between calls of
    // predictive_search; a query set on it would restart the walk.
    marisa::Agent agent;
    agent.set_query(key.data(), key.size());
    if (!trie.lookup(agent) || agent.key().id() != id) return "lookup of " + which;
    agent.set_query(id);
    trie.reverse_lookup(agent);
    if (std::string(agent.key().ptr(), agent.key().length()) != key)
      return "reverse lookup of " + which;
    // The agent last held an id, so the key is set again, which also starts the prefix search
    // afresh.
    agent.set_query(key.data(), key.size());
    // num_keys is no valid id, so finding no prefix at all counts as a disagreement. Prefixes come
    // from short to long, so the last one must be the whole key: for "abc" beside "a" and "ab",
    // the third match.
    size_t longest = trie.num_keys();
    while (trie.common_prefix_search(agent)) longest = agent.key().id();
    if (longest != id) return "common-prefix search of " + which;
  }
  // No id was seen twice and all were in range, so an equal count means that every key was
  // reported.
  if (count != trie.num_keys()) return "predictive search misses keys";
  return "";
}

struct KeySet {
  const char* name;
  std::vector<std::string> keys;
};

std::vector<KeySet> KeySets() {
  // The seed is fixed and the braces are evaluated from left to right, so each call gives the same
  // sets. KeySetsReachNextTriesAndBothTails relies on this when it vouches for the sets used
  // elsewhere.
  std::mt19937 random(1);
  return {
      {"no key", {}},
      {"the empty key", {""}},
      {"one key", {"a"}},
      {"shared prefixes", {"a", "ab", "abc", "abd", "abcdefgh", "b", "bcdefgh"}},
      {"Japanese", Utf16Keys({u"東京", u"東京都", u"東北", u"行く", u"行きます", u"あ",
                              u"ア", u"東京都庁舎"})},
      {"many random keys", RandomKeys(&random, 3000, 'a', 'h', 12)},
      {"keys with zero bytes", RandomKeys(&random, 500, 0, 3, 16)},
  };
}

// 0 leaves everything to marisa's defaults. In the last entry the plain 2 is the number of tries,
// combined with the flags.
const int kConfigs[] = {
    0,
    MARISA_BINARY_TAIL,
    MARISA_LABEL_ORDER,
    MARISA_MIN_NUM_TRIES,
    MARISA_MAX_NUM_TRIES,
    MARISA_HUGE_CACHE,
    MARISA_TINY_CACHE | MARISA_LABEL_ORDER | 2,
};

TEST(TrieImageCheckTest, AcceptsWhatMarisaWrites) {
  for (const KeySet& set : KeySets()) {
    for (const int config : kConfigs) {
      SCOPED_TRACE(std::string(set.name) + ", config " + std::to_string(config));
      const std::string image = TrieImage(set.keys, config);
      EXPECT_TRUE(CheckGuarded(image));
      EXPECT_EQ(Disagreement(reinterpret_cast<const uint8_t*>(image.data()), image.size()), "");
    }
  }
}

// Guards the test data rather than the check: with the default configuration, one set must spread
// over three tries, and zero bytes must move marisa from its text tail to the binary one.
// Otherwise the other tests could pass without reaching those paths.
TEST(TrieImageCheckTest, KeySetsReachNextTriesAndBothTails) {
  for (const KeySet& set : KeySets()) {
    marisa::Keyset keys;
    for (const std::string& key : set.keys) keys.push_back(key.data(), key.size());
    marisa::Trie trie;
    trie.build(keys);
    if (std::string(set.name) == "many random keys") {
      EXPECT_EQ(trie.num_tries(), 3u);
    }
    if (std::string(set.name) == "keys with zero bytes") {
      EXPECT_EQ(trie.tail_mode(), MARISA_BINARY_TAIL);
    }
  }
}

TEST(TrieImageCheckTest, AcceptsRandomKeySetsInRandomConfigurations) {
  std::mt19937 random(2);
  for (int round = 0; round < 300; ++round) {
    // The range is never empty: the first byte is 0 or 'a', and the last is 'a' to 'h' or 255. A
    // set may have no keys, since the count is 0 to 399.
    const int last = random() % 2 ? 'a' + static_cast<int>(random() % 8) : 255;
    const std::vector<std::string> keys =
        RandomKeys(&random, random() % 400, random() % 2 ? 0 : 'a', last, 1 + random() % 20);
    const int config = static_cast<int>(1 + random() % 5) |
                       (random() % 2 ? MARISA_BINARY_TAIL : MARISA_TEXT_TAIL) |
                       (random() % 2 ? MARISA_LABEL_ORDER : MARISA_WEIGHT_ORDER);
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_TRUE(CheckGuarded(TrieImage(keys, config)));
  }
}

// Small images of each kind: links into next tries, a text tail, a binary
// tail, and a single trie with its tail.
std::vector<std::string> SmallImages() {
  std::mt19937 random(3);
  return {
      TrieImage(RandomKeys(&random, 40, 'a', 'e', 10)),
      TrieImage(RandomKeys(&random, 30, 0, 3, 10)),
      TrieImage(RandomKeys(&random, 30, 'a', 'e', 10), MARISA_MIN_NUM_TRIES),
  };
}

TEST(TrieImageCheckTest, RejectsTruncatedAndLengthenedImages) {
  for (const std::string& image : SmallImages()) {
    ASSERT_TRUE(CheckGuarded(image));
    for (size_t length = 0; length < image.size(); ++length)
      ASSERT_FALSE(CheckGuarded(image.substr(0, length))) << "length " << length;
    // Eight added bytes leave the length's remainder modulo 8 as it was, so a test of alignment
    // alone would not notice them.
    EXPECT_FALSE(CheckGuarded(image + std::string(8, '\0')));
  }
}

// Every flip of one byte is rejected, or leaves a trie that agrees with
// itself and is read only inside its image.
TEST(TrieImageCheckTest, AByteFlipIsRejectedOrHarmless) {
  for (const std::string& image : SmallImages()) {
    GuardedBytes bytes(image.data(), image.size());
    size_t rejected = 0;
    for (size_t position = 0; position < image.size(); ++position) {
      for (const int flip : {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0xFF}) {
        // The whole image is restored before each flip, so only one byte differs at a time.
        std::memcpy(bytes.data(), image.data(), image.size());
        bytes.data()[position] ^= flip;
        if (!CheckTrieImage(bytes.data(), bytes.size())) {
          ++rejected;
          continue;
        }
        ASSERT_EQ(Disagreement(bytes.data(), bytes.size()), "")
            << "byte " << position << " flipped with " << flip;
      }
    }
    // Each byte gets nine flips, and more than half of them must be rejected: for 1,000 bytes,
    // over 4,500 of 9,000. A check that accepted nearly everything would fail here even if the
    // tries happened to agree.
    EXPECT_GT(rejected, image.size() * 9 / 2);
  }
}

// Damage that marisa maps without complaint and that would mislead or crash
// its lookups.
TEST(TrieImageCheckTest, RejectsDamageThatMarisaMaps) {
  // Six nodes: one word of louds bits, whose zeros start at position 1.
  const std::string image = TrieImage({"a", "ab", "abc", "b", "c"});
  const size_t end = image.size();
  // The entries take 256 * 12 = 3,072 bytes and are followed by the last 8, so the cache begins
  // 3,080 bytes before the end.
  const size_t cache = end - 8 - 256 * 12;  // the first trie's 256 entries
  struct Damage {
    const char* name;
    size_t offset;
    uint32_t value;
  } damages[] = {
      {"select sample of the first zero", 80, 3},
      {"rank entry after the last block", 60, 1},
      {"cache entry child", cache + 4, 0x7FFFFFFF},
      {"cache entry parent and child", cache, 0},
      {"level-1 node count", end - 8, 2},
      {"tries claimed by the config", end - 4, 0x2107F},
  };
  // The damage is written at fixed offsets, which hold only for this image's layout. Reading 1 at
  // offset 80 confirms that the select sample is there before it is overwritten.
  uint32_t firstZero;
  std::memcpy(&firstZero, image.data() + 80, 4);
  ASSERT_EQ(firstZero, 1u);
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::string damaged = image;
    std::memcpy(&damaged[damage.offset], &damage.value, 4);
    marisa::Trie trie;
    // Mapping must succeed, or the case would only show what marisa already refuses by itself. The
    // trie points into damaged, which therefore has to outlive it.
    EXPECT_NO_THROW(trie.map(damaged.data(), damaged.size()));
    EXPECT_FALSE(CheckGuarded(damaged));
  }
}

TEST(TrieImageCheckTest, MapLexiconChecksOnlyImagesOfKnownSize) {
  std::string image = testing::BuildWordLexicon(
      {{u"東京", testing::Token(1, 0)}, {u"東京都", testing::Token(2, 0)}});
  const size_t trie = image.find("We love Marisa.");
  ASSERT_NE(trie, std::string::npos);
  // The four bytes before the trie's header give its length, which leads to its end inside the
  // lexicon. The node count lies 8 bytes before that end, as in the images above.
  const size_t trieEnd = trie + ReadU32(reinterpret_cast<const uint8_t*>(&image[trie - 4]));
  image[trieEnd - 8] ^= 1;  // the level-1 node count
  const uint8_t* data = reinterpret_cast<const uint8_t*>(image.data());
  Lexicon checked;
  EXPECT_EQ(MapLexicon(ByteView{data, image.size()}, &checked), kLexiconBadTrie);
  Lexicon trusted;
  // The same damaged bytes are accepted here: without a size there is no bound to check the trie
  // against.
  EXPECT_EQ(MapLexicon(ByteView{data, ByteView::kUnbounded}, &trusted), kLexiconOk);
}

}  // namespace
}  // namespace yomiran
