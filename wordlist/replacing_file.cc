/*
 * Writes new contents beside the target and swaps them in with a rename. Create opens the
 * temporary file, Write appends to it, and Commit closes and renames it; Discard undoes an
 * unfinished run and also serves Create and the destructor. A null stream_ means nothing is open,
 * and an empty temporaryPath_ means nothing is left to remove.
 */
#include "wordlist/replacing_file.h"

#include <cerrno>

#if defined(_WIN32)
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace yomiran {
namespace {

// Leftovers of interrupted runs are never overwritten: another name is
// taken instead, up to this many.
constexpr int kTemporaryNameCount = 100;

bool RenameOver(const std::string& from, const std::string& to) {
#if defined(_WIN32)
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Create(const std::string& path, Mode mode) {
  Discard();
  // The x makes fopen fail with EEXIST when the name is taken; only that error moves on to the
  // next number.
  const char* openMode = mode == Mode::kBinary ? "wbx" : "wx";
  for (int n = 0; n < kTemporaryNameCount; ++n) {
    std::string candidate = path + ".tmp" + std::to_string(n);
    errno = 0;
    stream_ = std::fopen(candidate.c_str(), openMode);
    if (stream_ != nullptr) {
      path_ = path;
      temporaryPath_ = std::move(candidate);
      failed_ = false;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void ReplacingFile::Write(std::string_view bytes) {
  if (stream_ == nullptr || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size())
    failed_ = true;
}

bool ReplacingFile::Commit() {
  if (stream_ == nullptr) return false;
  const bool written = !failed_ && std::ferror(stream_) == 0;
  // Closing flushes buffered bytes, so a full disk may show only here. It comes before the rename
  // and happens even after a failed write.
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!written || !closed || !RenameOver(temporaryPath_, path_)) {
    Discard();
    return false;
  }
  temporaryPath_.clear();
  return true;
}

void ReplacingFile::Discard() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temporaryPath_.empty()) {
    std::remove(temporaryPath_.c_str());
    temporaryPath_.clear();
  }
}

}  // namespace yomiran
