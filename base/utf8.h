// UTF-8 <-> UTF-16: the one text conversion of the project, used by the
// conversion library at its boundary and by the word-list code.
#ifndef YOMIRAN_BASE_UTF8_H_
#define YOMIRAN_BASE_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace yomiran {

// Decodes length bytes of UTF-8 and appends the UTF-16 units to out. Never
// fails: a lead or ASCII byte and every continuation byte after it make one
// value (whatever their number), which is emitted as one unit, as a surrogate
// pair above U+FFFF, or not at all above U+10FFFF and for U+D800-U+DFFF. So a
// stray continuation byte extends the value before it, and a byte 0xC0
// followed by an ASCII byte emits the value 0.
void AppendUtf16FromUtf8(const char* bytes, size_t length, std::u16string* out);

// The same over a NUL-terminated byte string.
void AppendUtf16FromUtf8(const char* text, std::u16string* out);

// The offset of the first byte of bytes[0, length) that does not belong to a
// well-formed UTF-8 sequence (RFC 3629: shortest form, no surrogate code
// points, nothing above U+10FFFF), or length when every byte does. For a
// sequence cut short, the offset is that of its first byte.
size_t FindInvalidUtf8(const char* bytes, size_t length);

// Encodes length UTF-16 units and appends the UTF-8 bytes to out. A
// surrogate pair becomes one 4-byte sequence; a high surrogate not followed
// by a low one is dropped; a low surrogate without a high one stands for the
// value u - 0xDC00.
void AppendUtf8FromUtf16(const char16_t* units, size_t length, std::string* out);

// The same conversions into a new string.
std::u16string Utf16(std::string_view bytes);
std::string Utf8(std::u16string_view units);

}  // namespace yomiran

#endif  // YOMIRAN_BASE_UTF8_H_
