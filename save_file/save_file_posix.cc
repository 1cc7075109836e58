// SaveFile on POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "save_file/save_file.h"

namespace yomiran {
namespace {

// The number of symbolic links followed before giving up, as the kernel's
// own limit.
constexpr int kMaxLinkHops = 40;

// How often a new file is tried for when other saves keep taking or
// removing it under the same name; only saves running at that very moment
// can make a try fail, never the leftovers of earlier ones.
constexpr int kTemporaryAttempts = 1000;

constexpr char kTemporaryPrefix[] = ".";
constexpr char kTemporarySuffix[] = ".saving";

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

SaveResult Fail(SaveResult result, const std::string& path, int error, std::string* text,
                const char* remark = nullptr) {
  if (text != nullptr) {
    *text = path + ": " + std::strerror(error);
    if (remark != nullptr) *text += remark;
  }
  return result;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The first of sources that is the file open as fd, or null.
const std::string* SourceOpenAs(int fd, const std::vector<std::string>& sources) {
  struct stat target;
  if (sources.empty() || ::fstat(fd, &target) != 0) return nullptr;
  for (const std::string& source : sources) {
    struct stat status;
    if (::stat(source.c_str(), &status) == 0 && SameFile(status, target)) return &source;
  }
  return nullptr;
}

SaveResult FailAsSource(const std::string& path, const std::string& source, std::string* text) {
  // No call of the system failed.
  errno = 0;
  if (text != nullptr) *text = path + ": the file being read (" + source + ")";
  return SaveResult::kSameAsSource;
}

// Writes all of bytes at the descriptor's position, or at offset when it
// is not negative.
bool WriteAll(int fd, std::string_view bytes, off_t offset = -1) {
  while (!bytes.empty()) {
    const ssize_t written = offset < 0 ? ::write(fd, bytes.data(), bytes.size())
                                       : ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    if (offset >= 0) offset += written;
  }
  return true;
}

// Reserves the disk blocks for the first length bytes of the regular file
// open as fd, so that writing them cannot run out of room; the file grows
// to that length. A file that this lengthens is cut back to oldSize on
// failure. False, with errno set, when the room cannot be had.
bool ReserveRoom(int fd, off_t oldSize, size_t length) {
  if (length == 0) return true;
  const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(length));
  if (error == 0) return true;
  struct stat status;
  if (::fstat(fd, &status) == 0 && status.st_size > oldSize) {
    const int ignored = ::ftruncate(fd, oldSize);
    static_cast<void>(ignored);
  }
  errno = error;
  return false;
}

// The folder part of path ("." for a bare name) and the name after it.
void SplitPath(const std::string& path, std::string* folder, std::string* name) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    *folder = ".";
    *name = path;
  } else {
    *folder = slash == 0 ? "/" : path.substr(0, slash);
    *name = path.substr(slash + 1);
  }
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

// The path the symbolic link at link leads to, relative to its folder.
std::string LinkedPath(const std::string& link, std::string target) {
  const size_t slash = link.rfind('/');
  if (!target.empty() && target[0] != '/' && slash != std::string::npos)
    target.insert(0, link, 0, slash + 1);
  return target;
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
    current = LinkedPath(current, std::move(link));
  }
  errno = ELOOP;
  return false;
}

std::string RealPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  return real == nullptr ? std::string() : std::string(real.get());
}

