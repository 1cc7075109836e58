// The folder the command-line tools run on in tests.
//
// ymdic.bin has the user-dictionary fixture's part-of-speech table (so that
// goiroku can compile word lists beside it) and two words: 漢字 read カ'ンジ,
// and 猫 read イヌ, a reading that tells this dictionary from the real one.
// Nothing else has an analysis. elsewhere/words.dic, outside the folder, is
// a compiled user dictionary with 仮名 read カナ; elsewhere/cut.dic is its
// first half. damaged/ymdic.bin is not a dictionary.
#ifndef YOMIRAN_TESTS_COMMANDS_COMMAND_FIXTURE_H_
#define YOMIRAN_TESTS_COMMANDS_COMMAND_FIXTURE_H_

#include <string>
#include <vector>

#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace testing {

class CommandFolder {
 public:
  CommandFolder();

  const std::string& path() const { return folder_.path(); }
  std::string File(const std::string& name) const { return folder_.File(name); }
  void Write(const std::string& name, const std::string& bytes) const {
    folder_.Write(name, bytes);
  }

  // text with every "{dir}" replaced by the folder's path.
  std::string Expand(std::string text) const;
  std::vector<std::string> Expand(const std::vector<std::string>& texts) const;

 private:
  TempFolder folder_;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_COMMANDS_COMMAND_FIXTURE_H_
