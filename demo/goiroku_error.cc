#include "demo/goiroku_error.h"

#include "Goiroku.h"
#include "converter/core/utf8.h"

namespace yomiran {
namespace demo {

std::u16string GoirokuLastError() {
  std::u16string text;
  AppendUtf16FromUtf8(Goiroku_GetLastError(), &text);
  return text;
}

}  // namespace demo
}  // namespace yomiran
