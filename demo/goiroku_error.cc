/*
 * Fetches the library's last error text as UTF-16 for message boxes.
 */
#include "demo/goiroku_error.h"

#include "Goiroku.h"
#include "base/utf8.h"

namespace yomiran {
namespace demo {

std::u16string GoirokuLastError() { return Utf16(Goiroku_GetLastError()); }

}  // namespace demo
}  // namespace yomiran
