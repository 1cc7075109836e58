/*
 * Builds the small system dictionary the user-dictionary tests run against and lists folders for
 * them.
 */
#include "tests/userdic/userdic_fixture.h"

#include <algorithm>
#include <filesystem>

#include "wordlist/part_of_speech.h"

namespace yomiran {
namespace testing {

TestDictionary FixtureSystemDictionary() {
  TestDictionary dictionary;
  dictionary.Ids(kFixtureIdCount);
  for (uint16_t id = 0; id < kFixtureIdCount; ++id)
    dictionary.PosClass(id, PartOfSpeechOf(0).posClass);
  // Must follow the loop above, which gives every id the class of number 0 and would wipe these.
  // Number 5, for example, sets id 23.
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    dictionary.PosClass(static_cast<uint16_t>(FixtureIdOf(number)),
                        PartOfSpeechOf(number).posClass);
  return dictionary;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder))
    names.push_back(item.path().filename().string());
  // The directory iterator gives names in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

DictionaryFolder::DictionaryFolder() {
  folder_.Write("ymdic.bin", FixtureSystemDictionary().Build());
}

}  // namespace testing
}  // namespace yomiran
