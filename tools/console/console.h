// The commands' arguments and standard streams, the same on every system:
// text arguments in UTF-8, paths in the narrow form the libraries take,
// standard input and output as bytes, and UTF-8 text that a Windows console
// shows as text.
//
// Threads: WriteText may be called from any thread; the others, from main
// before any other thread starts.
#ifndef YOMIRAN_TOOLS_CONSOLE_CONSOLE_H_
#define YOMIRAN_TOOLS_CONSOLE_CONSOLE_H_

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace yomiran {

// The arguments of main (argv[0] included) in UTF-8: on Windows read from
// the UTF-16 command line, since argv holds them in the ANSI code page,
// which lacks most characters; elsewhere argv as it is.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// A path given in UTF-8 as the libraries' file functions take it: in the
// ANSI code page on Windows (a character the code page lacks becomes "?",
// and the path is then not found); unchanged elsewhere.
std::string NarrowPath(const std::string& utf8);

// On Windows, puts standard input and output in binary mode: lines are
// written with LF alone, and input is read to its end (Ctrl-Z included).
// Nothing elsewhere.
void UseBinaryStandardStreams();

// Writes UTF-8 text to stream (stdout or stderr). A Windows console gets it
// as UTF-16, so that it shows whatever its code page; everything else gets
// the bytes. Returns false when the write failed.
bool WriteText(std::FILE* stream, std::string_view text);

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_CONSOLE_CONSOLE_H_
