#include "python/src/converter.h"

#include <cstdint>
#include <string>

#include "Yomiran.h"
#include "converter/core/byte_view.h"
#include "converter/core/dictionary_loader.h"
#include "converter/core/utf8.h"

namespace yomiran {
namespace python {

int Converter::Open(const std::string& folder, const std::string& userPath) {
  size_t systemSize = 0;
  size_t userSize = 0;
  systemImage_.reset(LoadWholeFile(DictionaryPath(folder.c_str(), "ymdic.bin"), &systemSize));
  if (systemImage_ == nullptr) return YOMIRAN_ERR_SYSTEM_DIC_LOAD;
  if (userPath.empty()) {
    userImage_.reset(LoadWholeFile(DictionaryPath(folder.c_str(), "ym_user.dic"), &userSize));
  } else {
    userImage_.reset(LoadWholeFile(userPath, &userSize));
    if (userImage_ == nullptr) return kUnreadableUserDictionary;
  }
  const ByteView system{static_cast<const uint8_t*>(systemImage_.get()), systemSize};
  const ByteView user{static_cast<const uint8_t*>(userImage_.get()), userSize};
  return AttachImages(&engine_, system, user);
}

int Converter::Convert(const std::string& text, std::u16string* phonetic) {
  std::lock_guard<std::mutex> lock(mutex_);
  phonetic->clear();
  std::u16string& input = engine_.input;
  input.clear();
  AppendUtf16FromUtf8(text.data(), text.size(), &input);
  if (input.empty() || input[0] == 0) return YOMIRAN_OK;
  return yomiran::Convert(&engine_, input.c_str(), phonetic);
}

}  // namespace python
}  // namespace yomiran
