// Small dictionaries made in tests: a handful of words, fragments and
// unknown-word entries assembled into ymdic.bin and ym_user.dic images
// through the same writers the real dictionaries use.
#ifndef YOMIRAN_TESTS_SUPPORT_TEST_DICTIONARY_H_
#define YOMIRAN_TESTS_SUPPORT_TEST_DICTIONARY_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/unknown_word_table.h"

namespace yomiran {
namespace testing {

// A token with the given part-of-speech id, cost, mora codes and accent.
TokenFields Token(uint16_t posId, int16_t cost, std::vector<uint8_t> codes = {},
                  uint8_t accent = 0);

// A builder of ymdic.bin images. By default the matrix is 8 x 8 zeros, every
// id 0-7 has class 38 (common noun), all ranges are 0..0, and there are no
// words, fragments or unknown-word entries.
class TestDictionary {
 public:
  TestDictionary();

  TestDictionary& Word(const std::u16string& surface, const TokenFields& token);
  TestDictionary& Fragment(const std::u16string& surface,
                           const std::vector<uint8_t>& codes);
  TestDictionary& Unknown(uint16_t categoryMask, const TokenFields& token);
  // Resizes the matrix (all zeros) and the class list to size ids.
  TestDictionary& Ids(int16_t size);
  TestDictionary& Cost(uint16_t left, uint16_t right, int16_t cost);
  TestDictionary& PosClass(uint16_t id, uint8_t posClass);
  TestDictionary& Range(int range, uint16_t first, uint16_t last);
  // Gives the word lexicon the double-array index ymdic-build adds.
  TestDictionary& Indexed();

  // The section bodies and the whole image.
  std::string UnknownSection() const;
  std::string PosSection() const;
  std::string FragmentSection() const;
  std::string MatrixSection() const;
  std::string WordSection() const;
  std::string Build() const;

 private:
  std::vector<LexiconEntry> words_;
  std::vector<LexiconEntry> fragments_;
  std::vector<UnknownWordEntryFields> unknown_;
  int16_t size_ = 0;
  std::vector<int16_t> cells_;
  std::vector<uint8_t> classes_;
  std::array<std::array<uint16_t, 2>, 4> ranges_ = {};
  bool indexed_ = false;
};

// A marisa-trie image of keys, as the trie library writes it, built with
// its configuration flags config.
std::string TrieImage(const std::vector<std::string>& keys, int config = 0);

// The frame of body under magic.
std::string Framed(const std::string& magic, const std::string& body);

// bytes with the four at offset (which must lie inside) replaced by value,
// little-endian: a damaged count or offset of a section body.
std::string WithU32At(std::string bytes, size_t offset, uint32_t value);

// A ym_user.dic image of the given words.
std::string BuildUserDictionary(
    const std::vector<std::pair<std::u16string, TokenFields>>& words);

// A lexicon image of word entries with an empty header.
std::string BuildWordLexicon(
    const std::vector<std::pair<std::u16string, TokenFields>>& words);

// The whole contents of a file, or "<missing>" when it cannot be read.
std::string ReadFile(const std::string& path);

// A fresh folder under the system's temporary folder, removed with its files
// at the end of its scope.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes the file name ("a/b.txt": its folders are made as needed).
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_SUPPORT_TEST_DICTIONARY_H_
