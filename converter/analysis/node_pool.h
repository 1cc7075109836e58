// The lattice nodes of one analysis.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_NODE_POOL_H_
#define YOMIRAN_CONVERTER_ANALYSIS_NODE_POOL_H_

#include <cstddef>
#include <memory>
#include <vector>

#include "converter/analysis/lattice_node.h"

namespace yomiran {

// Hands out nodes from fixed-size blocks and takes them all back at once.
// The pool owns the nodes; a node stays valid until the next Clear. The
// blocks are kept for the next analysis and freed with the pool or by
// FreeBlocks.
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  // A node with every field zero and the boundary token.
  LatticeNode* NewNode() {
    if (used_ == blocks_.size() * kBlockSize)
      blocks_.push_back(std::make_unique<LatticeNode[]>(kBlockSize));
    LatticeNode* node = &blocks_[used_ / kBlockSize][used_ % kBlockSize];
    ++used_;
    *node = LatticeNode();
    return node;
  }

  // Takes back every node handed out since the last Clear.
  void Clear() { used_ = 0; }

  // Takes back every node and frees the blocks.
  void FreeBlocks() {
    std::vector<std::unique_ptr<LatticeNode[]>>().swap(blocks_);
    used_ = 0;
  }

  // The number of nodes handed out since the last Clear.
  size_t size() const { return used_; }

  // The bytes of the blocks held.
  size_t capacityBytes() const { return blocks_.size() * kBlockSize * sizeof(LatticeNode); }

 private:
  static constexpr size_t kBlockSize = 1024;

  std::vector<std::unique_ptr<LatticeNode[]>> blocks_;
  size_t used_ = 0;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_NODE_POOL_H_
