// The ANSI code page of the process: the process code page on Windows,
// code page 932 (Shift_JIS as Windows defines it) elsewhere.
#ifndef YOMIRAN_CONVERTER_CORE_CODE_PAGE_H_
#define YOMIRAN_CONVERTER_CORE_CODE_PAGE_H_

#include <cstdint>
#include <string>

namespace yomiran {

// Converts zero-terminated input to UTF-16 (without terminator). Malformed
// bytes are replaced, not rejected. Returns false when the conversion is not
// available.
bool AnsiToUtf16(const char* input, std::u16string* output);

enum AnsiWriteResult {
  kAnsiFits,        // the text and its terminator took fewer than size bytes
  kAnsiExactFit,    // they took exactly size bytes
  kAnsiDoesNotFit,  // they need more than size bytes, or conversion failed
};

// Converts text with its terminator into output of size bytes; a character
// the code page lacks becomes "?".
AnsiWriteResult Utf16ToAnsi(const std::u16string& text, char* output,
                            int32_t size);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_CODE_PAGE_H_