bool AllDigits(const std::string& text, size_t from = 0) {
  if (from >= text.size() || text.size() - from > 9) return false;
  for (size_t i = from; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Whether folder, resolved, is a folder of descriptors under /proc:
// /proc/PID/fd or /proc/PID/task/TID/fd.
bool IsDescriptorFolder(const std::string& real) {
  if (real.compare(0, 6, "/proc/") != 0 || real.size() < 9 ||
      real.compare(real.size() - 3, 3, "/fd") != 0)
    return false;
  const std::string middle = real.substr(6, real.size() - 9);
  const size_t task = middle.find("/task/");
  if (task == std::string::npos) return AllDigits(middle);
  return AllDigits(middle.substr(0, task)) && AllDigits(middle, task + 6);
}

// What a path that names a descriptor leads to.
struct Descriptor {
  enum Kind { kNone, kOwn, kOther };
  Kind kind = kNone;
  int fd = -1;           // kOwn: the process's descriptor
  std::string path;      // kOther: the link under /proc/PID/fd
};

// Follows the chain of symbolic links from path and tells whether one of
// its steps names a descriptor, as /dev/stdout (a link to /proc/self/fd/1),
// /dev/fd/N (/dev/fd being a link to /proc/self/fd) and /proc/self/fd/N do.
// Such a link leads to the file the descriptor is open on, but opening it
// makes a new description, at the file's start, so it is written through
// the descriptor itself.
Descriptor FindDescriptor(const std::string& path) {
  std::string own;
  std::string ownThread;
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    std::string folder;
    std::string name;
    SplitPath(current, &folder, &name);
    if (AllDigits(name)) {
      const std::string real = RealPath(folder);
      if (!real.empty() && IsDescriptorFolder(real)) {
        if (own.empty()) {
          own = RealPath("/proc/self/fd");
          ownThread = RealPath("/proc/thread-self/fd");
        }
        Descriptor found;
        if (real == own || real == ownThread) {
          found.kind = Descriptor::kOwn;
          found.fd = std::atoi(name.c_str());
        } else {
          found.kind = Descriptor::kOther;
          found.path = current;
        }
        return found;
      }
    }
    struct stat status;
    std::string link;
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) ||
        !ReadLink(current, &link))
      return Descriptor();
    current = LinkedPath(current, std::move(link));
  }
  return Descriptor();
}

// Writes bytes to the process's descriptor fd where it stands. A regular
// file behind it gets the room reserved first.
SaveResult WriteToDescriptor(int fd, const std::string& path, std::string_view bytes,
                             const std::vector<std::string>& sources, std::string* error) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return Fail(SaveResult::kCannotOpen, path, errno, error);
  if ((flags & O_ACCMODE) == O_RDONLY) return Fail(SaveResult::kCannotOpen, path, EBADF, error);
  if (const std::string* source = SourceOpenAs(fd, sources))
    return FailAsSource(path, *source, error);
  struct stat status;
  if (::fstat(fd, &status) != 0) return Fail(SaveResult::kCannotOpen, path, errno, error);
#if defined(FALLOC_FL_KEEP_SIZE)
  // The room for what is written at the descriptor's position, the size
  // kept (a grown file would move the end an appending write goes to). A
  // file system that reserves nothing so is written all the same: nothing
  // before that position is touched.
  if (S_ISREG(status.st_mode) && !bytes.empty()) {
    const off_t offset = (flags & O_APPEND) != 0 ? status.st_size : ::lseek(fd, 0, SEEK_CUR);
    if (offset >= 0 &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
      return Fail(SaveResult::kWriteFailed, path, errno, error, " (nothing was written)");
  }
#endif
  // What the process wrote through the C library's stream on it comes first.
  if (fd == STDOUT_FILENO) std::fflush(stdout);
  if (fd == STDERR_FILENO) std::fflush(stderr);
  if (!WriteAll(fd, bytes)) return Fail(SaveResult::kWriteFailed, path, errno, error);
  return SaveResult::kSaved;
}

