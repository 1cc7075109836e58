/*
 * Builds small dictionaries in memory, writes them to a folder on construction, and later puts
 * that folder's path into the arguments and messages of the tests. The words of both dictionaries
 * share one part-of-speech id taken from the user-dictionary fixture.
 */
#include "tests/commands/command_fixture.h"

#include <filesystem>

#include "tests/userdic/userdic_fixture.h"

namespace yomiran {
namespace testing {

CommandFolder::CommandFolder() {
  const uint16_t noun = static_cast<uint16_t>(FixtureIdOf(0));
  folder_.Write("ymdic.bin", FixtureSystemDictionary()
                                 .Word(u"漢字", Token(noun, 0, {15, 150, 121}, 1))
                                 .Word(u"猫", Token(noun, 0, {11, 32}))
                                 .Build());
  std::filesystem::create_directory(folder_.File("elsewhere"));
  const std::string words = BuildUserDictionary({{u"仮名", Token(noun, 0, {15, 30})}});
  folder_.Write("elsewhere/words.dic", words);
  // Cut from the same bytes as words.dic, so it starts identically and differs only in ending
  // early.
  folder_.Write("elsewhere/cut.dic", words.substr(0, words.size() / 2));
  std::filesystem::create_directory(folder_.File("damaged"));
  folder_.Write("damaged/ymdic.bin", "not a dictionary");
}

std::string CommandFolder::Expand(std::string text) const {
  // Each search restarts at the beginning, so the folder's path must not itself contain "{dir}".
  for (size_t at; (at = text.find("{dir}")) != std::string::npos;)
    text.replace(at, 5, folder_.path());
  return text;
}

std::vector<std::string> CommandFolder::Expand(const std::vector<std::string>& texts) const {
  std::vector<std::string> expanded;
  for (const std::string& text : texts) expanded.push_back(Expand(text));
  return expanded;
}

}  // namespace testing
}  // namespace yomiran
