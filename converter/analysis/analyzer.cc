#include "converter/analysis/analyzer.h"

namespace yomiran {

const uint8_t kBoundaryToken[7] = {0x00, 0x00, 0x00, 0x00, 0x60, 0x80, 0x80};

Analyzer::Analyzer() = default;
Analyzer::~Analyzer() = default;

LatticeNode* Analyzer::NewNode() {
  nodePool_.push_back(std::make_unique<LatticeNode>());
  return nodePool_.back().get();
}

LatticeNode* Analyzer::Analyze(const char16_t*, size_t) {
  Reset();
  LatticeNode* start = NewNode();
  LatticeNode* end = NewNode();
  start->next = end;
  end->prev = start;
  return start;
}

void Analyzer::Reset() { nodePool_.clear(); }

}  // namespace yomiran