// The old contents of the regular file open as fd, read through path for
// writing them back should writing in place fail. False when it cannot be
// read or is another file by now; no copy is kept then.
bool ReadOldContents(const std::string& path, const struct stat& opened, std::string* contents) {
  FileDescriptor reader(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status;
  if (reader.get() < 0 || ::fstat(reader.get(), &status) != 0 || !SameFile(status, opened))
    return false;
  contents->resize(static_cast<size_t>(status.st_size));
  size_t done = 0;
  while (done < contents->size()) {
    const ssize_t got = ::pread(reader.get(), &(*contents)[done], contents->size() - done,
                                static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

// Writes bytes over the contents of the regular file open as fd (status:
// its status) and cuts it to their length, the room reserved first. A
// failure after that writes the old contents back where they could be read.
SaveResult WriteInPlace(FileDescriptor* file, const struct stat& status, const std::string& path,
                        std::string_view bytes, std::string* error) {
  std::string old;
  bool kept = false;
  try {
    kept = ReadOldContents(path, status, &old);
  } catch (const std::bad_alloc&) {
    return Fail(SaveResult::kWriteFailed, path, ENOMEM, error, " (nothing was written)");
  }
  const int fd = file->get();
  if (!ReserveRoom(fd, status.st_size, bytes.size()))
    return Fail(SaveResult::kWriteFailed, path, errno, error, " (nothing was written)");
  if (WriteAll(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
      ::fsync(fd) == 0) {
    if (file->Close()) return SaveResult::kSaved;
    return Fail(SaveResult::kWriteFailed, path, errno, error);
  }
  const int cause = errno;
  const bool restored = kept && WriteAll(fd, old, 0) && ::ftruncate(fd, status.st_size) == 0 &&
                        ::fsync(fd) == 0;
  file->Close();
  return Fail(SaveResult::kWriteFailed, path, cause, error,
              restored ? " (the old contents were written back)"
                       : " (the file may hold part of the new contents)");
}

// The path of the regular file open as fd, found from path through every
// link; empty when the two are not the same file (one reached through /proc
// and deleted since, one renamed meanwhile), which is then better written
// in place.
std::string RealPathOf(const std::string& path, const struct stat& opened) {
  const std::string real = RealPath(path);
  struct stat status;
  if (real.empty() || ::stat(real.c_str(), &status) != 0 || !SameFile(status, opened))
    return std::string();
  return real;
}

// The path of the new file beside path: its name with the prefix and the
// suffix, or, where that is longer than the folder takes, with as many of
// its last characters (UTF-8 sequences) dropped as the two add, so that it
// is no longer than the name itself.
std::string TemporaryPathFor(const std::string& path) {
  std::string folder;
  std::string name;
  SplitPath(path, &folder, &name);
  const size_t added = std::strlen(kTemporaryPrefix) + std::strlen(kTemporarySuffix);
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const size_t nameMax = limit > 0 ? static_cast<size_t>(limit) : 255;
  const size_t nameStart = path.size() - name.size();
  if (name.size() + added > nameMax || path.size() + added >= PATH_MAX) {
    for (size_t dropped = 0; dropped < added && !name.empty(); ++dropped) {
      size_t end = name.size() - 1;
      while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
      name.resize(end);
    }
  }
  return path.substr(0, nameStart) + kTemporaryPrefix + name + kTemporarySuffix;
}

// Takes the lock that marks the file open as fd as a save's own. A file
// system without locks leaves it unlocked: true all the same.
bool Lock(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
  }
  return true;
}

// Whether the file open as fd is the one under path.
bool StillNamed(int fd, const std::string& path) {
  struct stat opened;
  struct stat named;
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         SameFile(opened, named);
}

// Removes the file under temporaryPath unless a save is writing it, after
// waiting for one that is. False, with errno set, when something that no
// save makes stands there (a folder, a FIFO) or it cannot be removed.
bool RemoveLeftover(const std::string& temporaryPath) {
  FileDescriptor file(
      ::open(temporaryPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return true;
    // A symbolic link: removing it touches nothing it leads to.
    if (errno == ELOOP) return ::unlink(temporaryPath.c_str()) == 0 || errno == ENOENT;
    return false;
  }
  struct stat status;
  if (::fstat(file.get(), &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) {
    errno = EEXIST;
    return false;
  }
  if (!Lock(file.get())) return false;
  // Its save has renamed or removed it meanwhile.
  if (!StillNamed(file.get(), temporaryPath)) return true;
  return ::unlink(temporaryPath.c_str()) == 0 || errno == ENOENT;
}

// Creates the new file under temporaryPath with mode (the umask applies),
// removing a leftover first, and locks it. Returns its descriptor, or -1
// with errno set.
int CreateTemporary(const std::string& temporaryPath, mode_t mode) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    const int fd =
        ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno != EEXIST || !RemoveLeftover(temporaryPath)) return -1;
      continue;
    }
    // Another save may have taken it for a leftover and removed it before
    // the lock was had.
    const bool locked = Lock(fd);
    const int error = errno;
    if (locked && StillNamed(fd, temporaryPath)) return fd;
    ::close(fd);
    if (!locked) {
      errno = error;
      return -1;
    }
  }
  errno = EBUSY;
  return -1;
}

// Gives the new file the old file's owner and group, or at least its group,
// as far as the process may.
void KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
  if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return;
  // Neither may be given away: the new file stays the process's.
}

// Writes bytes to the open file that is no regular file (a device, a FIFO,
// a terminal), as it takes them.
SaveResult WriteStream(FileDescriptor* file, const std::string& path, std::string_view bytes,
                       std::string* error) {
  const bool written = WriteAll(file->get(), bytes);
  const int cause = errno;
  const bool closed = file->Close();
  if (!written) return Fail(SaveResult::kWriteFailed, path, cause, error);
  if (!closed) return Fail(SaveResult::kWriteFailed, path, errno, error);
  return SaveResult::kSaved;
}

// Writes bytes to the new file and renames it to path. old: the file it
// replaces, open for writing, and its status; null for a new file, which
// keeps the mode the process's umask left. The new file stays locked until
// it is renamed or removed.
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
  if (written) {
    // Flushed to the disk already: closing can report nothing more.
    if (::rename(temporaryPath.c_str(), path.c_str()) == 0) return SaveResult::kSaved;
    cause = errno;
  }
  ::unlink(temporaryPath.c_str());
  temporary.Close();
  // A folder with the sticky bit lets only the owner replace a file that
  // others may write.
  if (written && old != nullptr && (cause == EPERM || cause == EACCES))
    return WriteInPlace(old, *oldStatus, path, bytes, error);
  return Fail(SaveResult::kWriteFailed, path, cause, error);
}

}  // namespace

