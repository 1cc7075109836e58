// A candidate word of the lattice, and the unit of the word chain that the
// analysis hands to the accent phrase builder.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_LATTICE_NODE_H_
#define YOMIRAN_CONVERTER_ANALYSIS_LATTICE_NODE_H_

#include <cstdint>

#include "dictionary/token_record.h"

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

// Whether a node of the length of earlier and of token would be covered by
// earlier (see CoveredByEarlier): the same part-of-speech id, a word cost no
// lower.
inline bool CoversToken(const LatticeNode& earlier, const TokenRecord& token) {
  const TokenRecord own(earlier.token);
  return own.posId() == token.posId() && own.wordCost() <= token.wordCost();
}

// Whether list, the candidates made so far at one position (along
// beginNext), holds a node of length whose token has the part-of-speech id
// of token and a word cost no higher. Such a node ends where a node of token
// would end, comes before it in that end list (candidates of one position
// keep their creation order there) and has a path cost no higher, so a node
// of token could never be chosen as a predecessor: it is not made.
inline bool CoveredByEarlier(const LatticeNode* list, uint16_t length, const uint8_t* token) {
  const TokenRecord record(token);
  for (const LatticeNode* node = list; node != nullptr; node = node->beginNext) {
    if (node->length == length && CoversToken(*node, record)) return true;
  }
  return false;
}

// CoveredByEarlier for a list whose nodes of length, if it has any, all lie
// at its front: it stops at the first node of another length.
inline bool CoveredAtFront(const LatticeNode* list, uint16_t length, const uint8_t* token) {
  const TokenRecord record(token);
  for (const LatticeNode* node = list; node != nullptr && node->length == length;
       node = node->beginNext) {
    if (CoversToken(*node, record)) return true;
  }
  return false;
}

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_LATTICE_NODE_H_
