/*
 * Packs the two paths into DictionaryFiles and passes on the library converter's result code
 * unchanged.
 */
#include "python/src/converter.h"

namespace yomiran {
namespace python {

int Converter::Open(const std::string& folder, const std::string& userPath,
                    FileProblem* problem) {
  return converter_.Open(DictionaryFiles{folder, userPath}, problem);
}

}  // namespace python
}  // namespace yomiran
