#include "converter/accent/phrase_boundaries.h"

namespace yomiran {

void DecideBoundaries(const PhraseBuilderContext&, AccentPhraseRecords*) {}

void InsertPauses(const PhraseBuilderContext&, AccentPhraseRecords*) {}

}  // namespace yomiran
