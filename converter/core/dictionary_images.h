// The dictionary images of converters read from files: ymdic.bin from a
// folder and, optionally, a user dictionary, each read whole into memory
// once for any number of converters over them (Converter::Attach checks
// them).
#ifndef YOMIRAN_CONVERTER_CORE_DICTIONARY_IMAGES_H_
#define YOMIRAN_CONVERTER_CORE_DICTIONARY_IMAGES_H_

#include <string>

#include "base/byte_view.h"
#include "base/file_reader.h"
#include "base/image_buffer.h"

namespace yomiran {

// Where the images come from.
struct DictionaryFiles {
  // The folder of ymdic.bin, and of ym_user.dic unless userPath is given; an
  // empty folder is the current one.
  std::string folder;
  // A user dictionary at any path, which must be readable; empty: the
  // folder's ym_user.dic, when there is one.
  std::string userPath;
  // What a ym_user.dic of the folder that exists but cannot be read does:
  // fail the reading (false), or leave the converter without user words,
  // which is what the library's own Yomiran_Create does (true).
  bool skipUnreadableFolderUser = false;
};

// Read's result when the user dictionary cannot be read (the library's own
// codes are all positive).
constexpr int kUnreadableUserDictionary = -1;

// What went wrong with one file: its path, how its read ended and the errno
// of a failed read (0 when the read itself succeeded).
struct FileProblem {
  std::string path;
  FileReadResult read = FileReadResult::kRead;
  int error = 0;
};

// Owns the images; movable, not copyable. After a successful Read the
// images do not change, and any number of threads may read them.
class DictionaryImages {
 public:
  // Reads both files. Returns 0, YOMIRAN_ERR_SYSTEM_DIC_LOAD when ymdic.bin
  // cannot be read, or kUnreadableUserDictionary when the user dictionary
  // cannot; *problem then names the file at fault. On success *problem
  // names a ym_user.dic of the folder that was skipped, if any, and is
  // empty otherwise.
  int Read(const DictionaryFiles& files, FileProblem* problem);

  // The file that a creation code is about: the user dictionary for the
  // codes of the 300s, ymdic.bin for the others.
  const std::string& PathOf(int code) const { return code > 300 ? userPath_ : systemPath_; }

  ByteView system() const { return ViewOf(system_); }
  // The user image, or a view with null data when there is none. A user
  // dictionary file of no bytes is there (and damaged), not absent.
  ByteView user() const;

 private:
  std::string systemPath_;
  std::string userPath_;
  ImageBuffer system_;
  ImageBuffer user_;
  bool hasUser_ = false;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_DICTIONARY_IMAGES_H_
