#include "python/src/converter.h"

#include "Yomiran.h"

namespace yomiran {
namespace python {

int Converter::Open(const std::string& folder, const std::string& userPath,
                    FileProblem* problem) {
  return converter_.Open(DictionaryFiles{folder, userPath}, problem);
}

int Converter::Convert(const std::string& text, std::u16string* phonetic) {
  std::lock_guard<std::mutex> lock(mutex_);
  phonetic->clear();
  return converter_.ConvertUtf8(text, [&](const std::u16string& result) {
    *phonetic = result;
    return static_cast<int>(YOMIRAN_OK);
  });
}

}  // namespace python
}  // namespace yomiran
