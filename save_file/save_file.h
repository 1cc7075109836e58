// Saving a file whose new contents are complete in memory: the one way the
// project writes the files it is given a path for (word lists, ym_user.dic,
// the demonstration program's INI file, the output of ymdic-build).
//
//   std::string error;
//   if (SaveFile(path, bytes, &error) != SaveResult::kSaved)
//     std::fprintf(stderr, "%s\n", error.c_str());
//
// What is done with the path, in this order:
// - A descriptor of the process named by path (/dev/stdout, /dev/stderr,
//   /dev/fd/N, /proc/self/fd/N, or a link to one of them) is written where
//   it stands, whatever it leads to: at its position (at the end when it
//   appends, as after ">>"), never cut, never replaced. One of another
//   process (/proc/PID/fd/N) is opened and written in place.
// - A file that a caller names in sources (the files the new contents are
//   made from) is never written over: the same file by identity (device
//   and inode, volume and file index on Windows), whatever the path that
//   leads to it, gives kSameAsSource.
// - A symbolic link is followed: its target receives the contents, the link
//   stays. A link whose target is missing creates that target.
// - A file the process may not open for writing (permissions, a read-only
//   file system, a folder) gives kCannotOpen and is left untouched.
// - Something other than a regular file (a device such as /dev/null, a
//   FIFO, a terminal) is written in place, never replaced.
// - A regular file is replaced: the contents go to a new file beside it,
//   which takes the old file's permission bits, and its owner and group
//   where the process may give them, is flushed to the disk and renamed
//   over the old file. On any failure the old file stays as it was and the
//   new one is removed. On Windows the system's own replacement keeps the
//   old file's attributes and access rights.
// - The new file's name is the old one's with "." in front and ".saving"
//   after; where that would be too long for the folder, the old name's last
//   characters give way, so that it fits whenever the old name does. A
//   save holds a lock on it while it writes; a file of that name that no
//   save holds (left by a save that was killed, or by one of another file
//   whose name begins alike) is removed first, so leftovers never pile up
//   and never stop a later save.
// - A regular file that may be written in a folder that takes no new file,
//   or in a folder with the sticky bit (/tmp) where only its owner may
//   replace it, is written in place: the room for the new contents is
//   reserved on the disk first (kWriteFailed, nothing touched, when there
//   is none), then it is overwritten from its start and cut to the new
//   length. Should a write fail all the same, the old contents, read
//   beforehand where the file may be read, are written back.
// - A missing file is created the same way as a replacement, so that no
//   partial file ever appears under its name.
//
// Threads: no state; calls may run at once, on the same path too (saves of
// one file then follow one another).
#ifndef YOMIRAN_SAVE_FILE_SAVE_FILE_H_
#define YOMIRAN_SAVE_FILE_SAVE_FILE_H_

#include <string>
#include <string_view>
#include <vector>

namespace yomiran {

enum class SaveResult {
  kSaved,
  // Nothing was written: the file, its folder or the target of its link
  // cannot be opened or created for writing.
  kCannotOpen,
  // Nothing was written: the path leads to one of the sources.
  kSameAsSource,
  // Reserving room, writing, flushing, closing or renaming failed. The old
  // file is as it was (unless, written in place, it could not be read
  // beforehand or its old contents could not be written back; the error
  // text says so).
  kWriteFailed,
};

// Saves bytes as the contents of the file at path (a narrow path: UTF-8 on
// POSIX systems, the ANSI code page on Windows), byte for byte on every
// system: text such as a word list keeps the line ends it is given, LF on
// Windows as elsewhere. sources: paths of files that must not be written
// over (a missing one is no file). On failure, error (when not null)
// receives the path and the system's description of the cause.
SaveResult SaveFile(const std::string& path, std::string_view bytes,
                    std::string* error = nullptr,
                    const std::vector<std::string>& sources = {});

}  // namespace yomiran

#endif  // YOMIRAN_SAVE_FILE_SAVE_FILE_H_
