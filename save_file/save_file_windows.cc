// SaveFile on Windows.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <string>

#include "save_file/save_file.h"

namespace yomiran {
namespace {

// Leftovers of interrupted runs are never overwritten: another name is
// taken instead, up to this many.
constexpr int kTemporaryNameCount = 100;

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

// bytes as the C library's text mode writes them: each "\n" as CR LF.
std::string WithLineEnds(std::string_view bytes, SaveMode mode) {
  if (mode == SaveMode::kBinary) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() + static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
  for (const char c : bytes) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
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

// Creates a new file beside path. Returns false with the system's error
// code set when none can be created.
bool CreateTemporary(const std::string& path, FileHandle* file, std::string* temporaryPath) {
  for (int n = 0; n < kTemporaryNameCount; ++n) {
    std::string candidate = path + ".tmp" + std::to_string(n);
    const HANDLE handle = ::CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      file->Reset(handle);
      *temporaryPath = std::move(candidate);
      return true;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  ::SetLastError(ERROR_FILE_EXISTS);
  return false;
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

// Writes bytes over the contents of the open file; a disk file is cut to
// their length afterwards.
SaveResult WriteInPlace(FileHandle* file, bool disk, const std::string& path,
                        std::string_view bytes, std::string* error) {
  bool written = WriteAll(file->get(), bytes);
  if (written && disk) written = ::SetEndOfFile(file->get()) && ::FlushFileBuffers(file->get());
  const DWORD code = ::GetLastError();
  const bool closed = file->Close();
  if (!written || !closed)
    return Fail(SaveResult::kWriteFailed, path, written ? ::GetLastError() : code, error);
  return SaveResult::kSaved;
}

}  // namespace

SaveResult SaveFile(const std::string& path, std::string_view given, SaveMode mode,
                    std::string* error) {
  const std::string bytes = WithLineEnds(given, mode);
  // Opening the file as it is tells whether the process may write it; a
  // file with the read-only attribute refuses.
  FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  FileHandle temporary;
  std::string temporaryPath;
  if (!file.valid()) {
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_NOT_FOUND) return Fail(SaveResult::kCannotOpen, path, code, error);
    if (!CreateTemporary(path, &temporary, &temporaryPath))
      return Fail(SaveResult::kCannotOpen, path, ::GetLastError(), error);
    return Replace(path, bytes, false, &temporary, temporaryPath, error);
  }

  // Devices (NUL, CON) and pipes are written in place.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK)
    return WriteInPlace(&file, false, path, bytes, error);
  const std::string real = FinalPathOf(file.get());
  if (real.empty()) return WriteInPlace(&file, true, path, bytes, error);
  if (!CreateTemporary(real, &temporary, &temporaryPath)) {
    const DWORD code = ::GetLastError();
    // A folder that takes no new file: the file itself may still be written.
    if (code == ERROR_ACCESS_DENIED) return WriteInPlace(&file, true, path, bytes, error);
    return Fail(SaveResult::kCannotOpen, real, code, error);
  }
  file.Close();
  return Replace(real, bytes, true, &temporary, temporaryPath, error);
}

}  // namespace yomiran
