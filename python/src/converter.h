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

  // Converts UTF-8 text and hands the phonetic string and the sentence it
  // is rendered from to render, a callable taking (const std::u16string&,
  // const PhoneticSentence&) and returning a result code; both live until
  // render returns; with words the sentence has its words. The text ends at
  // its first NUL character. Returns a
  // conversion code of the library or, when the conversion succeeded,
  // render's. One conversion runs at a time: concurrent calls wait for the
  // lock.
  template <typename Render>
  int Convert(const std::string& text, bool words, Render&& render) {
    std::lock_guard<std::mutex> lock(mutex_);
    converter_.set_words(words);
    return converter_.ConvertUtf8(text, [&](const std::u16string& phonetic) {
      return render(phonetic, converter_.sentence());
    });
  }

 private:
  yomiran::Converter converter_;
  std::mutex mutex_;
};

}  // namespace python
}  // namespace yomiran

#endif  // YOMIRAN_PYTHON_SRC_CONVERTER_H_
