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
  const int written = WideCharToMultiByte(
      CP_ACP, 0, reinterpret_cast<const wchar_t*>(text.c_str()), -1, output,
      size, nullptr, nullptr);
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

char16_t UnitAt(const char* bytes) {
  return static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) |
                               (static_cast<unsigned char>(bytes[1]) << 8));
}

bool IsSurrogatePair(const char* bytes, size_t available) {
  if (available < 4) return false;
  const char16_t high = UnitAt(bytes);
  const char16_t low = UnitAt(bytes + 2);
  return high >= 0xD800 && high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF;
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
    // A malformed or truncated sequence: replace its first byte and go on.
    output->push_back(kReplacement);
    ++in;
    --inLeft;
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
  char* in = reinterpret_cast<char*>(&source[0]);
  size_t inLeft = source.size() * sizeof(char16_t);
  char* out = output;
  size_t outLeft = static_cast<size_t>(size);
  while (inLeft > 0) {
    if (converter.Run(&in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
      continue;
    if (errno == E2BIG || outLeft == 0) return kAnsiDoesNotFit;
    // A unit the code page lacks, or a surrogate pair whose character it
    // lacks: "?" in its place.
    const size_t skip = IsSurrogatePair(in, inLeft) ? 4 : 2;
    *out++ = '?';
    --outLeft;
    in += skip;
    inLeft -= skip;
  }
  const size_t written = static_cast<size_t>(size) - outLeft;
  return written < static_cast<size_t>(size) ? kAnsiFits : kAnsiExactFit;
}

#endif

}  // namespace yomiran
