// A dictionary folder for the demonstration program's tests: a small
// ymdic.bin whose part-of-speech table maps all 28 part-of-speech numbers
// and which knows one word, 漢字 read カンジ. Other text converts to
// nothing until a user dictionary adds words.
#ifndef YOMIRAN_TESTS_DEMO_DEMO_FOLDER_H_
#define YOMIRAN_TESTS_DEMO_DEMO_FOLDER_H_

#include <string>

#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace testing {

class DemoFolder {
 public:
  DemoFolder();

  const std::string& path() const { return folder_.path(); }
  std::string File(const std::string& name) const { return folder_.File(name); }
  std::u16string File16(const std::string& name) const;
  std::u16string systemDictionary() const { return File16("ymdic.bin"); }

  void Write(const std::string& name, const std::string& bytes) const {
    folder_.Write(name, bytes);
  }
  // The whole file, or "<missing>".
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void Remove(const std::string& name) const;

  // Compiles word-list text into ym_user.dic and exports it to ym_user.csv,
  // as the editor leaves the two after saving; fails the test when the
  // library refuses it.
  void CompileUserDictionary(const std::string& wordList) const;
  // The words of ym_user.dic, one "surface,reading,number" line each,
  // sorted.
  std::string UserDictionaryWords() const;

 private:
  TempFolder folder_;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_DEMO_DEMO_FOLDER_H_
