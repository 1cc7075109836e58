#include "converter/core/code_page.h"

#include <cstring>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <errno.h>
#include <iconv.h>
#endif

namespace yomiran {

#if defined(_WIN32)

bool AnsiToUtf16(const char* input, std::u16string* output) {
  const int count = MultiByteToWideChar(CP_ACP, 0, input, -1, nullptr, 0);
  if (count <= 0) return false;
  std::vector<wchar_t> units(count);
  MultiByteToWideChar(CP_ACP, 0, input, -1, units.data(), count);
  output->assign(units.begin(), units.end() - 1);
  return true;
}

AnsiWriteResult Utf16ToAnsi(const std::u16string& text, char* output,
                            int32_t size) {
  // Without best fit, a character the code page lacks becomes "?" rather
  // than a look-alike ("\u00A9" is not "c").
  const int written = WideCharToMultiByte(
      CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(text.c_str()), -1,
      output, size, nullptr, nullptr);
  if (written <= 0) return kAnsiDoesNotFit;
  return written < size ? kAnsiFits : kAnsiExactFit;
}

#else

namespace {

constexpr const char* kCodePage = "CP932";
// What a malformed byte sequence becomes, as in the code page's own
// conversion: the katakana middle dot.
constexpr char16_t kReplacement = 0x30FB;

// An iconv descriptor that is closed with its scope.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // Converts as much as it can; returns iconv's result, errno set on failure.
  size_t Run(char** in, size_t* inLeft, char** out, size_t* outLeft) {
    return iconv(cd_, in, inLeft, out, outLeft);
  }

 private:
  iconv_t cd_;
};

// The first byte of a double-byte character.
bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The single bytes that Windows maps and iconv's table lacks; 0 for others.
char16_t WindowsSingleByte(unsigned char byte) {
  switch (byte) {
    case 0x80: return 0x0080;
    case 0xA0: return 0xF8F0;
    case 0xFD: return 0xF8F1;
    case 0xFE: return 0xF8F2;
    case 0xFF: return 0xF8F3;
  }
  return 0;
}

// The characters that Windows's table writes otherwise than iconv's: the
// byte Windows writes ("?" for those it maps only by best fit, which the
// conversion does not use). False for every other unit.
bool WindowsByte(char16_t unit, char* byte) {
  switch (unit) {
    case 0x0080: *byte = '\x80'; return true;
    case 0xF8F0: *byte = '\xA0'; return true;
    case 0xF8F1: *byte = '\xFD'; return true;
    case 0xF8F2: *byte = '\xFE'; return true;
    case 0xF8F3: *byte = '\xFF'; return true;
    case 0x00A2: case 0x00A3: case 0x00A5: case 0x00AC: case 0x2014:
    case 0x2016: case 0x203E: case 0x2212: case 0x301C:
      *byte = '?';
      return true;
  }
  return false;
}

// Converts count units through iconv into *out, a unit it lacks as "?"
// (one for each unit of a surrogate pair, as on Windows). False when the
// output is full.
bool ConvertRun(Converter* converter, const char16_t* units, size_t count, char** out,
                size_t* outLeft) {
  char* in = reinterpret_cast<char*>(const_cast<char16_t*>(units));
  size_t inLeft = count * sizeof(char16_t);
  while (inLeft > 0) {
    if (converter->Run(&in, &inLeft, out, outLeft) != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG || *outLeft == 0) return false;
    *(*out)++ = '?';
    --*outLeft;
    in += sizeof(char16_t);
    inLeft -= sizeof(char16_t);
  }
  return true;
}

}  // namespace

bool AnsiToUtf16(const char* input, std::u16string* output) {
  Converter converter("UTF-16LE", kCodePage);
  if (!converter.ok()) return false;
  char* in = const_cast<char*>(input);
  size_t inLeft = std::strlen(input);
  output->clear();
  char16_t buffer[256];
  while (inLeft > 0) {
    char* out = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    const size_t result = converter.Run(&in, &inLeft, &out, &outLeft);
    output->append(buffer, (sizeof buffer - outLeft) / sizeof(char16_t));
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // What iconv refuses, as Windows reads it: a lead byte and the byte
    // after it make one character, the middle dot when the pair has none;
    // a lead byte at the end is the middle dot; a few single bytes have
    // characters of their own.
    const unsigned char byte = static_cast<unsigned char>(*in);
    const char16_t single = WindowsSingleByte(byte);
    output->push_back(single != 0 ? single : kReplacement);
    const size_t taken = IsLeadByte(byte) && inLeft > 1 ? 2 : 1;
    in += taken;
    inLeft -= taken;
  }
  return true;
}

AnsiWriteResult Utf16ToAnsi(const std::u16string& text, char* output,
                            int32_t size) {
  if (size <= 0) return kAnsiDoesNotFit;
  Converter converter(kCodePage, "UTF-16LE");
  if (!converter.ok()) return kAnsiDoesNotFit;
  // The text with its terminator, so that the terminator is converted too.
  std::u16string source = text;
  source.push_back(u'\0');
  char* out = output;
  size_t outLeft = static_cast<size_t>(size);
  size_t runStart = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    char byte;
    if (!WindowsByte(source[i], &byte)) continue;
    if (!ConvertRun(&converter, source.data() + runStart, i - runStart, &out, &outLeft) ||
        outLeft == 0)
      return kAnsiDoesNotFit;
    *out++ = byte;
    --outLeft;
    runStart = i + 1;
  }
  if (!ConvertRun(&converter, source.data() + runStart, source.size() - runStart, &out,
                  &outLeft))
    return kAnsiDoesNotFit;
  const size_t written = static_cast<size_t>(size) - outLeft;
  return written < static_cast<size_t>(size) ? kAnsiFits : kAnsiExactFit;
}

#endif

}  // namespace yomiran
