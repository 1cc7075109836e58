#include "tools/yomiran/converter_pool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/byte_view.h"
#include "base/file_reader.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"
#include "converter/core/result_text.h"

namespace yomiran {
namespace {

// Reads the whole file at path into bytes; returns 0 or the errno of the
// failure.
int ReadFile(const std::string& path, ImageBuffer* bytes) {
  switch (ReadWholeFile(path, bytes)) {
    case FileReadResult::kRead:
      return 0;
    case FileReadResult::kNoMemory:
      return ENOMEM;
    case FileReadResult::kShortRead:
      return errno != 0 ? errno : EIO;
    case FileReadResult::kNoFile:
    case FileReadResult::kNotOpened:
      break;
  }
  return errno;
}

}  // namespace

Conversion ConvertText(ConverterHandle* handle, const std::string& text) {
  Conversion result;
  // A phonetic string is rarely more than a few times its text; the buffer
  // grows when it does not fit (105), up to a bound where 105 means no path.
  const size_t limit = 64 * text.size() + 4096;
  for (size_t size = 8 * text.size() + 256;; size *= 4) {
    std::string buffer(std::min(size, limit), '\0');
    result.code = Yomiran_Convert_utf8(handle, text.c_str(), &buffer[0],
                                       static_cast<uint32_t>(buffer.size()));
    if (result.code == YOMIRAN_OK) {
      result.phonetic = buffer.c_str();
      return result;
    }
    if (result.code != YOMIRAN_ERR_NO_PATH_OR_SIZE || size >= limit) return result;
  }
}

ConverterPool::~ConverterPool() {
  for (ConverterHandle* handle : instances_) Yomiran_Release(handle);
}

std::string ConverterPool::Open(const std::string& folder,
                                const std::string& userDictionary, int count) {
  const std::string systemPath = DictionaryPath(folder.c_str(), "ymdic.bin");
  if (const int error = ReadFile(systemPath, &systemImage_))
    return systemPath + ": " + std::strerror(error);
  bool hasUser = true;
  const std::string userPath =
      userDictionary.empty() ? DictionaryPath(folder.c_str(), "ym_user.dic") : userDictionary;
  if (const int error = ReadFile(userPath, &userImage_)) {
    // Only the folder's own user dictionary may be absent.
    if (!userDictionary.empty() || error != ENOENT)
      return userPath + ": " + std::strerror(error);
    hasUser = false;
  }

  // The instances trust their images, so the images are checked first, with
  // their sizes, the way the library checks the files it reads itself.
  {
    ConversionEngine check;
    const int code = AttachImages(&check, ViewOf(systemImage_),
                                  hasUser ? ViewOf(userImage_) : ByteView{});
    if (code != YOMIRAN_OK) {
      const bool userDamaged = code > 300;
      return (userDamaged ? userPath : systemPath) + ": " + std::to_string(code) + ": " +
             ResultText(code);
    }
  }
  for (int i = 0; i < count; ++i) {
    int code = 0;
    ConverterHandle* handle = Yomiran_Create_Ptr(
        systemImage_.data(), hasUser ? userImage_.data() : nullptr, &code);
    if (handle == nullptr) return systemPath + ": " + std::to_string(code) + ": " + ResultText(code);
    instances_.push_back(handle);
  }
  return std::string();
}

}  // namespace yomiran
