/*
 * Builds a throwaway dictionary folder and gives the tests access to its files by bare name. The
 * constructor writes ymdic.bin before a test can use the folder; nothing here creates ym_user.dic
 * until a test asks for it. The helpers for user words go through the library's own Goiroku_Import
 * and Goiroku_Export, so what they write and read back is what the library makes of it.
 */
#include "tests/demo/demo_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "Goiroku.h"
#include "base/utf8.h"
#include "tests/demo/scripted_user.h"
#include "wordlist/part_of_speech.h"

namespace yomiran {
namespace testing {
namespace {

// Part-of-speech number k has the id 28 - k.
uint16_t IdOf(int number) { return static_cast<uint16_t>(28 - number); }

std::string SystemDictionary() {
  TestDictionary dictionary;
  // The ids given out below run from 28 for number 0 down to 1 for number 27, so they all stay
  // under 32.
  dictionary.Ids(32);
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    dictionary.PosClass(IdOf(number), PartOfSpeechOf(number).posClass);
  dictionary.Word(u"漢字", Token(IdOf(0), 0, {15, 150, 121}));
  return dictionary.Build();
}

}  // namespace

DemoFolder::DemoFolder() { folder_.Write("ymdic.bin", SystemDictionary()); }

std::u16string DemoFolder::File16(const std::string& name) const { return Utf16(File(name)); }

std::string DemoFolder::Read(const std::string& name) const { return ReadFile(File(name)); }

bool DemoFolder::Exists(const std::string& name) const {
  return std::filesystem::exists(File(name));
}

void DemoFolder::Remove(const std::string& name) const {
  // Does nothing when the name is absent, and takes a directory with all it holds.
  std::filesystem::remove_all(File(name));
}

void DemoFolder::CompileUserDictionary(const std::string& wordList) const {
  Write("ym_user.csv", wordList);
  EXPECT_EQ(Goiroku_Import(File("ym_user.dic").c_str(), File("ym_user.csv").c_str()), 0)
      << Goiroku_GetLastError();
  // Overwrites the text imported just above, so the CSV ends up in the library's own form.
  EXPECT_EQ(Goiroku_Export(File("ym_user.dic").c_str(), File("ym_user.csv").c_str()), 0)
      << Goiroku_GetLastError();
}

std::string DemoFolder::UserDictionaryWords() const {
  const std::string exported = File("exported.csv");
  // On failure the error text takes the place of the words, so a comparison in a test shows the
  // reason.
  if (Goiroku_Export(File("ym_user.dic").c_str(), exported.c_str()) != 0)
    return Goiroku_GetLastError();
  std::istringstream text(Read("exported.csv"));
  // The text is already in memory, and the folder is left as the test had it.
  std::filesystem::remove(exported);
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // Makes the result independent of the order in which the library exports the words.
  std::sort(lines.begin(), lines.end());
  std::string words;
  for (const std::string& line : lines) words += line + "\n";
  return words;
}

}  // namespace testing
}  // namespace yomiran
