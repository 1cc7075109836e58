// The converter behind yomiran.Converter: the library's one converter and a
// lock, so that threads sharing one Python converter take turns. Free of
// Python: the module binds it.
#ifndef YOMIRAN_PYTHON_SRC_CONVERTER_H_
#define YOMIRAN_PYTHON_SRC_CONVERTER_H_

#include <mutex>
#include <string>

#include "converter/core/converter.h"

namespace yomiran {
namespace python {

class Converter {
 public:
  // Reads ymdic.bin from folder and a user dictionary: the file userPath or,
  // when userPath is empty, folder's ym_user.dic if there is one (one that
  // exists but cannot be read is an error). Returns 0, a creation code of
  // the library, or kUnreadableUserDictionary; *problem names the file at
  // fault. Call once, before any conversion.
  int Open(const std::string& folder, const std::string& userPath, FileProblem* problem);

  // Converts UTF-8 text into the phonetic string. The text ends at its
  // first NUL character. Returns 0 or a conversion code of the library
  // (phonetic is then empty). One conversion runs at a time: concurrent
  // calls wait for the lock.
  int Convert(const std::string& text, std::u16string* phonetic);

 private:
  yomiran::Converter converter_;
  std::mutex mutex_;
};

}  // namespace python
}  // namespace yomiran

#endif  // YOMIRAN_PYTHON_SRC_CONVERTER_H_
