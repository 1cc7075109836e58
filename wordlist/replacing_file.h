// Replaces a file as a whole. The new contents go to a temporary file in the
// same folder, which is renamed over the old file only after everything was
// written and the temporary file was closed without error. Until then, and on
// every failure, the old file stays as it was, so an interrupted or failed
// write never leaves a damaged file behind. Works the same on POSIX systems
// (rename replaces) and on Windows (MoveFileEx with replacing).
#ifndef YOMIRAN_WORDLIST_REPLACING_FILE_H_
#define YOMIRAN_WORDLIST_REPLACING_FILE_H_

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace yomiran {

class ReplacingFile {
 public:
  enum class Mode {
    kBinary,
    kText,  // the C library's text mode: "\n" is written as CR LF on Windows
  };

  ReplacingFile() = default;
  // Removes the temporary file unless Commit succeeded.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates a new temporary file beside path (path + ".tmp" and a number).
  // Returns false when none can be created, for instance when the folder does
  // not exist; path is not touched.
  bool Create(const std::string& path, Mode mode);

  // Appends bytes to the temporary file. A failed write is remembered and
  // reported by Commit.
  void Write(std::string_view bytes);

  // Closes the temporary file and renames it over the path. Returns false,
  // with the temporary file removed and the old file kept, when a write, the
  // close or the rename failed.
  bool Commit();

 private:
  void Discard();

  std::string path_;
  std::string temporaryPath_;
  std::FILE* stream_ = nullptr;
  bool failed_ = false;
};

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_REPLACING_FILE_H_
