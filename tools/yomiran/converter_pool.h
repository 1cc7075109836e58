// Converter instances for several threads over one copy of the dictionary
// images in memory.
#ifndef YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_
#define YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_

#include <string>
#include <vector>

#include "Yomiran.h"

namespace yomiran {

// The result of one text: the phonetic string, or a result code.
struct Conversion {
  int code = 0;
  std::string phonetic;
};

class ConverterPool {
 public:
  ConverterPool() = default;
  ~ConverterPool();
  ConverterPool(const ConverterPool&) = delete;
  ConverterPool& operator=(const ConverterPool&) = delete;

  // Checks the dictionary folder with Yomiran_Create, then makes threads
  // instances over images read once from it. Returns 0 or the result code of
  // the check (or 200 when a file vanished in between).
  int Open(const std::string& folder, int threads);

  // Converts texts (UTF-8) on the pool's threads; results in input order.
  std::vector<Conversion> ConvertAll(const std::vector<std::string>& texts);

 private:
  std::string systemImage_;
  std::string userImage_;
  std::vector<ConverterHandle*> instances_;
};

// Converts one UTF-8 text, growing the output buffer as far as needed.
Conversion ConvertText(ConverterHandle* handle, const std::string& text);

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_
