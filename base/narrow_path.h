// Splitting and joining narrow paths, the form the C library's file
// functions take: UTF-8 on POSIX systems; the process's ANSI code page on
// Windows, where "\" and "/" both separate and where the second byte of a
// double-byte character may be 0x5C, the byte of "\" ("表" in code page
// 932 is 0x95 0x5C), which is no separator.
//
// Threads: no state; any thread.
#ifndef YOMIRAN_BASE_NARROW_PATH_H_
#define YOMIRAN_BASE_NARROW_PATH_H_

#include <string>
#include <string_view>

namespace yomiran {

// The separator that joins a folder and a name: "\" on Windows, "/"
// elsewhere.
extern const char kPathSeparator;

// The position of the last separator of path, or npos when it has none.
size_t LastPathSeparator(std::string_view path);

// folder and name with one separator between them; name alone when folder
// is empty (the current folder).
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace yomiran

#endif  // YOMIRAN_BASE_NARROW_PATH_H_
