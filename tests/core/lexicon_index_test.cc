/*
 * Tests the search index stored in the header of a lexicon image, with the plain trie search as
 * the reference. An image is built from a fixed set of keys, AddLexiconIndex writes the index into
 * a copy, and MapLexicon opens both so that their lookups can be compared at the same positions.
 * Further tests damage the header, the trie or the index units, to show which of them a lookup
 * depends on and that an index that does not fit gives way to the trie.
 */
#include "dictionary/lexicon_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/frame.h"
#include "dictionary/lexicon.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/lexicon_index_builder.h"
#include "tests/support/guarded_bytes.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::BuildWordLexicon;
using testing::GuardedBytes;
using testing::Token;

// The view borrows the string's bytes, so the string must stay alive and unchanged for as long as
// the view is in use.
ByteView View(const std::string& image) {
  return ByteView{reinterpret_cast<const uint8_t*>(image.data()), image.size()};
}

// Keys that share prefixes, keys that are prefixes of longer keys and keys
// that are not, a key of two records, a surrogate pair and Latin letters.
const std::vector<std::u16string> kKeys = {
    u"東", u"東京", u"東京都", u"東京都庁", u"京都", u"都", u"あ", u"ああ", u"あい",
    u"あいう", u"いう", u"𠮷", u"𠮷野家", u"A", u"AB", u"ABC", u"京", u"ー",
};

// Part-of-speech ids count up from 1 in the order of kKeys, so no two records are alike. The
// second record of 東京 comes last and gets id 19, after the 18 keys.
std::string FixtureImage() {
  std::vector<std::pair<std::u16string, TokenFields>> words;
  uint16_t pos = 1;
  for (const std::u16string& key : kKeys) words.emplace_back(key, Token(pos++, 0));
  words.emplace_back(u"東京", Token(pos++, 0));
  return BuildWordLexicon(words);
}

// Takes the image by value, so the caller's plain image stays as it was and can serve as the
// reference.
std::string Indexed(std::string image) {
  std::string error;
  EXPECT_TRUE(AddLexiconIndex(&image, &error)) << error;
  return image;
}

// (length, offset in the token area) of every match at start.
std::vector<std::pair<uint32_t, size_t>> Lookup(Lexicon& lexicon, const std::u16string& text,
                                                size_t start) {
  // Left unmapped, the user lexicon adds no matches, and the result comes from the lexicon under
  // test alone.
  Lexicon user;
  std::vector<WordMatch> matches;
  EXPECT_TRUE(LookupWords(lexicon, user, text.data(), text.size(), start, &matches));
  std::vector<std::pair<uint32_t, size_t>> out;
  for (const WordMatch& m : matches)
    out.emplace_back(m.length, static_cast<size_t>(m.record - lexicon.tokenArea));
  // Offsets rather than pointers are returned because the images compared lie at different
  // addresses; the same offset in equal token areas means the same record.
  return out;
}

// The body of the image's HDR1 frame.
std::string HeaderOf(const std::string& image) {
  // HDR1 is the first frame of an image, so a single ReadFrame reaches it. The body is copied out,
  // so the result does not depend on the image afterwards.
  Frame frame;
  EXPECT_TRUE(ReadFrame(View(image), &frame));
  return std::string(reinterpret_cast<const char*>(frame.body.data), frame.body.size);
}

TEST(LexiconIndexTest, FindsWhatTheTrieFindsEverywhere) {
  const std::string plainImage = FixtureImage();
  const std::string indexedImage = Indexed(plainImage);
  Lexicon plain, indexed;
  ASSERT_EQ(MapLexicon(View(plainImage), &plain), kLexiconOk);
  ASSERT_EQ(MapLexicon(View(indexedImage), &indexed), kLexiconOk);
  ASSERT_TRUE(plain.index.empty());
  ASSERT_FALSE(indexed.index.empty());

  // Besides the keys themselves, the texts run past a key, stop inside one or start with a letter
  // that no key has. The lone 0xD842 is the first half of 𠮷, so it begins a key without completing
  // it.
  std::vector<std::u16string> texts = kKeys;
  texts.insert(texts.end(), {u"東京都庁舎に行く", u"ああいうABCD", u"x東京", u"𠮷野", u"",
                             u"\xD842", u"京都東京都"});
  for (const std::u16string& text : texts) {
    // Starts go by UTF-16 unit, so they also fall between the two halves of a surrogate pair. The
    // empty text has no start and adds no lookup.
    for (size_t start = 0; start < text.size(); ++start) {
      SCOPED_TRACE(::testing::Message() << "text #" << (&text - texts.data()) << " at " << start);
      EXPECT_EQ(Lookup(indexed, text, start), Lookup(plain, text, start));
    }
  }
  // Every key finds at least itself.
  for (const std::u16string& key : kKeys) {
    // Matches come shortest first, so the last one must be as long as the whole key, even for 東京
    // with its two records.
    const auto matches = Lookup(indexed, key, 0);
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.back().first, key.size());
  }
}

