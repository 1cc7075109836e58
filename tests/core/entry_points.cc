// yomiran-entry-points: converts each id<TAB>text line of standard input
// through the three conversion functions and writes id<TAB>UTF-8
// result<TAB>UTF-16 result<TAB>ANSI result, every result in UTF-8 (the
// ANSI one read back from code page 932), for scripts/windows, which
// compares the lines of Linux and Windows. The ANSI input is the text in
// code page 932; a text it cannot hold whole gives "-" in that column.
//
//   yomiran-entry-points DICTIONARY_FOLDER < texts.tsv
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/code_page.h"

namespace {

constexpr int kOutputSize = 1 << 20;

std::string Utf8Result(ConverterHandle* handle, const std::string& text) {
  std::vector<char> out(kOutputSize);
  const int code = Yomiran_Convert_utf8(handle, text.c_str(), out.data(), kOutputSize);
  return code == 0 ? std::string(out.data()) : "error " + std::to_string(code);
}

std::string Utf16Result(ConverterHandle* handle, const std::u16string& text) {
  std::vector<char16_t> out(kOutputSize);
  const int code = Yomiran_Convert_utf16(handle, text.c_str(), out.data(), kOutputSize);
  return code == 0 ? yomiran::Utf8(out.data()) : "error " + std::to_string(code);
}

std::string AnsiResult(ConverterHandle* handle, const std::u16string& text) {
  std::vector<char> input(text.size() * 2 + 1);
  if (yomiran::Utf16ToAnsi(text, input.data(), static_cast<int32_t>(input.size())) ==
      yomiran::kAnsiDoesNotFit)
    return "-";
  std::u16string back;
  if (!yomiran::AnsiToUtf16(input.data(), &back) || back != text) return "-";
  std::vector<char> out(kOutputSize);
  const int code = Yomiran_Convert_sjis(handle, input.data(), out.data(), kOutputSize);
  if (code != 0) return "error " + std::to_string(code);
  std::u16string result;
  yomiran::AnsiToUtf16(out.data(), &result);
  return yomiran::Utf8(result);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: yomiran-entry-points DICTIONARY_FOLDER < texts.tsv\n", stderr);
    return 2;
  }
#if defined(_WIN32)
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  int code = 0;
  ConverterHandle* handle = Yomiran_Create(argv[1], &code);
  if (handle == nullptr) {
    std::fprintf(stderr, "yomiran-entry-points: Yomiran_Create(%s) gives %d\n", argv[1], code);
    return 2;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    const std::string id = line.substr(0, tab);
    const std::string text = tab == std::string::npos ? "" : line.substr(tab + 1);
    std::u16string units;
    yomiran::AppendUtf16FromUtf8(text.data(), text.size(), &units);
    const std::string row = id + '\t' + Utf8Result(handle, text) + '\t' +
                            Utf16Result(handle, units) + '\t' + AnsiResult(handle, units) + '\n';
    std::fwrite(row.data(), 1, row.size(), stdout);
  }
  Yomiran_Release(handle);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
