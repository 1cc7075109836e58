#include "base/utf8.h"

#include <cstdint>
#include <cstring>

namespace yomiran {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Writes the UTF-16 units of value (none, one or two) at out; returns their
// end.
char16_t* EmitUtf16(uint32_t value, char16_t* out) {
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return out;
  if (value >= 0x10000) {
    *out++ = static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    return out;
  }
  *out++ = static_cast<char16_t>(value);
  return out;
}

// Writes the UTF-8 bytes of value (at most four) at out; returns their end.
char* EmitUtf8(uint32_t value, char* out) {
  if (value < 0x80) {
    *out++ = static_cast<char>(value);
  } else if (value < 0x800) {
    *out++ = static_cast<char>(0xC0 | (value >> 6));
    *out++ = static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (value >> 12));
    *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (value & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (value >> 18));
    *out++ = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (value & 0x3F));
  }
  return out;
}

}  // namespace

void AppendUtf16FromUtf8(const char* bytes, size_t length, std::u16string* out) {
  // Every value takes at least one byte, and one of two units at least
  // three: the room for a unit a byte is made first and the unused rest cut
  // off at the end.
  const size_t start = out->size();
  out->resize(start + length);
  char16_t* const begin = &(*out)[0];
  char16_t* end = begin + start;
  const auto* text = reinterpret_cast<const unsigned char*>(bytes);
  const auto continues = [text, length](size_t i) {
    return i < length && IsContinuation(text[i]);
  };
  uint32_t value = 0;
  size_t i = 0;
  while (i < length) {
    const unsigned char byte = text[i];
    // The common sequences whole: an ASCII byte and a three-byte sequence
    // (kana and kanji), when no further continuation byte extends them. Each
    // gives the value that the byte-by-byte steps below give it.
    if (byte < 0x80 && !continues(i + 1)) {
      *end++ = byte;
      ++i;
      continue;
    }
    if (byte >= 0xE0 && byte < 0xF0 && continues(i + 1) && continues(i + 2) &&
        !continues(i + 3)) {
      end = EmitUtf16((byte & 0x0Fu) << 12 | (text[i + 1] & 0x3Fu) << 6 | (text[i + 2] & 0x3Fu),
                      end);
      i += 3;
      continue;
    }
    if (byte < 0x80) {
      value = byte;
    } else if (byte < 0xC0) {
      value = value * 64 + (byte & 0x3F);
    } else if (byte < 0xE0) {
      value = byte & 0x1F;
    } else if (byte < 0xF0) {
      value = byte & 0x0F;
    } else {
      value = byte & 0x07;
    }
    if (!continues(i + 1)) end = EmitUtf16(value, end);
    ++i;
  }
  out->resize(static_cast<size_t>(end - begin));
}

void AppendUtf16FromUtf8(const char* text, std::u16string* out) {
  AppendUtf16FromUtf8(text, std::strlen(text), out);
}

size_t FindInvalidUtf8(const char* bytes, size_t length) {
  const auto* text = reinterpret_cast<const unsigned char*>(bytes);
  size_t i = 0;
  while (i < length) {
    const unsigned char lead = text[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The length of the sequence and the range of its second byte, which
    // rules out overlong forms, surrogates and values above U+10FFFF.
    size_t count;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      count = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      count = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      count = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    if (count > length - i || text[i + 1] < low || text[i + 1] > high) return i;
    for (size_t k = 2; k < count; ++k)
      if (!IsContinuation(text[i + k])) return i;
    i += count;
  }
  return length;
}

namespace {

// Writes the UTF-8 bytes of units at out (at most three a unit); returns
// their end.
char* WriteUtf8(const char16_t* units, size_t length, char* out) {
  uint32_t pending = 0;
  for (size_t i = 0; i < length; ++i) {
    const uint32_t unit = units[i];
    // ASCII and the units of three bytes outside the surrogates (kana and
    // kanji) are written here; a pending high surrogate before them is
    // dropped, as below.
    if (unit < 0x80) {
      *out++ = static_cast<char>(unit);
      pending = 0;
      continue;
    }
    if (unit >= 0x800 && (unit < 0xD800 || unit > 0xDFFF)) {
      out[0] = static_cast<char>(0xE0 | (unit >> 12));
      out[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      out[2] = static_cast<char>(0x80 | (unit & 0x3F));
      out += 3;
      pending = 0;
      continue;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      pending = (unit - 0xD800) * 0x400 + 0x10000;
      continue;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      out = EmitUtf8(pending + (unit - 0xDC00), out);
    } else {
      out = EmitUtf8(unit, out);
    }
    pending = 0;
  }
  return out;
}

}  // namespace

void AppendUtf8FromUtf16(const char16_t* units, size_t length, std::string* out) {
  // A unit makes at most three bytes (a pair of units makes four). A short
  // text (a word) is written on the stack and appended at once; for a
  // longer one the room for all of it is made first and the unused rest
  // cut off at the end.
  constexpr size_t kShortUnits = 64;
  if (length <= kShortUnits) {
    char bytes[3 * kShortUnits];
    out->append(bytes, static_cast<size_t>(WriteUtf8(units, length, bytes) - bytes));
    return;
  }
  const size_t start = out->size();
  out->resize(start + 3 * length);
  char* const begin = &(*out)[0];
  char* const end = WriteUtf8(units, length, begin + start);
  out->resize(static_cast<size_t>(end - begin));
}

std::u16string Utf16(std::string_view bytes) {
  std::u16string units;
  AppendUtf16FromUtf8(bytes.data(), bytes.size(), &units);
  return units;
}

std::string Utf8(std::u16string_view units) {
  std::string bytes;
  AppendUtf8FromUtf16(units.data(), units.size(), &bytes);
  return bytes;
}

}  // namespace yomiran
