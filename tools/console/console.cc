/*
 * Lets the console tools work in UTF-8 whatever the platform. On Windows, arguments arrive as
 * UTF-16, paths leave in the ANSI code page, and WriteText asks ConsoleOf whether to send UTF-16
 * to a console or plain bytes to a file or pipe. Elsewhere the strings pass through unchanged.
 */
#include "tools/console/console.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it builds on.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

#include "base/utf8.h"

namespace yomiran {

#if defined(_WIN32)

// The argv of Windows is in the ANSI code page and may have lost characters, so the command line
// is parsed again as UTF-16; argv serves only if that fails.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    std::string argument;
    const std::u16string_view units(reinterpret_cast<const char16_t*>(wide[i]));
    AppendUtf8FromUtf16(units.data(), units.size(), &argument);
    arguments.push_back(std::move(argument));
  }
  // One block holds the pointers and all the strings, so it is freed once, after the last is
  // converted.
  LocalFree(wide);
  return arguments;
}

// A character the code page lacks becomes its default character, not a similar letter that could
// name another file. Returns an empty string on failure.
std::string NarrowPath(const std::string& utf8) {
  std::u16string units;
  AppendUtf16FromUtf8(utf8.data(), utf8.size(), &units);
  const wchar_t* wide = reinterpret_cast<const wchar_t*>(units.c_str());
  // Length -1 counts the terminator too: "a.txt" gives 6, and pop_back leaves 5.
  const int size =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string path(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, &path[0], size, nullptr, nullptr);
  path.pop_back();  // the terminator
  return path;
}

// In text mode the C runtime would turn LF into CR LF on output and CR LF into LF on input.
void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

// The console handle of standard output or error, or null when the stream
// goes elsewhere; looked up once.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto console = [](DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode;
    // GetConsoleMode fails for a file or pipe, which is how redirection is noticed.
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
  };
  static const HANDLE output = console(STD_OUTPUT_HANDLE);
  static const HANDLE error = console(STD_ERROR_HANDLE);
  return stream == stderr ? error : stream == stdout ? output : nullptr;
}

bool WriteText(std::FILE* stream, std::string_view text) {
  const HANDLE handle = ConsoleOf(stream);
  if (handle == nullptr) return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  // What the C stream holds goes first.
  std::fflush(stream);
  std::u16string units;
  AppendUtf16FromUtf8(text.data(), text.size(), &units);
  DWORD written = 0;
  return WriteConsoleW(handle, units.data(), static_cast<DWORD>(units.size()), &written,
                       nullptr) != 0;
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::string NarrowPath(const std::string& utf8) { return utf8; }

void UseBinaryStandardStreams() {}

bool WriteText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

#endif

}  // namespace yomiran
