// Converter instances for several threads over one copy of the dictionary
// images in memory.
#ifndef YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_
#define YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_

#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/image_buffer.h"

namespace yomiran {

// The result of one text: the phonetic string, or a result code.
struct Conversion {
  int code = 0;
  std::string phonetic;
};

// The instances are made once and used until the pool goes; instance(i) is
// used by one thread at a time.
class ConverterPool {
 public:
  ConverterPool() = default;
  ~ConverterPool();
  ConverterPool(const ConverterPool&) = delete;
  ConverterPool& operator=(const ConverterPool&) = delete;

  // Reads ymdic.bin from folder and the user dictionary (userDictionary, or
  // the folder's ym_user.dic when userDictionary is empty and that file
  // exists), checks both images as the library checks files, and makes
  // count instances over them. Returns the empty text, or what went wrong:
  // the file and the reason, or the file, the result code and its
  // explanation.
  std::string Open(const std::string& folder, const std::string& userDictionary,
                   int count);

  ConverterHandle* instance(size_t i) const { return instances_[i]; }

 private:
  ImageBuffer systemImage_;
  ImageBuffer userImage_;
  std::vector<ConverterHandle*> instances_;
};

// Converts one UTF-8 text, growing the output buffer as far as needed.
Conversion ConvertText(ConverterHandle* handle, const std::string& text);

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_
