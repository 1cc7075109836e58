// Small MeCab-format dictionaries written by tests: a double array built by
// a plain first-fit search, the token and feature blocks, matrix.bin,
// char.bin and the .def files, as the OpenJTalk package lays them out.
#ifndef YOMIRAN_TESTS_TOOLS_MECAB_SOURCE_H_
#define YOMIRAN_TESTS_TOOLS_MECAB_SOURCE_H_

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace yomiran {
namespace testing {

// The units (8 bytes each: i32 base, u32 check) of a double array over the
// keys (byte strings without zero bytes) with their values.
std::string BuildDoubleArray(const std::map<std::string, uint32_t>& keys);

struct MecabWord {
  std::string surface;
  uint16_t leftId;
  uint16_t rightId;
  int16_t cost;
  std::string feature;
};

// A sys.dic (type 0) or unk.dic (type 2) image of words, whose surfaces
// become the keys; words of one surface must be adjacent. keys, when given,
// replaces the keys and values the words would make.
std::string MecabDictionaryImage(const std::vector<MecabWord>& words, uint32_t type,
                                 uint32_t idCount,
                                 const std::map<std::string, uint32_t>* keys = nullptr);

// A folder's worth of source files: the context ids, classes, words,
// unknown-word entries and costs. The default holds eleven ids (see
// mecab_source.cc), no words, one KATAKANA and one HIRAGANA entry, and
// costs cell(left, right) = 100 x left + right.
class MecabSource {
 public:
  MecabSource();

  // A source word; feature is the 11-field feature after the surface.
  MecabSource& Word(const std::string& surface, uint16_t id, int16_t cost,
                    const std::string& feature);
  MecabSource& Word(const MecabWord& word);
  MecabSource& Unknown(const std::string& category, uint16_t id, int16_t cost,
                       const std::string& feature);

  // The files by name, ready to write; replace one to damage it.
  std::map<std::string, std::string> Files() const;
  void WriteTo(const std::string& folder) const;

  const std::vector<std::string>& idLines() const { return idLines_; }
  static int16_t Cell(int left, int right) { return static_cast<int16_t>(100 * left + right); }

 private:
  std::vector<std::string> idLines_;
  std::vector<std::string> posIdLines_;
  std::vector<std::string> categories_;
  std::vector<MecabWord> words_;
  std::vector<std::pair<std::string, MecabWord>> unknown_;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_TOOLS_MECAB_SOURCE_H_
