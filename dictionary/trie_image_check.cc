#include "dictionary/trie_image_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace yomiran {
namespace {

// The image, as marisa writes it (numbers in the machine's byte order):
//   "We love Marisa.\0"
//   the first trie
// and a trie is
//   louds, terminal flags, link flags  bit vectors
//   bases                              vector of one byte per node
//   extras                             flat vector, one value per link
//   tail                               vector of bytes, end flags bit vector
//   [the next trie]                    when there are links and no tail
//   cache                              vector of 12-byte entries
//   level-1 node count, config flags   u32 each
// A vector is its byte size as u64, the bytes, and padding to 8 bytes. A bit
// vector is a vector of u64 words (bit i is bit i % 64 of word i / 64), u32
// size, u32 count of ones, a vector of 12-byte rank entries, one per 512 bits
// and one more, and vectors of u32 positions of every 512th zero and every
// 512th one, each closed by the size. A flat vector is a vector of u64 words,
// u32 bits per value, u32 value mask and the value count as u64.

constexpr char kHeader[16] = "We love Marisa.";
// The most tries a config can count; marisa recurses once per trie when it
// maps an image and when it follows links.
constexpr size_t kMaxTries = 0x7F;
// The first trie's cache hashes a node with a byte: with fewer entries, the
// edges out of one node could share an entry.
constexpr size_t kTopCacheMin = 256;
// The extra of a cache entry that caches a label rather than a link.
constexpr uint32_t kInvalidExtra = 0xFFFFFF;
constexpr uint32_t kEmptyCacheNode = 0xFFFFFFFF;

constexpr uint32_t kConfigMask = 0xFFFFF;
constexpr uint32_t kNumTriesMask = 0x7F;
constexpr uint32_t kCacheLevelMask = 0xF80;
constexpr uint32_t kTailModeMask = 0xF000;
constexpr uint32_t kNodeOrderMask = 0xF0000;
constexpr uint32_t kTextTail = 0x1000;
constexpr uint32_t kBinaryTail = 0x2000;
constexpr uint32_t kLabelOrder = 0x10000;
constexpr uint32_t kWeightOrder = 0x20000;

uint32_t LoadU32(const uint8_t* p) {
  uint32_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

uint64_t LoadU64(const uint8_t* p) {
  uint64_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

int PopCount(uint64_t w) {
#if defined(__GNUC__) && defined(__POPCNT__)
  return __builtin_popcountll(w);
#else
  w -= (w >> 1) & 0x5555555555555555ULL;
  w = (w & 0x3333333333333333ULL) + ((w >> 2) & 0x3333333333333333ULL);
  w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((w * 0x0101010101010101ULL) >> 56);
#endif
}

// The position of the lowest one of w, which is not zero.
int LowestOne(uint64_t w) {
#if defined(__GNUC__)
  return __builtin_ctzll(w);
#else
  return PopCount((w & (~w + 1)) - 1);
#endif
}

// The position of the one of w that has rank ones below it.
int SelectInWord(uint64_t w, size_t rank) {
  for (; rank > 0; --rank) w &= w - 1;
  return LowestOne(w);
}

uint64_t LowBits(size_t count) {
  return count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
}

// Elements of one vector inside the image.
struct Array {
  const uint8_t* data = nullptr;
  size_t count = 0;
  size_t width = 1;

  const uint8_t* At(size_t i) const { return data + i * width; }
  // Elements of 1, 4 and 8 bytes.
  uint8_t U8(size_t i) const { return data[i]; }
  uint32_t U32(size_t i) const { return LoadU32(data + 4 * i); }
  uint64_t U64(size_t i) const { return LoadU64(data + 8 * i); }
};

// Consumes the image from the front; never reads past its end.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), left_(size) {}

  size_t left() const { return left_; }

  bool Bytes(size_t count, const uint8_t** bytes) {
    if (count > left_) return false;
    *bytes = data_;
    data_ += count;
    left_ -= count;
    return true;
  }
  bool U32(uint32_t* value) {
    const uint8_t* bytes;
    if (!Bytes(4, &bytes)) return false;
    *value = LoadU32(bytes);
    return true;
  }
  bool U64(uint64_t* value) {
    const uint8_t* bytes;
    if (!Bytes(8, &bytes)) return false;
    *value = LoadU64(bytes);
    return true;
  }
  bool Vector(size_t width, Array* array) {
    uint64_t bytes;
    if (!U64(&bytes) || bytes > left_ || bytes % width != 0) return false;
    const size_t size = static_cast<size_t>(bytes);
    const uint8_t* padding;
    if (!Bytes(size, &array->data) || !Bytes((8 - size % 8) % 8, &padding))
      return false;
    array->count = size / width;
    array->width = width;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t left_;
};

struct BitVector {
  Array words;
  uint32_t size = 0;
  uint32_t ones = 0;
  Array ranks;
  Array select0s;
  Array select1s;

  bool Read(Reader* reader) {
    return reader->Vector(8, &words) && reader->U32(&size) &&
           reader->U32(&ones) && reader->Vector(12, &ranks) &&
           reader->Vector(4, &select0s) && reader->Vector(4, &select1s);
  }
  // Never built: marisa writes such a vector where a trie has no use for it.
  bool Absent() const {
    return size == 0 && ones == 0 && words.count == 0 && ranks.count == 0 &&
           select0s.count == 0 && select1s.count == 0;
  }
  uint64_t Word(size_t i) const { return words.U64(i); }
  bool Bit(size_t i) const { return (Word(i / 64) >> (i % 64)) & 1; }

  // The following need a checked vector (CheckBitVector).
  size_t OnesBeforeBlock(size_t block) const {
    return LoadU32(ranks.At(block));
  }
  // The ones before position i, i < size.
  size_t Rank1(size_t i) const {
    const uint8_t* entry = ranks.At(i / 512);
    const uint32_t low = LoadU32(entry + 4);
    const uint32_t high = LoadU32(entry + 8);
    size_t inBlock = 0;  // the ones in the block's words before i's word
    switch (i / 64 % 8) {
      case 1: inBlock = low & 0x7F; break;
      case 2: inBlock = (low >> 7) & 0xFF; break;
      case 3: inBlock = (low >> 15) & 0xFF; break;
      case 4: inBlock = low >> 23; break;
      case 5: inBlock = high & 0x1FF; break;
      case 6: inBlock = (high >> 9) & 0x1FF; break;
      case 7: inBlock = (high >> 18) & 0x1FF; break;
      default: break;
    }
    return LoadU32(entry) + inBlock + PopCount(Word(i / 64) & LowBits(i % 64));
  }
  // The position of the one with i ones before it, i < ones.
  size_t Select1(size_t i) const {
    size_t low = 0;
    size_t high = ranks.count - 1;  // the closing entry counts all ones
    while (high - low > 1) {
      const size_t middle = low + (high - low) / 2;
      if (OnesBeforeBlock(middle) <= i) {
        low = middle;
      } else {
        high = middle;
      }
    }
    size_t rest = i - OnesBeforeBlock(low);
    for (size_t w = low * 8;; ++w) {
      const uint64_t word = Word(w);
      const size_t count = PopCount(word);
      if (rest < count) return w * 64 + SelectInWord(word, rest);
      rest -= count;
    }
  }
};

// Values of a fixed number of bits, packed into 64-bit words.
struct FlatVector {
  Array words;
  uint32_t valueBits = 0;
  uint32_t mask = 0;
  uint64_t count = 0;

  bool Read(Reader* reader) {
    return reader->Vector(8, &words) && reader->U32(&valueBits) &&
           reader->U32(&mask) && reader->U64(&count);
  }
  uint32_t Get(size_t i) const {
    const size_t bit = i * valueBits;
    const size_t offset = bit % 64;
    uint64_t value = words.U64(bit / 64) >> offset;
    if (offset + valueBits > 64)
      value |= words.U64(bit / 64 + 1) << (64 - offset);
    return static_cast<uint32_t>(value) & mask;
  }
};

struct Trie {
  BitVector louds;
  BitVector terminals;
  BitVector links;
  Array bases;
  FlatVector extras;
  Array tail;
  BitVector tailEnds;
  Array cache;
  uint32_t numL1Nodes = 0;
  uint32_t config = 0;
  // Tail offsets below this can start a string (CheckTail).
  size_t tailStarts = 0;
  // The first byte of the string on the edge into each node (CheckLinks).
  std::vector<uint8_t> firstBytes;

  size_t NodeCount() const { return louds.ones; }
  // The parent of node 1 <= node < NodeCount().
  size_t Parent(size_t node) const { return louds.Select1(node) - node - 1; }
};

// Reads the tries of an image, the first one first. The cache and the two
// numbers of a trie follow its next trie.
bool ReadTries(Reader* reader, std::vector<Trie>* tries) {
  for (;;) {
    if (tries->size() == kMaxTries) return false;
    tries->emplace_back();
    Trie& trie = tries->back();
    if (!trie.louds.Read(reader) || !trie.terminals.Read(reader) ||
        !trie.links.Read(reader) || !reader->Vector(1, &trie.bases) ||
        !trie.extras.Read(reader) || !reader->Vector(1, &trie.tail) ||
        !trie.tailEnds.Read(reader)) {
      return false;
    }
    if (trie.links.ones == 0 || trie.tail.count != 0) break;
  }
  for (size_t i = tries->size(); i-- > 0;) {
    Trie& trie = (*tries)[i];
    if (!reader->Vector(12, &trie.cache) || !reader->U32(&trie.numL1Nodes) ||
        !reader->U32(&trie.config)) {
      return false;
    }
  }
  return reader->left() == 0;
}

// The rank entry of a block: the ones before it, then the ones in its first
// 1 to 7 words in fields of 7, 8, 8, 9 bits and 9, 9, 9 bits.
void PackRank(size_t onesBefore, const size_t rel[8], uint8_t entry[12]) {
  const uint32_t words[3] = {
      static_cast<uint32_t>(onesBefore),
      static_cast<uint32_t>(rel[1] | rel[2] << 7 | rel[3] << 15 | rel[4] << 23),
      static_cast<uint32_t>(rel[5] | rel[6] << 9 | rel[7] << 18)};
  std::memcpy(entry, words, sizeof words);
}

// Select samples of one kind of bit: the position of every 512th such bit.
// Checks the sample that falls in a word, if any: bits are the word's bits of
// that kind at start, count of them come before the word.
bool CheckSampleIn(const Array& samples, size_t* next, uint64_t bits,
                   size_t start, size_t before) {
  const size_t rank = (512 - before % 512) % 512;
  if (rank >= static_cast<size_t>(PopCount(bits))) return true;
  if (*next >= samples.count) return false;
  return samples.U32((*next)++) == start + SelectInWord(bits, rank);
}

// The indexes a bit vector carries.
enum class Index {
  kNone,          // bits only (a tail's end flags)
  kRank,          // rank entries
  kRankSelect1,   // rank entries and the positions of ones
  kRankSelectBoth,
};

// True when the words, the count of ones and the indexes are exactly what
// marisa builds from the bits.
bool CheckBitVector(const BitVector& bv, Index index) {
  const size_t size = bv.size;
  const size_t numWords = (size + 63) / 64;
  if (bv.words.count != numWords) return false;
  if (size % 64 != 0 && (bv.Word(numWords - 1) >> (size % 64)) != 0)
    return false;
  const bool withSelect0 = index == Index::kRankSelectBoth;
  const bool withSelect1 = withSelect0 || index == Index::kRankSelect1;
  if ((!withSelect0 && bv.select0s.count != 0) ||
      (!withSelect1 && bv.select1s.count != 0)) {
    return false;
  }
  if (index == Index::kNone) {
    size_t ones = 0;
    for (size_t w = 0; w < numWords; ++w) ones += PopCount(bv.Word(w));
    return bv.ranks.count == 0 && ones == bv.ones;
  }
  const size_t numBlocks = (size + 511) / 512;
  if (bv.ranks.count != numBlocks + 1) return false;

  size_t ones = 0;
  size_t zeros = 0;
  size_t next0 = 0;  // select samples seen so far
  size_t next1 = 0;
  for (size_t block = 0; block <= numBlocks; ++block) {
    const size_t before = ones;
    size_t rel[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t k = 0; k < 8 && block < numBlocks; ++k) {
      rel[k] = ones - before;
      const size_t w = block * 8 + k;
      if (w >= numWords) continue;
      const size_t bits = std::min<size_t>(64, size - w * 64);
      const uint64_t word = bv.Word(w);
      const uint64_t zeroBits = ~word & LowBits(bits);
      if ((withSelect1 &&
           !CheckSampleIn(bv.select1s, &next1, word, w * 64, ones)) ||
          (withSelect0 &&
           !CheckSampleIn(bv.select0s, &next0, zeroBits, w * 64, zeros))) {
        return false;
      }
      ones += PopCount(word);
      zeros += PopCount(zeroBits);
    }
    uint8_t entry[12];
    PackRank(before, rel, entry);
    if (std::memcmp(bv.ranks.At(block), entry, sizeof entry) != 0) return false;
  }
  // Each select index closes with the size.
  return ones == bv.ones &&
         (!withSelect0 ||
          (bv.select0s.count == next0 + 1 && bv.select0s.U32(next0) == size)) &&
         (!withSelect1 ||
          (bv.select1s.count == next1 + 1 && bv.select1s.U32(next1) == size));
}

// The steps of a byte of louds bits, low bit first (+1 for a one, -1 for a
// zero): their sum and the lowest running sum.
struct Steps {
  int8_t sum;
  int8_t low;
};

constexpr std::array<Steps, 256> MakeStepTable() {
  std::array<Steps, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    int sum = 0;
    int low = 8;
    for (int bit = 0; bit < 8; ++bit) {
      sum += ((byte >> bit) & 1) ? 1 : -1;
      low = std::min(low, sum);
    }
    table[byte] = Steps{static_cast<int8_t>(sum), static_cast<int8_t>(low)};
  }
  return table;
}

constexpr std::array<Steps, 256> kSteps = MakeStepTable();

// The louds bits of a trie of n nodes list, after "10" for the root, one 1
// per child and a closing 0 for every node in breadth-first order, and a
// last 0: n ones and n + 2 zeros. Node i is the i-th one; its parent is the
// number of zeros before it, less one, and its children follow the i-th
// zero. The walks up and down the trie stay inside the trie and end when
// bit 1 is 0 and every prefix of up to 2n bits has at least as many ones as
// zeros: then the one of every node i precedes zero i + 1, so every parent
// has a smaller id and every node's child list is closed inside the bits.
bool CheckLoudsShape(const BitVector& louds) {
  const size_t n = louds.ones;
  if (n == 0 || louds.size != 2 * n + 2) return false;
  if (!louds.Bit(0) || louds.Bit(1)) return false;
  const size_t limit = 2 * n;
  ptrdiff_t balance = 0;
  for (size_t w = 0; w * 64 < limit; ++w) {
    const size_t bits = std::min<size_t>(64, limit - w * 64);
    const uint64_t word = louds.Word(w) & LowBits(bits);
    if (balance >= static_cast<ptrdiff_t>(bits)) {
      balance += 2 * PopCount(word) - static_cast<ptrdiff_t>(bits);
      continue;
    }
    size_t bit = 0;
    for (; bit + 8 <= bits; bit += 8) {
      const Steps& steps = kSteps[(word >> bit) & 0xFF];
      if (balance + steps.low < 0) return false;
      balance += steps.sum;
    }
    for (; bit < bits; ++bit) {
      balance += ((word >> bit) & 1) ? 1 : -1;
      if (balance < 0) return false;
    }
  }
  return true;
}

// True when the flat vector holds count values as marisa packs them.
bool CheckFlatVector(const FlatVector& fv, size_t count) {
  if (fv.count != count || fv.valueBits > 32) return false;
  if (fv.mask != (fv.valueBits == 0 ? 0 : 0xFFFFFFFFu >> (32 - fv.valueBits)))
    return false;
  // Values of 0 bits still take a word.
  const uint64_t bits = uint64_t{fv.valueBits} * count;
  const size_t numWords = count == 0           ? 0
                          : fv.valueBits == 0 ? 1
                                              : static_cast<size_t>((bits + 63) / 64);
  if (fv.words.count != numWords) return false;
  return bits % 64 == 0 || (fv.words.U64(numWords - 1) >> (bits % 64)) == 0;
}

// The tail of a trie without a next trie holds the strings its links point
// at: zero-terminated (text tail, no end flags) or each ending at a byte
// whose end flag is set (binary tail). Sets tailStarts.
bool CheckTail(Trie* trie, bool hasNextTrie) {
  if (hasNextTrie || trie->links.ones == 0) {
    if (trie->tail.count != 0 || !trie->tailEnds.Absent()) return false;
    return true;
  }
  if (trie->tail.count == 0) return false;
  trie->tailStarts = 0;
  if (trie->tailEnds.Absent()) {
    for (size_t i = trie->tail.count; i-- > 0;) {
      if (trie->tail.U8(i) == 0) {
        trie->tailStarts = i;
        break;
      }
    }
    return true;
  }
  if (!CheckBitVector(trie->tailEnds, Index::kNone) ||
      trie->tailEnds.size != trie->tail.count) {
    return false;
  }
  for (size_t w = trie->tailEnds.words.count; w-- > 0;) {
    const uint64_t word = trie->tailEnds.Word(w);
    if (word != 0) {
      trie->tailStarts = w * 64 + SelectInWord(word, PopCount(word) - 1) + 1;
      break;
    }
  }
  return true;
}

// Every link leads to a non-empty string: a node other than the root of the
// next trie (whose walk up to that root spells it), or a tail offset that
// starts a string. Fills firstBytes, from the next trie's for links to it.
bool CheckLinks(std::vector<Trie>* tries, size_t i) {
  Trie& trie = (*tries)[i];
  const Trie* next = i + 1 < tries->size() ? &(*tries)[i + 1] : nullptr;
  const bool textTail = next == nullptr && trie.tailEnds.Absent();
  trie.firstBytes.assign(trie.bases.data, trie.bases.data + trie.bases.count);
  // Links into the next trie are checked as link - 1 < node count - 1.
  const uint64_t shift = next != nullptr ? 1 : 0;
  const uint64_t limit =
      next != nullptr ? next->NodeCount() - 1 : trie.tailStarts;
  const uint8_t* targets =
      next != nullptr ? next->firstBytes.data() : trie.tail.data;
  size_t rank = 0;
  for (size_t w = 0; w < trie.links.words.count; ++w) {
    for (uint64_t word = trie.links.Word(w); word != 0; word &= word - 1) {
      const size_t node = w * 64 + LowestOne(word);
      const uint64_t extra = trie.extras.Get(rank++);
      const uint64_t link = trie.bases.U8(node) | extra << 8;
      if (extra >= kInvalidExtra || link - shift >= limit) return false;
      trie.firstBytes[node] = targets[link];
      if (textTail && targets[link] == 0) return false;
    }
  }
  return true;
}

// A lookup follows the one child whose edge starts with the next query byte:
// the edges out of a node of the first trie start with distinct bytes. The
// children of a node are the ones between two zeros of its louds bits.
bool CheckSiblingLabels(const Trie& trie) {
  // By first byte, the last group of siblings that has a child with it;
  // the root is in group 1.
  uint32_t groupOf[256];
  std::memset(groupOf, 0, sizeof groupOf);
  uint32_t group = 1;
  size_t node = 0;
  size_t last = 0;  // the position of the last one
  for (size_t w = 0; w < trie.louds.words.count; ++w) {
    for (uint64_t word = trie.louds.Word(w); word != 0; word &= word - 1) {
      const size_t position = w * 64 + LowestOne(word);
      group += position > last + 1;
      last = position;
      const uint8_t label = trie.firstBytes[node++];
      if (groupOf[label] == group) return false;
      groupOf[label] = group;
    }
  }
  return true;
}

// A cache entry is empty or caches one edge: its child, the child's parent
// and the child's label (with the invalid extra) or link. The first trie
// finds an entry by parent and first byte, the others by child.
bool CheckCache(const Trie& trie, bool first) {
  const size_t count = trie.cache.count;
  if (count == 0 || (count & (count - 1)) != 0) return false;
  if (first && count < kTopCacheMin) return false;
  for (size_t id = 0; id < count; ++id) {
    const uint8_t* entry = trie.cache.At(id);
    const uint32_t parent = LoadU32(entry);
    const uint32_t child = LoadU32(entry + 4);
    const uint32_t link = LoadU32(entry + 8);
    if (parent == kEmptyCacheNode && child == kEmptyCacheNode) continue;
    if (child == 0 || child >= trie.NodeCount() || parent != trie.Parent(child))
      return false;
    const uint32_t extra = trie.links.Bit(child)
                               ? trie.extras.Get(trie.links.Rank1(child))
                               : kInvalidExtra;
    if (link != (trie.bases.U8(child) | extra << 8)) return false;
    const size_t hash = parent ^ (size_t{parent} << 5) ^ trie.firstBytes[child];
    if (first && (hash & (count - 1)) != id) return false;
  }
  return true;
}

// Each trie records the number of tries from it down, the tail mode of the
// last one, a cache level (not written: 0) and a node order.
bool CheckConfig(const std::vector<Trie>& tries, size_t i) {
  const uint32_t flags = tries[i].config;
  const uint32_t cacheLevel = flags & kCacheLevelMask;
  const uint32_t tailMode =
      tries.back().tailEnds.Absent() ? kTextTail : kBinaryTail;
  const uint32_t nodeOrder = flags & kNodeOrderMask;
  return (flags & ~kConfigMask) == 0 &&
         (flags & kNumTriesMask) == tries.size() - i &&
         (cacheLevel & (cacheLevel - 1)) == 0 &&
         (flags & kTailModeMask) == tailMode &&
         (nodeOrder == kLabelOrder || nodeOrder == kWeightOrder);
}

// Checks trie i once the tries after it are checked.
bool CheckTrie(std::vector<Trie>* tries, size_t i) {
  Trie& trie = (*tries)[i];
  const bool first = i == 0;
  const bool hasNextTrie = i + 1 < tries->size();
  // Only the first trie is walked down from a node to its children.
  const Index loudsIndex = first ? Index::kRankSelectBoth : Index::kRankSelect1;
  if (!CheckBitVector(trie.louds, loudsIndex) || !CheckLoudsShape(trie.louds))
    return false;
  const size_t n = trie.NodeCount();
  if (trie.bases.count != n || !CheckBitVector(trie.links, Index::kRank) ||
      trie.links.size != n || trie.links.Bit(0)) {
    return false;
  }
  // Key ids are ranks of terminal nodes of the first trie.
  if (first ? !CheckBitVector(trie.terminals, Index::kRankSelect1) ||
                  trie.terminals.size != n + 1 || trie.terminals.Bit(n)
            : !trie.terminals.Absent()) {
    return false;
  }
  if (!CheckFlatVector(trie.extras, trie.links.ones) ||
      !CheckTail(&trie, hasNextTrie) || !CheckLinks(tries, i) ||
      !CheckCache(trie, first) || (first && !CheckSiblingLabels(trie))) {
    return false;
  }
  size_t rootChildren = 0;
  while (trie.louds.Bit(2 + rootChildren)) ++rootChildren;
  return trie.numL1Nodes == rootChildren && CheckConfig(*tries, i);
}

}  // namespace

bool CheckTrieImage(const void* data, size_t size) {
  Reader reader(static_cast<const uint8_t*>(data), size);
  const uint8_t* header;
  if (!reader.Bytes(sizeof kHeader, &header) ||
      std::memcmp(header, kHeader, sizeof kHeader) != 0)
    return false;
  try {
    std::vector<Trie> tries;
    if (!ReadTries(&reader, &tries)) return false;
    for (size_t i = tries.size(); i-- > 0;) {
      if (!CheckTrie(&tries, i)) return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace yomiran
