/*
 * Turns each word of the lattice chain that is no boundary token into one record, copying its mora
 * codes and dictionary accent; separator and joinKind keep their defaults until the boundary
 * passes set them.
 */
#include "converter/accent/accent_phrase_builder.h"

#include "converter/core/token_record.h"

namespace yomiran {

int PhraseBuilderContext::PosClass(const AccentPhraseRecord& record) const {
  return posTable.ClassOf(TokenRecord(record.node->token).posId());
}

void BuildAccentPhrases(PhraseBuilderContext&, const LatticeNode* firstNode,
                        const std::u16string&, AccentPhraseRecords* records) {
  for (const LatticeNode* node = firstNode; node != nullptr; node = node->next) {
    const TokenRecord token(node->token);
    if (token.isBoundary()) continue;
    auto record = std::make_unique<AccentPhraseRecord>();
    // Not owned: PosClass reads the token through this pointer later, so the node must outlive the
    // record.
    record->node = node;
    record->moraCodes.assign(token.moraCodes(), token.moraCodes() + token.moraCount());
    record->accent = static_cast<int16_t>(token.accent());
    records->push_back(std::move(record));
  }
}

}  // namespace yomiran
