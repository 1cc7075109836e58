// The converter behind yomiran.Converter: the dictionary images it owns, the
// conversion engine over them, and a lock, so that threads sharing one
// converter take turns. Free of Python: the module binds it.
#ifndef YOMIRAN_PYTHON_SRC_CONVERTER_H_
#define YOMIRAN_PYTHON_SRC_CONVERTER_H_

#include <mutex>
#include <string>

#include "base/image_buffer.h"
#include "converter/core/conversion_engine.h"

namespace yomiran {
namespace python {

class Converter {
 public:
  // Open's result when the user dictionary named by the caller cannot be
  // read (the library's own codes are all positive).
  static constexpr int kUnreadableUserDictionary = -1;

  Converter() = default;
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Reads ymdic.bin from folder and a user dictionary: the file userPath or,
  // when userPath is empty, folder's ym_user.dic if there is one. Both are
  // checked whole, so that a damaged file gives its code and nothing later
  // reads outside it. Returns 0, a creation code of the library, or
  // kUnreadableUserDictionary. Call once, before any conversion.
  int Open(const std::string& folder, const std::string& userPath);

  // Converts UTF-8 text into the phonetic string. The text ends at its
  // first NUL character. Returns 0 or a conversion code of the library
  // (phonetic is then empty). One conversion runs at a time: concurrent
  // calls wait for the lock.
  int Convert(const std::string& text, std::u16string* phonetic);

 private:
  ImageBuffer systemImage_;
  ImageBuffer userImage_;
  ConversionEngine engine_;
  std::mutex mutex_;
};

}  // namespace python
}  // namespace yomiran

#endif  // YOMIRAN_PYTHON_SRC_CONVERTER_H_
