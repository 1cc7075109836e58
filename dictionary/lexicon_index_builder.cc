#include "dictionary/lexicon_index_builder.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/byte_writer.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/lexicon_index.h"

namespace yomiran {
namespace {

ByteView View(const std::string& bytes) {
  return ByteView{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// One key as labels, and the offset of its first record.
struct LabelledKey {
  std::vector<uint16_t> labels;
  uint32_t value;
};

// Labels by falling frequency of the code units in the keys, so that the
// children of busy nodes crowd at small offsets from their base. Returns
// false when the keys hold more distinct code units than labels exist.
bool AssignLabels(const std::vector<std::u16string>& keys, std::vector<uint16_t>* labelOf) {
  std::vector<uint64_t> counts(kLexiconIndexLabelCount, 0);
  for (const std::u16string& key : keys)
    for (char16_t unit : key) ++counts[unit];
  std::vector<uint32_t> units;
  for (uint32_t unit = 0; unit < kLexiconIndexLabelCount; ++unit)
    if (counts[unit] != 0) units.push_back(unit);
  // Labels run from 1 and stay below the label of free units.
  if (units.size() >= kLexiconIndexFreeLabel) return false;
  std::stable_sort(units.begin(), units.end(),
                   [&](uint32_t a, uint32_t b) { return counts[a] > counts[b]; });
  labelOf->assign(kLexiconIndexLabelCount, 0);
  for (size_t i = 0; i < units.size(); ++i) (*labelOf)[units[i]] = static_cast<uint16_t>(i + 1);
  return true;
}

// The units of a double array over sorted label sequences.
class DoubleArrayBuilder {
 public:
  explicit DoubleArrayBuilder(const std::vector<LabelledKey>& keys) : keys_(keys) {
    Grow(1);
    used_[0] = true;
  }

  // False when a value or a base does not fit below the leaf bit.
  bool Build() {
    if (!keys_.empty()) Place(0, 0, keys_.size(), 0);
    // The tail of the array that no node reached is dropped.
    size_t size = used_.size();
    while (size > 1 && !used_[size - 1]) --size;
    word_.resize(size);
    label_.resize(size);
    return fits_ && size <= kLexiconIndexLeafBit;
  }

  const std::vector<uint32_t>& word() const { return word_; }
  const std::vector<uint16_t>& label() const { return label_; }

 private:
  void Grow(size_t size) {
    if (size <= used_.size()) return;
    word_.resize(size, 0);
    label_.resize(size, kLexiconIndexFreeLabel);
    used_.resize(size, false);
    baseTaken_.resize(size, false);
  }

  // The label at depth of key i; 0 when the key ends there.
  uint16_t LabelAt(size_t i, size_t depth) const {
    const std::vector<uint16_t>& labels = keys_[i].labels;
    return depth < labels.size() ? labels[depth] : 0;
  }

  // A base of no other node under which every label of labels (ascending)
  // lands on a free unit. The search starts where the array stops being
  // nearly full.
  size_t FindBase(const std::vector<uint16_t>& labels) {
    size_t position = std::max<size_t>(nextFree_, labels.front());
    size_t scanned = 0;
    size_t taken = 0;
    for (;; ++position) {
      Grow(position + 1);
      ++scanned;
      if (used_[position]) {
        ++taken;
        continue;
      }
      const size_t base = position - labels.front();
      if (baseTaken_[base]) continue;
      Grow(base + labels.back() + 1);
      bool fits = true;
      for (size_t i = 1; i < labels.size() && fits; ++i) fits = !used_[base + labels[i]];
      if (fits) {
        // Past a stretch that is almost all taken, later searches start here.
        if (taken * 20 >= scanned * 19) nextFree_ = position;
        return base;
      }
    }
  }

  // Sets the word of unit (a value, a leaf's value or a base), noting a
  // word that does not fit below the leaf bit.
  void SetWord(size_t unit, uint64_t word, bool leaf) {
    if (word >= kLexiconIndexLeafBit) fits_ = false;
    word_[unit] = static_cast<uint32_t>(word) | (leaf ? kLexiconIndexLeafBit : 0);
  }

  // Places the children of node, the common parent of keys [begin, end) that
  // share their first depth labels.
  void Place(size_t node, size_t begin, size_t end, size_t depth) {
    std::vector<uint16_t> labels;
    std::vector<size_t> starts;
    for (size_t i = begin; i < end; ++i) {
      const uint16_t label = LabelAt(i, depth);
      if (labels.empty() || labels.back() != label) {
        labels.push_back(label);
        starts.push_back(i);
      }
    }
    starts.push_back(end);
    const size_t base = FindBase(labels);
    baseTaken_[base] = true;
    SetWord(node, base, false);
    for (uint16_t label : labels) {
      used_[base + label] = true;
      label_[base + label] = label;
    }
    for (size_t n = 0; n < labels.size(); ++n) {
      const size_t child = base + labels[n];
      const LabelledKey& first = keys_[starts[n]];
      if (labels[n] == 0) {
        SetWord(child, first.value, false);
      } else if (starts[n + 1] - starts[n] == 1 && first.labels.size() == depth + 1) {
        SetWord(child, first.value, true);
      } else {
        Place(child, starts[n], starts[n + 1], depth + 1);
      }
    }
  }

  const std::vector<LabelledKey>& keys_;
  std::vector<uint32_t> word_;
  std::vector<uint16_t> label_;
  std::vector<bool> used_;
  std::vector<bool> baseTaken_;
  size_t nextFree_ = 1;
  bool fits_ = true;
};

std::string EncodeIndex(const LexiconFingerprint& fingerprint, size_t labelCount,
                        const std::vector<uint16_t>& labelOf, const DoubleArrayBuilder& array) {
  std::string index(kLexiconIndexSignature, 4);
  AppendU32(&index, fingerprint.trieBytes);
  AppendU32(&index, fingerprint.keyMapBytes);
  AppendU32(&index, fingerprint.tokenBytes);
  AppendU32(&index, fingerprint.keyCount);
  AppendU32(&index, static_cast<uint32_t>(labelCount));
  AppendU32(&index, static_cast<uint32_t>(array.word().size()));
  for (uint16_t label : labelOf) AppendU16(&index, label);
  for (size_t unit = 0; unit < array.word().size(); ++unit) {
    AppendU32(&index, array.word()[unit]);
    AppendU16(&index, array.label()[unit]);
  }
  return index;
}

// The (length, first record offset) of every key that is a prefix of text,
// as the trie finds them and as the index does.
using Hits = std::vector<std::pair<uint32_t, uint32_t>>;

Hits TrieHits(Lexicon& lexicon, const std::u16string& text) {
  Hits hits;
  lexicon.agent.set_query(reinterpret_cast<const char*>(text.data()),
                          text.size() * sizeof(char16_t));
  while (lexicon.trie.common_prefix_search(lexicon.agent)) {
    const marisa::Key& key = lexicon.agent.key();
    if (key.length() / 2 == 0) continue;
    hits.emplace_back(static_cast<uint32_t>(key.length() / 2), lexicon.ValueOffset(key.id()));
  }
  return hits;
}

Hits IndexHits(const Lexicon& lexicon, const std::u16string& text) {
  Hits hits;
  lexicon.index.ForEachPrefix(text.data(), 0, text.size(), [&](uint32_t length, uint32_t value) {
    hits.emplace_back(length, value);
    return true;
  });
  return hits;
}

}  // namespace

bool AddLexiconIndex(std::string* image, std::string* error) {
  Lexicon lexicon;
  if (MapLexicon(View(*image), &lexicon, TrieUse::kAlways) != kLexiconOk) {
    *error = "the lexicon image does not map";
    return false;
  }
  Frame header;
  ReadFrame(View(*image), &header);
  if (header.body.size > kLexiconIndexOffset) {
    *error = "the lexicon header is longer than " + std::to_string(kLexiconIndexOffset) + " bytes";
    return false;
  }

  std::vector<std::u16string> keys;
  std::vector<uint32_t> values;
  lexicon.agent.set_query("", 0);
  while (lexicon.trie.predictive_search(lexicon.agent)) {
    const marisa::Key& key = lexicon.agent.key();
    if (key.length() % 2 != 0) {
      *error = "a key of the lexicon is not whole UTF-16 code units";
      return false;
    }
    if (key.length() == 0) continue;  // the empty key covers no text
    keys.push_back(LexiconKeyText(key.ptr(), key.length()));
    values.push_back(lexicon.ValueOffset(key.id()));
  }

  std::vector<uint16_t> labelOf;
  if (!AssignLabels(keys, &labelOf)) {
    *error = "the lexicon keys hold more code units than the index has labels";
    return false;
  }
  std::vector<LabelledKey> labelled(keys.size());
  uint16_t labelCount = 1;
  for (size_t i = 0; i < keys.size(); ++i) {
    for (char16_t unit : keys[i]) {
      labelled[i].labels.push_back(labelOf[unit]);
      labelCount = std::max<uint16_t>(labelCount, labelOf[unit] + 1);
    }
    labelled[i].value = values[i];
  }
  std::sort(labelled.begin(), labelled.end(),
            [](const LabelledKey& a, const LabelledKey& b) { return a.labels < b.labels; });
  DoubleArrayBuilder array(labelled);
  if (!array.Build()) {
    *error = "the lexicon index or its token area exceeds 31-bit numbers";
    return false;
  }

  std::string body(reinterpret_cast<const char*>(header.body.data), header.body.size);
  body.resize(kLexiconIndexOffset, '\0');
  body += EncodeIndex(lexicon.fingerprint, labelCount, labelOf, array);
  std::string indexed = *image;
  if (!SetLexiconHeader(body, &indexed)) {
    *error = "the lexicon image with its index would exceed 32-bit lengths";
    return false;
  }
  Lexicon check;
  if (MapLexicon(View(indexed), &check) != kLexiconOk || check.index.empty()) {
    *error = "the indexed lexicon image does not map with its index";
    return false;
  }
  for (const std::u16string& key : keys) {
    if (TrieHits(lexicon, key) != IndexHits(check, key)) {
      *error = "the lexicon index and the trie disagree on a key";
      return false;
    }
  }
  image->swap(indexed);
  return true;
}

}  // namespace yomiran
