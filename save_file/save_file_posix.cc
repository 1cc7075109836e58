// SaveFile on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "save_file/save_file.h"

namespace yomiran {
namespace {

// Leftovers of interrupted runs are never overwritten: another name is
// taken instead, up to this many.
constexpr int kTemporaryNameCount = 100;

// The number of symbolic links followed before giving up, as the kernel's
// own limit.
constexpr int kMaxLinkHops = 40;

// A file descriptor closed at the end of its scope, unless Close reported
// on it before.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

SaveResult Fail(SaveResult result, const std::string& path, int error,
                std::string* text) {
  if (text != nullptr) *text = path + ": " + std::strerror(error);
  return result;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The target of the symbolic link at path. False, with errno set, when it
// cannot be read.
bool ReadLink(const std::string& path, std::string* target) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(path.c_str(), &buffer[0], buffer.size());
    if (length < 0) return false;
    // A target that fills the buffer may have been cut.
    if (static_cast<size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<size_t>(length));
      *target = std::move(buffer);
      return true;
    }
    buffer.resize(2 * buffer.size());
  }
}

// The path a missing file at path is created under: path itself, or the
// end of the chain of symbolic links that starts there. False (with errno
// set) when the chain is too long or cannot be read.
bool MissingFileTarget(const std::string& path, std::string* target) {
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat status;
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      *target = current;
      return true;
    }
    std::string link;
    if (!ReadLink(current, &link)) return false;
    // A relative target is relative to the folder of the link.
    const size_t slash = current.rfind('/');
    if (!link.empty() && link[0] != '/' && slash != std::string::npos)
      link.insert(0, current, 0, slash + 1);
    current = std::move(link);
  }
  errno = ELOOP;
  return false;
}

// The path of the regular file open as fd, found from path through every
// link; empty when the two are not the same file (one reached through /proc
// and deleted since, one renamed meanwhile), which is then better written
// in place.
std::string RealPathOf(const std::string& path, const struct stat& opened) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  struct stat status;
  if (real == nullptr || ::stat(real.get(), &status) != 0 || status.st_dev != opened.st_dev ||
      status.st_ino != opened.st_ino)
    return std::string();
  return real.get();
}

// Creates a new file beside path, readable and writable by the owner only
// until it gets the old file's mode. Returns its descriptor, or -1 with
// errno set.
int CreateTemporary(const std::string& path, mode_t mode, std::string* temporaryPath) {
  for (int n = 0; n < kTemporaryNameCount; ++n) {
    std::string candidate = path + ".tmp" + std::to_string(n);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      *temporaryPath = std::move(candidate);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// Gives the new file the old file's owner and group, or at least its group,
// as far as the process may.
void KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
  if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return;
  // Neither may be given away: the new file stays the process's.
}

// Writes bytes over the contents of the open file. A regular file is cut
// to their length afterwards, so that a failed write leaves as much of the
// old contents as the new ones did not cover.
SaveResult WriteInPlace(FileDescriptor* file, bool regular, const std::string& path,
                        std::string_view bytes, std::string* error) {
  bool written = WriteAll(file->get(), bytes);
  if (written && regular)
    written = ::ftruncate(file->get(), static_cast<off_t>(bytes.size())) == 0 &&
              ::fsync(file->get()) == 0;
  const int cause = errno;
  const bool closed = file->Close();
  if (!written) return Fail(SaveResult::kWriteFailed, path, cause, error);
  if (!closed) return Fail(SaveResult::kWriteFailed, path, errno, error);
  return SaveResult::kSaved;
}

// Writes bytes to the new file and renames it to path. old: the file it
// replaces, open for writing, and its status; null for a new file, which
// keeps the mode the process's umask left.
SaveResult Replace(const std::string& path, std::string_view bytes, FileDescriptor* old,
                   const struct stat* oldStatus, int temporaryFd,
                   const std::string& temporaryPath, std::string* error) {
  FileDescriptor temporary(temporaryFd);
  bool written = true;
  if (old != nullptr) {
    // The owner first: changing it may clear the set-user-id bits.
    KeepOwner(temporary.get(), *oldStatus);
    written = ::fchmod(temporary.get(), oldStatus->st_mode & 07777) == 0;
  }
  written = written && WriteAll(temporary.get(), bytes) && ::fsync(temporary.get()) == 0;
  int cause = errno;
  if (!temporary.Close() && written) {
    written = false;
    cause = errno;
  }
  if (written) {
    if (::rename(temporaryPath.c_str(), path.c_str()) == 0) return SaveResult::kSaved;
    cause = errno;
  }
  ::unlink(temporaryPath.c_str());
  // A folder with the sticky bit lets only the owner replace a file that
  // others may write.
  if (written && old != nullptr && (cause == EPERM || cause == EACCES))
    return WriteInPlace(old, true, path, bytes, error);
  return Fail(SaveResult::kWriteFailed, path, cause, error);
}

}  // namespace

// POSIX systems write text as it is: mode makes no difference.
SaveResult SaveFile(const std::string& path, std::string_view bytes, SaveMode /*mode*/,
                    std::string* error) {
  // Opening the file as it is tells whether the process may write it, with
  // the kernel's view of links, permissions and file systems.
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno != ENOENT) return Fail(SaveResult::kCannotOpen, path, errno, error);
    std::string target;
    if (!MissingFileTarget(path, &target))
      return Fail(SaveResult::kCannotOpen, path, errno, error);
    std::string temporaryPath;
    const int fd = CreateTemporary(target, 0666, &temporaryPath);
    if (fd < 0) return Fail(SaveResult::kCannotOpen, target, errno, error);
    return Replace(target, bytes, nullptr, nullptr, fd, temporaryPath, error);
  }

  struct stat old;
  if (::fstat(file.get(), &old) != 0) return Fail(SaveResult::kCannotOpen, path, errno, error);
  if (!S_ISREG(old.st_mode)) return WriteInPlace(&file, false, path, bytes, error);
  const std::string real = RealPathOf(path, old);
  if (real.empty()) return WriteInPlace(&file, true, path, bytes, error);
  std::string temporaryPath;
  const int fd = CreateTemporary(real, S_IRUSR | S_IWUSR, &temporaryPath);
  if (fd < 0) {
    // A folder that takes no new file: the file itself may still be written.
    if (errno == EACCES || errno == EPERM) return WriteInPlace(&file, true, path, bytes, error);
    return Fail(SaveResult::kCannotOpen, real, errno, error);
  }
  return Replace(real, bytes, &file, &old, fd, temporaryPath, error);
}

}  // namespace yomiran
