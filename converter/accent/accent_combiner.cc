#include "converter/accent/accent_combiner.h"

namespace yomiran {

void CombineAccents(const PhraseBuilderContext&, AccentPhraseRecords*) {}

}  // namespace yomiran