SaveResult SaveFile(const std::string& path, std::string_view bytes, std::string* error,
                    const std::vector<std::string>& sources) {
  const Descriptor descriptor = FindDescriptor(path);
  if (descriptor.kind == Descriptor::kOwn)
    return WriteToDescriptor(descriptor.fd, path, bytes, sources, error);

  // Opening the file as it is tells whether the process may write it, with
  // the kernel's view of links, permissions and file systems.
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno != ENOENT) return Fail(SaveResult::kCannotOpen, path, errno, error);
    std::string target;
    if (!MissingFileTarget(path, &target))
      return Fail(SaveResult::kCannotOpen, path, errno, error);
    const std::string temporaryPath = TemporaryPathFor(target);
    const int fd = CreateTemporary(temporaryPath, 0666);
    if (fd < 0) return Fail(SaveResult::kCannotOpen, target, errno, error);
    return Replace(target, bytes, nullptr, nullptr, fd, temporaryPath, error);
  }

  if (const std::string* source = SourceOpenAs(file.get(), sources))
    return FailAsSource(path, *source, error);
  struct stat old;
  if (::fstat(file.get(), &old) != 0) return Fail(SaveResult::kCannotOpen, path, errno, error);
  if (!S_ISREG(old.st_mode)) return WriteStream(&file, path, bytes, error);
  if (descriptor.kind == Descriptor::kOther) return WriteInPlace(&file, old, path, bytes, error);
  const std::string real = RealPathOf(path, old);
  if (real.empty()) return WriteInPlace(&file, old, path, bytes, error);
  const std::string temporaryPath = TemporaryPathFor(real);
  const int fd = CreateTemporary(temporaryPath, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    // A folder that takes no new file: the file itself may still be written.
    if (errno == EACCES || errno == EPERM) return WriteInPlace(&file, old, path, bytes, error);
    return Fail(SaveResult::kCannotOpen, real, errno, error);
  }
  return Replace(real, bytes, &file, &old, fd, temporaryPath, error);
}

}  // namespace yomiran
