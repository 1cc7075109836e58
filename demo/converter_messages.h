// What a result code of the conversion library means, for a message box.
#ifndef YOMIRAN_DEMO_CONVERTER_MESSAGES_H_
#define YOMIRAN_DEMO_CONVERTER_MESSAGES_H_

#include <string>

namespace yomiran {
namespace demo {

// The explanation of a code of Yomiran_Create or Yomiran_Convert_utf16 and
// what the user can do, followed by the code: "... (コード 321)".
std::u16string ConverterFailureText(int code);

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_CONVERTER_MESSAGES_H_
