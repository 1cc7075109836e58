#include "tools/ymdic_build/double_array.h"

#include <algorithm>

#include "base/byte_view.h"

namespace yomiran {
namespace dicbuild {
namespace {

// Children are found by their check value: all units whose check is b, in
// unit order, are the candidates for the children of a node with base b.
// Bucketing them once keeps the walk linear instead of probing 257 slots at
// every node.
class ChildIndex {
 public:
  ChildIndex(const uint8_t* units, size_t unitCount) : units_(units), first_(unitCount + 1, 0) {
    order_.resize(unitCount);
    for (size_t p = 0; p < unitCount; ++p) {
      const uint32_t check = Check(p);
      if (check < unitCount) ++first_[check + 1];
    }
    for (size_t i = 1; i < first_.size(); ++i) first_[i] += first_[i - 1];
    std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
    size_t filled = 0;
    for (size_t p = 0; p < unitCount; ++p) {
      const uint32_t check = Check(p);
      if (check < unitCount) {
        order_[next[check]++] = static_cast<uint32_t>(p);
        ++filled;
      }
    }
    order_.resize(filled);
  }

  int32_t Base(size_t p) const { return static_cast<int32_t>(ReadU32(units_ + 8 * p)); }
  uint32_t Check(size_t p) const { return ReadU32(units_ + 8 * p + 4); }

  // The units whose check is b, as [begin, end) into order().
  size_t Begin(uint32_t b) const { return first_[b]; }
  size_t End(uint32_t b) const { return first_[b + 1]; }
  uint32_t At(size_t i) const { return order_[i]; }

 private:
  const uint8_t* units_;
  std::vector<uint32_t> first_;
  std::vector<uint32_t> order_;
};

}  // namespace

Status EnumerateDoubleArray(const uint8_t* units, size_t unitCount,
                            std::vector<DoubleArrayKey>* keys) {
  if (unitCount == 0) return Status::Error("the double array is empty");
  if (unitCount > UINT32_MAX) return Status::Error("the double array is too large");
  const ChildIndex index(units, unitCount);
  std::vector<bool> reached(unitCount, false);
  reached[0] = true;

  // Depth-first, children pushed in reverse so that keys come out in byte
  // order. Each stack entry is a node (its unit) and the length of its key.
  struct Node {
    uint32_t unit;
    uint32_t depth;
  };
  std::vector<Node> stack = {{0, 0}};
  std::string key;
  while (!stack.empty()) {
    const Node node = stack.back();
    stack.pop_back();
    key.resize(node.depth);
    if (node.depth > 0) {
      const int64_t parentBase = index.Check(node.unit);
      key.back() = static_cast<char>(node.unit - parentBase - 1);
    }
    const int32_t base = index.Base(node.unit);
    if (base < 0 || static_cast<size_t>(base) >= unitCount) continue;
    const uint32_t b = static_cast<uint32_t>(base);
    const size_t firstChild = stack.size();
    for (size_t i = index.Begin(b); i < index.End(b); ++i) {
      const uint32_t p = index.At(i);
      if (p < b || p - b > 256) continue;  // not a slot of this node
      if (reached[p])
        return Status::Error("the double array is damaged: unit " + std::to_string(p) +
                             " is reached twice");
      reached[p] = true;
      if (p == b) {
        const int32_t leaf = index.Base(p);
        if (leaf < 0) {
          const int64_t value = -static_cast<int64_t>(leaf) - 1;
          keys->push_back({key, static_cast<uint32_t>(value)});
        }
        continue;
      }
      stack.push_back({p, node.depth + 1});
    }
    std::reverse(stack.begin() + firstChild, stack.end());
  }
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
