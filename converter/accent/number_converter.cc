/*
 * Leaves the records untouched; ConvertNumbers reads none of its arguments.
 */
#include "converter/accent/number_converter.h"

namespace yomiran {

void ConvertNumbers(const PhraseBuilderContext&, const std::u16string&,
                    AccentPhraseRecords*) {}

}  // namespace yomiran
