// A dictionary folder for the user-dictionary tests: a small ymdic.bin whose
// part-of-speech table maps every part-of-speech number, plus helpers to
// write and read the word list and the compiled dictionary beside it.
#ifndef YOMIRAN_TESTS_USERDIC_USERDIC_FIXTURE_H_
#define YOMIRAN_TESTS_USERDIC_USERDIC_FIXTURE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace testing {

// The part-of-speech id the fixture's table gives number k: 28 - k, so that
// no number maps to its own value. Ids 0 and 29-31 carry the class of number
// 0 as well; neither is chosen (id 0 never, 29-31 are not the lowest).
constexpr int32_t FixtureIdOf(int number) { return 28 - number; }
constexpr uint16_t kFixtureIdCount = 32;

// The fixture's system dictionary: kFixtureIdCount ids, classes as above.
TestDictionary FixtureSystemDictionary();

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);

// A temporary folder holding the fixture's ymdic.bin.
class DictionaryFolder {
 public:
  DictionaryFolder();

  const TempFolder& folder() const { return folder_; }
  std::string dic() const { return folder_.File("ym_user.dic"); }
  std::string csv() const { return folder_.File("ym_user.csv"); }
  void WriteList(const std::string& text) const { folder_.Write("ym_user.csv", text); }
  std::string List() const { return ReadFile(csv()); }

 private:
  TempFolder folder_;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_USERDIC_USERDIC_FIXTURE_H_
