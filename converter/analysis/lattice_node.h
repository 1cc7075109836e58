// A candidate word of the lattice, and the unit of the word chain that the
// analysis hands to the accent phrase builder.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_LATTICE_NODE_H_
#define YOMIRAN_CONVERTER_ANALYSIS_LATTICE_NODE_H_

#include <cstdint>

namespace yomiran {

// The token record of both sentence boundary nodes: part-of-speech id 0, word
// cost 0, flag byte 0x60, no reading, no accent.
extern const uint8_t kBoundaryToken[7];

struct LatticeNode {
  LatticeNode* prev = nullptr;       // best predecessor; null at sentence start
  LatticeNode* next = nullptr;       // successor on the best path
  // A node is in the list of the candidates that start at its position until
  // it is connected, and from then on in the list of the nodes that end
  // where it ends: one link serves both lists.
  union {
    LatticeNode* beginNext = nullptr;  // next node starting at the same position
    LatticeNode* endNext;              // next node ending at the same position
  };
  const uint8_t* token = kBoundaryToken;  // a TokenRecord
  int64_t pathCost = 0;  // best path cost from the sentence start, inclusive
  uint32_t start = 0;    // first code unit in the normalized text
  uint16_t length = 0;   // code units covered
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_LATTICE_NODE_H_
