// The user-dictionary library's message of its last failure, for display.
#ifndef YOMIRAN_DEMO_GOIROKU_ERROR_H_
#define YOMIRAN_DEMO_GOIROKU_ERROR_H_

#include <string>

namespace yomiran {
namespace demo {

// Goiroku_GetLastError's text, converted from UTF-8.
std::u16string GoirokuLastError();

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_GOIROKU_ERROR_H_
