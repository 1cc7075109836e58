// One-line explanations of the conversion library's result codes.
#ifndef YOMIRAN_CONVERTER_CORE_RESULT_TEXT_H_
#define YOMIRAN_CONVERTER_CORE_RESULT_TEXT_H_

namespace yomiran {

// The explanation of code, or "unknown result code".
const char* ResultText(int code);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_RESULT_TEXT_H_
