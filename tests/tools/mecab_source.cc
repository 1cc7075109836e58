/*
 * Builds the files of a small MeCab dictionary in memory and writes them to a folder. Word and
 * Unknown just collect entries; Files then sorts the words, groups the unknown entries by category
 * and hands each list to MecabDictionaryImage, which turns it into keys, tokens and feature text.
 * DoubleArrayBuilder packs the keys into the units that lead a lookup to its tokens. Integers go
 * out low byte first, whatever the byte order of the host.
 */
#include "tests/tools/mecab_source.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "dictionary/pos_class.h"

namespace yomiran {
namespace testing {
namespace {

void AppendU16(std::string* out, uint16_t value) {
  out->push_back(static_cast<char>(value & 0xFF));
  out->push_back(static_cast<char>(value >> 8));
}

void AppendU32(std::string* out, uint32_t value) {
  AppendU16(out, static_cast<uint16_t>(value & 0xFFFF));
  AppendU16(out, static_cast<uint16_t>(value >> 16));
}

// First-fit placement: every node gets the lowest base from 1 on that no
// other node has and whose slots are all free (as Darts does, since the
// children of a base are found by their check). Free units keep check 0,
// which no base equals; without keys the root's base is 1.
class DoubleArrayBuilder {
 public:
  // The keys come from a map, so they are distinct and sorted by unsigned bytes. Place needs both:
  // keys with a common prefix lie side by side, and no more than one key can end at a node.
  explicit DoubleArrayBuilder(const std::map<std::string, uint32_t>& keys)
      : keys_(keys.begin(), keys.end()) {
    Grow(2);
    used_[0] = true;
    base_[0] = 1;
    if (!keys_.empty()) Place(0, keys_.size(), 0, 0);
  }

  std::string Units() const {
    std::string out;
    for (size_t i = 0; i < base_.size(); ++i) {
      AppendU32(&out, static_cast<uint32_t>(base_[i]));
      AppendU32(&out, check_[i]);
    }
    return out;
  }

 private:
  void Grow(size_t size) {
    if (base_.size() >= size) return;
    base_.resize(size, 0);
    check_.resize(size, 0);
    used_.resize(size, false);
    baseTaken_.resize(size, false);
  }

  // Shifts each byte up by one so that 0 is free to mean that the key ends here: 'a' (97) gives
  // 98. The cast keeps UTF-8 bytes above 127 from turning into negative offsets.
  int Code(size_t key, size_t depth) const {
    const std::string& text = keys_[key].first;
    return depth < text.size() ? static_cast<uint8_t>(text[depth]) + 1 : 0;
  }

  // Places the children of the node at unit `at` whose keys are
  // keys_[begin, end), all sharing their first depth bytes.
  void Place(size_t begin, size_t end, size_t depth, size_t at) {
    // Each child is a code with the half-open range of keys that continue with it. Comparing with
    // the last group is enough because equal codes are adjacent in sorted keys.
    std::vector<std::pair<int, std::pair<size_t, size_t>>> children;
    for (size_t i = begin; i < end; ++i) {
      const int code = Code(i, depth);
      if (children.empty() || children.back().first != code)
        children.push_back({code, {i, i}});
      children.back().second.second = i + 1;
    }
    size_t b = 1;
    for (;; ++b) {
      // Codes run from 0 to 256, so this size keeps each slot tested below inside the arrays.
      Grow(b + 258);
      bool free = !baseTaken_[b];
      for (const auto& child : children) free = free && !used_[b + child.first];
      if (free) break;
    }
    base_[at] = static_cast<int32_t>(b);
    baseTaken_[b] = true;
    // All children are claimed before the first descent; otherwise a deeper node could take a
    // sibling's slot.
    for (const auto& child : children) {
      used_[b + child.first] = true;
      check_[b + child.first] = static_cast<uint32_t>(b);
    }
    for (const auto& [code, range] : children) {
      if (code == 0) {
        // The value is stored as -value - 1, which is negative even for 0. With the single key "a"
        // of value 5, the root has base 1, unit 99 gets check 1 and base 2, and unit 2 gets check
        // 2 and base -6.
        base_[b] = -static_cast<int32_t>(keys_[range.first].second) - 1;
      } else {
        Place(range.first, range.second, depth + 1, b + code);
      }
    }
  }

