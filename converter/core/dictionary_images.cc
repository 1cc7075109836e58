/*
 * Loads the system image and then an optional user image into owned buffers, and turns a failed
 * read into a path, a read result and an errno value. The system file is mandatory, so its failure
 * ends the reading before the user file is tried. Whether a missing user file matters depends on
 * whether the caller named it. The views handed out point into these buffers.
 */
#include "converter/core/dictionary_images.h"

#include <cerrno>

#include "Yomiran.h"
#include "base/narrow_path.h"
#include "dictionary/frame.h"

namespace yomiran {
namespace {

// Reads path into image; on failure fills *problem and returns false.
bool ReadImage(const std::string& path, ImageBuffer* image, FileProblem* problem) {
  // Cleared so that a leftover value is not reported as this read's cause; a zero afterwards
  // selects the fixed ENOENT or EIO below.
  errno = 0;
  const FileReadResult read = ReadWholeFile(path, image, kDictionaryFileLimits);
  if (read == FileReadResult::kRead) return true;
  const int error = read == FileReadResult::kNoMemory     ? ENOMEM
                    : read == FileReadResult::kNotRegular ? EINVAL
                    : read == FileReadResult::kTooLarge   ? EFBIG
                    : read == FileReadResult::kNoFile && errno == 0 ? ENOENT
                    : errno != 0 ? errno
                                 : EIO;
  *problem = FileProblem{path, read, error};
  return false;
}

}  // namespace

int DictionaryImages::Read(const DictionaryFiles& files, FileProblem* problem) {
  *problem = FileProblem{};
  systemPath_ = JoinPath(files.folder, "ymdic.bin");
  if (!ReadImage(systemPath_, &system_, problem)) return YOMIRAN_ERR_SYSTEM_DIC_LOAD;

  const bool explicitUser = !files.userPath.empty();
  userPath_ = explicitUser ? files.userPath : JoinPath(files.folder, "ym_user.dic");
  hasUser_ = ReadImage(userPath_, &user_, problem);
  if (!hasUser_) {
    // Only the folder's own user dictionary may be absent, or skipped when
    // the caller says so.
    const bool absent = problem->read == FileReadResult::kNoFile;
    if (explicitUser || !(absent || files.skipUnreadableFolderUser))
      return kUnreadableUserDictionary;
    if (absent) *problem = FileProblem{};
  }
  return YOMIRAN_OK;
}

ByteView DictionaryImages::user() const {
  // AttachImages takes null data to mean no user dictionary, so a file of no bytes needs a
  // non-null pointer with size 0 to be examined and not passed over.
  static const uint8_t kNoBytes[1] = {0};
  if (!hasUser_) return ByteView{};
  return user_.empty() ? ByteView{kNoBytes, 0} : ViewOf(user_);
}

}  // namespace yomiran
