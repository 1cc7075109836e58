// SaveFile on Windows.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "save_file/save_file.h"

namespace yomiran {
namespace {

constexpr char kTemporaryPrefix[] = ".";
constexpr char kTemporarySuffix[] = ".saving";

// The longest name a folder entry may have, in characters.
constexpr size_t kNameMax = 255;

// The most bytes one WriteFile call is given.
constexpr DWORD kWriteChunk = 1u << 30;

// A handle closed at the end of its scope, unless Close reported on it
// before.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Reset(HANDLE handle) {
    if (valid()) ::CloseHandle(handle_);
    handle_ = handle;
  }
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// The system's description of an error code, without its line break.
std::string SystemMessage(DWORD code) {
  char* buffer = nullptr;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text = length > 0 ? std::string(buffer, length) : "error " + std::to_string(code);
  ::LocalFree(buffer);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return text;
}

SaveResult Fail(SaveResult result, const std::string& path, DWORD code, std::string* error) {
  if (error != nullptr) *error = path + ": " + SystemMessage(code);
  return result;
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), kWriteChunk));
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The path of the new file beside path: its name with the prefix and the
// suffix, or, where that is longer than a name or a path may be, with as
// many of its last characters (of the ANSI code page) dropped as the two
// add, so that it is no longer than the name itself.
std::string TemporaryPathFor(const std::string& path) {
  const size_t separator = path.find_last_of("\\/:");
  const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
  std::string name = path.substr(nameStart);
  const size_t added = sizeof kTemporaryPrefix - 1 + sizeof kTemporarySuffix - 1;
  const int characters = ::MultiByteToWideChar(CP_ACP, 0, name.data(),
                                               static_cast<int>(name.size()), nullptr, 0);
  if (static_cast<size_t>(characters) + added > kNameMax || path.size() + added >= MAX_PATH) {
    for (size_t dropped = 0; dropped < added && !name.empty(); ++dropped)
      name.resize(static_cast<size_t>(::CharPrevA(name.c_str(), name.c_str() + name.size()) -
                                      name.c_str()));
  }
  return path.substr(0, nameStart) + kTemporaryPrefix + name + kTemporarySuffix;
}

