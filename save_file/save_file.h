// Saving a file whose new contents are complete in memory: the one way the
// project writes the files it is given a path for (word lists, ym_user.dic,
// the demonstration program's INI file, the output of ymdic-build).
//
//   std::string error;
//   if (SaveFile(path, bytes, SaveMode::kBinary, &error) != SaveResult::kSaved)
//     std::fprintf(stderr, "%s\n", error.c_str());
//
// What is done with the path, in this order:
// - A symbolic link is followed: its target receives the contents, the link
//   stays. A link whose target is missing creates that target.
// - A file the process may not open for writing (permissions, a read-only
//   file system, a folder) gives kCannotOpen and is left untouched.
// - Something other than a regular file (a device such as /dev/null, a
//   FIFO, a terminal) is written in place, never replaced.
// - A regular file is replaced: the contents go to a new file beside it
//   (its name + ".tmp" and a number; leftovers of interrupted runs are never
//   overwritten), which takes the old file's permission bits, and its owner
//   and group where the process may give them, is flushed to the disk and
//   renamed over the old file. On any failure the old file stays as it was
//   and the new one is removed. On Windows the system's own replacement
//   keeps the old file's attributes and access rights.
// - A regular file that may be written in a folder that takes no new file,
//   or in a folder with the sticky bit (/tmp) where only its owner may
//   replace it, is written in place: overwritten from its start, then cut
//   to the new length. A write failure then can leave it damaged; nothing
//   better is possible without a new file.
// - A missing file is created the same way as a replacement, so that no
//   partial file ever appears under its name.
//
// Threads: no state; calls on different paths may run at once.
#ifndef YOMIRAN_SAVE_FILE_SAVE_FILE_H_
#define YOMIRAN_SAVE_FILE_SAVE_FILE_H_

#include <string>
#include <string_view>

namespace yomiran {

enum class SaveMode {
  kBinary,
  kText,  // "\n" is written as CR LF on Windows, as the C library's text mode
};

enum class SaveResult {
  kSaved,
  // Nothing was written: the file, its folder or the target of its link
  // cannot be opened or created for writing.
  kCannotOpen,
  // Writing, flushing, closing or renaming failed. A replaced file is as it
  // was; one written in place may hold part of the new contents.
  kWriteFailed,
};

// Saves bytes as the contents of the file at path (a narrow path: UTF-8 on
// POSIX systems, the ANSI code page on Windows). On failure, error (when
// not null) receives the path and the system's description of the cause.
SaveResult SaveFile(const std::string& path, std::string_view bytes,
                    SaveMode mode, std::string* error = nullptr);

}  // namespace yomiran

#endif  // YOMIRAN_SAVE_FILE_SAVE_FILE_H_