TEST(LexiconIndexTest, ImageStaysSoundForReadersThatSkipTheHeader) {
  const std::string indexedImage = Indexed(FixtureImage());
  const std::string header = HeaderOf(indexedImage);
  EXPECT_EQ(header.compare(kLexiconIndexOffset, 4, kLexiconIndexSignature, 4), 0);
  std::string plainAgain = indexedImage;
  // Both images get the same blank header. If they are then equal byte for byte, AddLexiconIndex
  // changed nothing behind the header frame, and a reader that skips the header sees the same
  // trie, key map and tokens.
  ASSERT_TRUE(SetLexiconHeader(std::string(kLexiconIndexOffset, '\0'), &plainAgain));
  std::string padded = FixtureImage();
  ASSERT_TRUE(SetLexiconHeader(std::string(kLexiconIndexOffset, '\0'), &padded));
  EXPECT_EQ(plainAgain, padded);
}

TEST(LexiconIndexTest, IndexThatDoesNotFitItsLexiconIsIgnored) {
  const std::string plainImage = FixtureImage();
  const std::string indexedImage = Indexed(plainImage);
  const std::string header = HeaderOf(indexedImage);
  // A lexicon with one record more: its token area is longer.
  std::vector<std::pair<std::u16string, TokenFields>> words;
  for (const std::u16string& key : kKeys) words.emplace_back(key, Token(1, 0));
  const std::string otherImage = BuildWordLexicon(words);

  struct Case {
    const char* name;
    size_t at;  // a byte of the header to change, or npos
    // The header is cut to this many bytes; a case that changes a byte keeps the full size.
    size_t newSize;
    const std::string* image;
  };
  const size_t index = kLexiconIndexOffset;
  // The units start behind the index header and a label table of two bytes for each label. Cutting
  // at units - 1 therefore removes the last byte of that table along with all units.
  const size_t units = index + kLexiconIndexHeaderSize + 2 * kLexiconIndexLabelCount;
  const Case cases[] = {
      {"signature", index + 3, header.size(), &plainImage},
      {"trie size", index + 4, header.size(), &plainImage},
      {"key map size", index + 8, header.size(), &plainImage},
      {"token area size", index + 12, header.size(), &plainImage},
      {"key count", index + 16, header.size(), &plainImage},
      {"unit count", index + 24, header.size(), &plainImage},
      {"last unit cut off", std::string::npos, header.size() - 1, &plainImage},
      {"label table cut off", std::string::npos, units - 1, &plainImage},
      {"header text only", std::string::npos, index, &plainImage},
      {"another lexicon's index", std::string::npos, header.size(), &otherImage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string damaged = header.substr(0, c.newSize);
    // Adding one changes the byte whatever it held; 0xFF wraps to 0.
    if (c.at != std::string::npos) damaged[c.at] = static_cast<char>(damaged[c.at] + 1);
    std::string image = *c.image;
    ASSERT_TRUE(SetLexiconHeader(damaged, &image));
    Lexicon lexicon, reference;
    ASSERT_EQ(MapLexicon(View(image), &lexicon), kLexiconOk);
    ASSERT_EQ(MapLexicon(View(*c.image), &reference), kLexiconOk);
    // An index that does not fit is no error: the lexicon still maps, its index stays empty, and
    // the lookup below must give what the trie of the same image gives.
    EXPECT_TRUE(lexicon.index.empty());
    EXPECT_EQ(Lookup(lexicon, u"東京都庁", 0), Lookup(reference, u"東京都庁", 0));
  }
}

// The image with every byte of its trie image (after the trie's size) set to
// 0xFF.
std::string WithTrieSpoiled(std::string image) {
  Frame frame;
  EXPECT_TRUE(ReadFrame(View(image), &frame));
  EXPECT_TRUE(ReadFrame(frame.rest, &frame));
  EXPECT_TRUE(frame.Is("TRI1"));
  // The four bytes skipped hold the trie's size. They stay valid, so the damage lies in the trie's
  // contents and not in the frame's layout.
  const size_t at = static_cast<size_t>(frame.body.data - View(image).data) + 4;
  std::memset(&image[at], 0xFF, frame.body.size - 4);
  return image;
}

TEST(LexiconIndexTest, TrieBehindAnIndexIsNotRead) {
  const std::string plainImage = FixtureImage();
  const std::string indexedImage = Indexed(plainImage);
  const std::string spoiledImage = WithTrieSpoiled(indexedImage);
  Lexicon plain, indexed;
  ASSERT_EQ(MapLexicon(View(plainImage), &plain), kLexiconOk);
  // Mapping succeeds although the trie is ruined, because the index fits and the trie is not
  // checked then. Equal lookups below show that it is not searched either.
  ASSERT_EQ(MapLexicon(View(spoiledImage), &indexed), kLexiconOk);
  ASSERT_FALSE(indexed.index.empty());
  for (const std::u16string& text : {std::u16string(u"東京都庁舎"), std::u16string(u"ああいう")})
    for (size_t start = 0; start < text.size(); ++start)
      EXPECT_EQ(Lookup(indexed, text, start), Lookup(plain, text, start));

  // Without an index that fits, the trie is what is searched, and it is
  // checked first.
  std::string stale = WithTrieSpoiled(indexedImage);
  std::string header = HeaderOf(stale);
  // One wrong signature byte makes the index unfit, so MapLexicon turns to the ruined trie and
  // must report it.
  header[kLexiconIndexOffset] = 'X';
  ASSERT_TRUE(SetLexiconHeader(header, &stale));
  Lexicon unindexed;
  EXPECT_EQ(MapLexicon(View(stale), &unindexed), kLexiconBadTrie);
}

TEST(LexiconIndexTest, DamagedUnitsNeverLeadOutsideTheIndex) {
  const std::string image = Indexed(FixtureImage());
  Lexicon lexicon;
  ASSERT_EQ(MapLexicon(View(image), &lexicon), kLexiconOk);
  const std::string header = HeaderOf(image);
  const size_t units = kLexiconIndexOffset + kLexiconIndexHeaderSize + 2 * kLexiconIndexLabelCount;
  // The fixed seed makes the same damage in each run, so a failing round can be repeated.
  std::mt19937 random(20);
  for (int round = 0; round < 2000; ++round) {
    // The header ends at a guard page, so a read past the units faults.
    GuardedBytes bytes(header.data(), header.size());
    // One to eight bytes are changed: round 0 changes one, round 7 eight, round 8 one again. A
    // byte may be hit twice.
    const int changes = 1 + round % 8;
    for (int n = 0; n < changes; ++n) {
      // The remainder keeps the damage within the units. The index header and the label table stay
      // intact, so Map still accepts the index and the walk over the bad units is really tested.
      const size_t at = units + random() % (header.size() - units);
      bytes.data()[at] = static_cast<uint8_t>(round % 3 == 0 ? 0xFF : random());
    }
    LexiconIndex index;
    index.Map(ByteView{bytes.data(), bytes.size()}, lexicon.fingerprint);
    ASSERT_FALSE(index.empty());
    for (const std::u16string& key : kKeys) {
      // The added text lets a walk that damaged units lead past the end of the key go on, up to
      // the end of the text.
      const std::u16string text = key + u"東京都";
      index.ForEachPrefix(text.data(), 0, text.size(), [&](uint32_t length, uint32_t) {
        EXPECT_LE(length, text.size());
        return true;
      });
    }
  }
}

TEST(LexiconIndexTest, BuilderRefusesAHeaderTheIndexWouldOverwrite) {
  std::string image = FixtureImage();
  // One byte longer than the room before the index, so its last byte lies where the index
  // signature would go. The builder must fail with a message and leave the image untouched.
  ASSERT_TRUE(SetLexiconHeader(std::string(kLexiconIndexOffset + 1, 'x'), &image));
  const std::string before = image;
  std::string error;
  EXPECT_FALSE(AddLexiconIndex(&image, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(image, before);
}

TEST(LexiconIndexTest, EmptyLexiconGetsAnIndexThatFindsNothing) {
  const std::string image = Indexed(BuildWordLexicon({}));
  Lexicon lexicon;
  ASSERT_EQ(MapLexicon(View(image), &lexicon), kLexiconOk);
  // An empty index object means that no index was mapped, not that it has no keys; here one is
  // mapped that holds none.
  EXPECT_FALSE(lexicon.index.empty());
  EXPECT_TRUE(Lookup(lexicon, u"東京", 0).empty());
}

}  // namespace
}  // namespace yomiran