// Creates the new file under temporaryPath, or takes over a leftover of an
// interrupted save there, cut to nothing: a file that another save has open
// refuses to be shared. Returns false with the system's error code set when
// it cannot be had.
bool CreateTemporary(const std::string& temporaryPath, FileHandle* file) {
  const HANDLE handle = ::CreateFileA(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  file->Reset(handle);
  return true;
}

// The volume and file index of the open file, which tell it from every
// other file.
bool IdentityOf(HANDLE file, BY_HANDLE_FILE_INFORMATION* identity) {
  return ::GetFileInformationByHandle(file, identity) != 0;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// The first of sources that is the file open as target, or null.
const std::string* SourceOpenAs(HANDLE target, const std::vector<std::string>& sources) {
  BY_HANDLE_FILE_INFORMATION targetIdentity;
  if (sources.empty() || !IdentityOf(target, &targetIdentity)) return nullptr;
  for (const std::string& source : sources) {
    FileHandle file(::CreateFileA(source.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION identity;
    if (file.valid() && IdentityOf(file.get(), &identity) && SameFile(identity, targetIdentity))
      return &source;
  }
  return nullptr;
}

// The path of the open file with every link resolved; empty when unknown.
std::string FinalPathOf(HANDLE file) {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleA(file, &path[0], static_cast<DWORD>(path.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);  // the size needed, with the terminating NUL
  }
}

// Writes bytes to the new file and puts it in place of path: replacing
// the old file when there is one, which keeps its attributes and access
// rights, or under the new name.
SaveResult Replace(const std::string& path, std::string_view bytes, bool replacing,
                   FileHandle* temporary, const std::string& temporaryPath, std::string* error) {
  bool done = WriteAll(temporary->get(), bytes) && ::FlushFileBuffers(temporary->get());
  done = temporary->Close() && done;
  // The new file takes the old one's attributes (hidden, archive, ...) before
  // it replaces it, so that they stay even where the replacement keeps the
  // new file's own (Wine's does).
  const DWORD attributes = replacing ? ::GetFileAttributesA(path.c_str()) : INVALID_FILE_ATTRIBUTES;
  if (done && attributes != INVALID_FILE_ATTRIBUTES)
    done = ::SetFileAttributesA(temporaryPath.c_str(), attributes) != 0;
  if (done) {
    done = replacing ? ::ReplaceFileA(path.c_str(), temporaryPath.c_str(), nullptr,
                                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                     : ::MoveFileExA(temporaryPath.c_str(), path.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  if (!done) {
    const DWORD code = ::GetLastError();
    ::DeleteFileA(temporaryPath.c_str());
    return Fail(SaveResult::kWriteFailed, path, code, error);
  }
  return SaveResult::kSaved;
}

// Writes bytes to the open file that is no disk file (a device, a pipe), as
// it takes them.
SaveResult WriteStream(FileHandle* file, const std::string& path, std::string_view bytes,
                       std::string* error) {
  const bool written = WriteAll(file->get(), bytes);
  const DWORD code = ::GetLastError();
  const bool closed = file->Close();
  if (!written || !closed)
    return Fail(SaveResult::kWriteFailed, path, written ? ::GetLastError() : code, error);
  return SaveResult::kSaved;
}

// The old contents of the disk file at path, for writing them back should
// writing in place fail. False when it cannot be read.
bool ReadOldContents(const std::string& path, std::string* contents) {
  FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file.valid() || !::GetFileSizeEx(file.get(), &size)) return false;
  contents->resize(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  while (done < contents->size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(contents->size() - done, kWriteChunk));
    DWORD got = 0;
    if (!::ReadFile(file.get(), &(*contents)[done], chunk, &got, nullptr) || got == 0)
      return false;
    done += got;
  }
  return true;
}

// Puts the new contents at the start of the open disk file and cuts it to
// their length.
bool Overwrite(HANDLE file, std::string_view bytes) {
  LARGE_INTEGER start{};
  return ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && WriteAll(file, bytes) &&
         ::SetEndOfFile(file) && ::FlushFileBuffers(file);
}

// Writes bytes over the contents of the open disk file and cuts it to their
// length, the room for them reserved first. A failure after that writes the
// old contents back where they could be read.
SaveResult WriteInPlace(FileHandle* file, const std::string& path, std::string_view bytes,
                        std::string* error) {
  std::string old;
  bool kept = false;
  try {
    kept = ReadOldContents(path, &old);
  } catch (const std::bad_alloc&) {
    return Fail(SaveResult::kWriteFailed, path, ERROR_NOT_ENOUGH_MEMORY, error);
  }
  FILE_ALLOCATION_INFO room;
  room.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes.size());
  LARGE_INTEGER size;
  if (::GetFileSizeEx(file->get(), &size) && size.QuadPart < room.AllocationSize.QuadPart &&
      !::SetFileInformationByHandle(file->get(), FileAllocationInfo, &room, sizeof room)) {
    // A file system that reserves nothing so is written all the same, the
    // old contents kept for writing back.
    const DWORD code = ::GetLastError();
    if (code != ERROR_INVALID_PARAMETER && code != ERROR_NOT_SUPPORTED &&
        code != ERROR_INVALID_FUNCTION && code != ERROR_CALL_NOT_IMPLEMENTED)
      return Fail(SaveResult::kWriteFailed, path, code, error);
  }
  if (Overwrite(file->get(), bytes)) {
    if (file->Close()) return SaveResult::kSaved;
    return Fail(SaveResult::kWriteFailed, path, ::GetLastError(), error);
  }
  const DWORD code = ::GetLastError();
  if (kept) Overwrite(file->get(), old);
  file->Close();
  return Fail(SaveResult::kWriteFailed, path, code, error);
}

}  // namespace

SaveResult SaveFile(const std::string& path, std::string_view bytes, std::string* error,
                    const std::vector<std::string>& sources) {
  // Opening the file as it is tells whether the process may write it; a
  // file with the read-only attribute refuses.
  FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  FileHandle temporary;
  // A file with the read-only attribute is refused even where the open
  // succeeds (an administrator's process under Wine).
  BY_HANDLE_FILE_INFORMATION information;
  if (file.valid() && ::GetFileInformationByHandle(file.get(), &information) &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
    return Fail(SaveResult::kCannotOpen, path, ERROR_ACCESS_DENIED, error);
  if (!file.valid()) {
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_NOT_FOUND) return Fail(SaveResult::kCannotOpen, path, code, error);
    const std::string temporaryPath = TemporaryPathFor(path);
    if (!CreateTemporary(temporaryPath, &temporary))
      return Fail(SaveResult::kCannotOpen, path, ::GetLastError(), error);
    return Replace(path, bytes, false, &temporary, temporaryPath, error);
  }

  if (const std::string* source = SourceOpenAs(file.get(), sources)) {
    if (error != nullptr) *error = path + ": the file being read (" + *source + ")";
    return SaveResult::kSameAsSource;
  }
  // Devices (NUL, CON) and pipes are written in place.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return WriteStream(&file, path, bytes, error);
  const std::string real = FinalPathOf(file.get());
  if (real.empty()) return WriteInPlace(&file, path, bytes, error);
  const std::string temporaryPath = TemporaryPathFor(real);
  if (!CreateTemporary(temporaryPath, &temporary)) {
    const DWORD code = ::GetLastError();
    // A folder that takes no new file: the file itself may still be written.
    if (code == ERROR_ACCESS_DENIED) return WriteInPlace(&file, path, bytes, error);
    return Fail(SaveResult::kCannotOpen, real, code, error);
  }
  file.Close();
  return Replace(real, bytes, true, &temporary, temporaryPath, error);
}

}  // namespace yomiran
