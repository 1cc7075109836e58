// Converters for several threads over one copy of the dictionary images in
// memory.
#ifndef YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_
#define YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_

#include <memory>
#include <string>
#include <vector>

#include "converter/core/converter.h"

namespace yomiran {

// The converters are made once and used until the pool goes; instance(i)
// is used by one thread at a time.
class ConverterPool {
 public:
  // Reads ymdic.bin from folder and the user dictionary (userDictionary, or
  // the folder's ym_user.dic when userDictionary is empty and that file
  // exists) and makes count converters over them. Returns the empty text,
  // or what went wrong: the file and the reason, or the file, the result
  // code and its explanation.
  std::string Open(const std::string& folder, const std::string& userDictionary,
                   int count);

  Converter& instance(size_t i) const { return *instances_[i]; }

 private:
  DictionaryImages images_;
  std::vector<std::unique_ptr<Converter>> instances_;
};

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_CONVERTER_POOL_H_
