// The lattice nodes of one analysis.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_NODE_POOL_H_
#define YOMIRAN_CONVERTER_ANALYSIS_NODE_POOL_H_

#include <cstddef>
#include <cstdint>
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
  LatticeNode* NewNode() { return NewNode(0, 0, kBoundaryToken, nullptr); }

  // A candidate node: its start, length, token and beginNext link given,
  // the other fields zero. Each field is written once.
  LatticeNode* NewNode(uint32_t start, uint16_t length, const uint8_t* token,
                       LatticeNode* beginNext) {
    if (next_ == blockEnd_) EnterNextBlock();
    LatticeNode* node = next_++;
    node->prev = nullptr;
    node->next = nullptr;
    node->beginNext = beginNext;
    node->token = token;
    node->pathCost = 0;
    node->start = start;
    node->length = length;
    return node;
  }

  // Takes back every node handed out since the last Clear.
  void Clear() {
    entered_ = 0;
    next_ = blockEnd_ = nullptr;
  }

  // Takes back every node and frees the blocks.
  void FreeBlocks() {
    std::vector<std::unique_ptr<LatticeNode[]>>().swap(blocks_);
    Clear();
  }

  // The number of nodes handed out since the last Clear: the full blocks
  // before the current one and the part of the current one handed out.
  size_t size() const {
    if (entered_ == 0) return 0;
    return (entered_ - 1) * kBlockSize + static_cast<size_t>(kBlockSize - (blockEnd_ - next_));
  }

  // The bytes of the blocks held.
  size_t capacityBytes() const { return blocks_.size() * kBlockSize * sizeof(LatticeNode); }

 private:
  static constexpr size_t kBlockSize = 1024;

  // Makes the block after the current one the one NewNode hands out from,
  // allocating it on first use.
  void EnterNextBlock() {
    const size_t block = entered_++;
    if (block == blocks_.size()) blocks_.push_back(std::make_unique<LatticeNode[]>(kBlockSize));
    next_ = blocks_[block].get();
    blockEnd_ = next_ + kBlockSize;
  }

  std::vector<std::unique_ptr<LatticeNode[]>> blocks_;
  // The blocks handed out from since the last Clear, the current one last.
  size_t entered_ = 0;
  // The free part of the current block: NewNode hands out next_ until it
  // reaches blockEnd_. Both are null before the first node.
  LatticeNode* next_ = nullptr;
  LatticeNode* blockEnd_ = nullptr;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_NODE_POOL_H_
