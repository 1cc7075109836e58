/*
 * Compacts the record list in one pass, letting callers mark records without shifting indices.
 */
#include "converter/accent/accent_phrase_record.h"

#include <algorithm>

namespace yomiran {

void RemoveMarkedRecords(AccentPhraseRecords* records) {
  // Only the owning pointers move, so surviving records keep their addresses.
  records->erase(std::remove_if(records->begin(), records->end(),
                                [](const std::unique_ptr<AccentPhraseRecord>& record) {
                                  return record->separator == kSeparatorRemoved;
                                }),
                 records->end());
}

}  // namespace yomiran