  std::vector<std::pair<std::string, uint32_t>> keys_;
  std::vector<int32_t> base_;
  std::vector<uint32_t> check_;
  std::vector<bool> used_;
  std::vector<bool> baseTaken_;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::string BuildDoubleArray(const std::map<std::string, uint32_t>& keys) {
  return DoubleArrayBuilder(keys).Units();
}

std::string MecabDictionaryImage(const std::vector<MecabWord>& words, uint32_t type,
                                 uint32_t idCount,
                                 const std::map<std::string, uint32_t>* keyOverride) {
  std::map<std::string, uint32_t> keys;
  std::string tokens;
  std::string features;
  for (size_t i = 0; i < words.size(); ++i) {
    const MecabWord& word = words[i];
    // A key's value holds the index of its first token above the low 8 bits and the number of its
    // tokens in them. Words 3 and 4 with one surface give 3 << 8 and two increments, 770. This
    // leaves room for 255 words of one surface.
    if (i == 0 || words[i - 1].surface != word.surface) {
      if (keys.count(word.surface) != 0)
        throw std::invalid_argument("words of one surface must be adjacent");
      keys[word.surface] = static_cast<uint32_t>(i) << 8;
    }
    ++keys[word.surface];
    AppendU16(&tokens, word.leftId);
    AppendU16(&tokens, word.rightId);
    AppendU16(&tokens, 0xFFFF);
    AppendU16(&tokens, static_cast<uint16_t>(word.cost));
    // Taken before the text is appended, so the offset points at the start of this word's feature.
    AppendU32(&tokens, static_cast<uint32_t>(features.size()));
    AppendU32(&tokens, 0);
    features += word.feature;
    features.push_back('\0');
  }
  // An override changes the double array alone. Tokens and features still follow words, so a test
  // can make keys that disagree with them.
  const std::string units = BuildDoubleArray(keyOverride != nullptr ? *keyOverride : keys);
  // 72 bytes are the header: ten 32-bit numbers and the charset name padded to 32 bytes.
  const auto size = static_cast<uint32_t>(72 + units.size() + tokens.size() + features.size());
  std::string image;
  // XOR with the same constant gives the image size back, so a reader can compare it with the
  // length of the file.
  AppendU32(&image, size ^ 0xEF718F77);
  AppendU32(&image, 102);
  AppendU32(&image, type);
  AppendU32(&image, static_cast<uint32_t>(words.size()));
  AppendU32(&image, idCount);
  AppendU32(&image, idCount);
  AppendU32(&image, static_cast<uint32_t>(units.size()));
  AppendU32(&image, static_cast<uint32_t>(tokens.size()));
  AppendU32(&image, static_cast<uint32_t>(features.size()));
  AppendU32(&image, 0);
  std::string charset = "UTF-8";
  charset.resize(32, '\0');
  image += charset + units + tokens + features;
  return image;
}

// The number that opens each id line equals its position, because Files takes the count of lines
// as the number of context ids.
MecabSource::MecabSource()
    : idLines_({
          "0 BOS/EOS,*,*,*,*,*,BOS/EOS",
          "1 名詞,一般,*,*,*,*,*",
          "2 助詞,係助詞,*,*,*,*,は",
          "3 助動詞,*,*,*,特殊・デス,基本形,です",
          "4 動詞,自立,*,*,五段・カ行イ音便,連用形,書く",
          "5 動詞,自立,*,*,サ変・スル,基本形,する",
          "6 名詞,数,*,*,*,*,*",
          "7 記号,句点,*,*,*,*,*",
          "8 副詞,*,*,*,*,*,*",
          "9 名詞,非自立,*,*,*,*,*",
          "10 名詞,接尾,助数詞,*,*,*,*",
      }),
      categories_({"DEFAULT", "SPACE", "KANJI", "KATAKANA", "HIRAGANA", "ALPHA"}) {
  // Every part of speech the converter's rules test, numbered as the source
  // numbers them.
  for (int c = 0; c < kOtherNounClass; ++c)
    posIdLines_.push_back(std::string(PosClassName(static_cast<PosClass>(c))) + " " +
                          std::to_string(c));
  Unknown("KATAKANA", 1, 8000, "名詞,一般,*,*,*,*,*");
  Unknown("HIRAGANA", 1, 12000, "名詞,一般,*,*,*,*,*");
}

MecabSource& MecabSource::Word(const std::string& surface, uint16_t id, int16_t cost,
                               const std::string& feature) {
  return Word(MecabWord{surface, id, id, cost, feature});
}

MecabSource& MecabSource::Word(const MecabWord& word) {
  words_.push_back(word);
  return *this;
}

MecabSource& MecabSource::Unknown(const std::string& category, uint16_t id, int16_t cost,
                                  const std::string& feature) {
  // The category name doubles as the surface, so it becomes the key in unk.dic.
  unknown_.push_back({category, MecabWord{category, id, id, cost, feature}});
  return *this;
}

std::map<std::string, std::string> MecabSource::Files() const {
  const auto ids = static_cast<uint32_t>(idLines_.size());
  std::map<std::string, std::string> files;
  // MeCab stores words sorted by surface bytes, one surface's words in
  // their order.
  std::vector<MecabWord> words = words_;
  // Sorting a copy lets tests add words in any order and brings those of one surface together, as
  // MecabDictionaryImage requires.
  std::stable_sort(words.begin(), words.end(),
                   [](const MecabWord& a, const MecabWord& b) { return a.surface < b.surface; });
  files["sys.dic"] = MecabDictionaryImage(words, 0, ids);
  std::vector<MecabWord> unknown;
  // Going by category keeps its entries adjacent even if they were added in turns with others. An
  // entry whose category is not in categories_ is left out.
  for (const std::string& category : categories_)
    for (const auto& [name, word] : unknown_)
      if (name == category) unknown.push_back(word);
  files["unk.dic"] = MecabDictionaryImage(unknown, 2, ids);

  std::string matrix;
  AppendU16(&matrix, static_cast<uint16_t>(ids));
  AppendU16(&matrix, static_cast<uint16_t>(ids));
  // The left id varies fastest. With eleven ids, cell(2, 3) is entry 3 * 11 + 2 = 35 and holds
  // 203.
  for (uint32_t right = 0; right < ids; ++right)
    for (uint32_t left = 0; left < ids; ++left)
      AppendU16(&matrix, static_cast<uint16_t>(Cell(static_cast<int>(left),
                                                    static_cast<int>(right))));
  files["matrix.bin"] = matrix;

  std::string chars;
  AppendU32(&chars, static_cast<uint32_t>(categories_.size()));
  // Copied by value, since the padding to 32 bytes must not touch categories_.
  for (std::string name : categories_) {
    name.resize(32, '\0');
    chars += name;
  }
  chars.append(4 * 0xFFFF, '\0');
  files["char.bin"] = chars;
  files["left-id.def"] = Lines(idLines_);
  files["right-id.def"] = Lines(idLines_);
  files["pos-id.def"] = Lines(posIdLines_);
  return files;
}

void MecabSource::WriteTo(const std::string& folder) const {
  // Files are generated anew here, so a test that damages an entry of the map from Files must
  // write that map itself. The folder has to exist, as ofstream creates none.
  for (const auto& [name, bytes] : Files()) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace testing
}  // namespace yomiran
