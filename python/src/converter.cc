#include "python/src/converter.h"

#include <cstdint>
#include <string>

#include "Yomiran.h"
#include "base/byte_view.h"
#include "base/utf8.h"
#include "converter/core/dictionary_loader.h"

namespace yomiran {
namespace python {

int Converter::Open(const std::string& folder, const std::string& userPath) {
  if (!LoadWholeFile(DictionaryPath(folder.c_str(), "ymdic.bin"), &systemImage_))
    return YOMIRAN_ERR_SYSTEM_DIC_LOAD;
  bool hasUser;
  if (userPath.empty()) {
    hasUser = LoadWholeFile(DictionaryPath(folder.c_str(), "ym_user.dic"), &userImage_);
  } else {
    hasUser = LoadWholeFile(userPath, &userImage_);
    if (!hasUser) return kUnreadableUserDictionary;
  }
  const ByteView user = hasUser ? ViewOf(userImage_) : ByteView{};
  return AttachImages(&engine_, ViewOf(systemImage_), user);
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
