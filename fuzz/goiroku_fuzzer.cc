// Arbitrary bytes as a word list and as a compiled user dictionary: every
// call must give one of its codes without reading outside the files, and a
// dictionary that Goiroku_Import wrote must export, and its word list must
// compile to the same dictionary again (unless a reading had no morae).
//
// Input: the bytes of ym_user.csv for Goiroku_Import, and the same bytes as
// ym_user.dic for Goiroku_Export. (Goiroku_Check has a target of its own.)
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>

#include "Goiroku.h"
#include "tests/support/test_dictionary.h"
#include "wordlist/part_of_speech.h"

namespace {

using yomiran::testing::ReadFile;

// A folder with a ymdic.bin that maps every part-of-speech number: id k + 1
// has the class of number k.
std::string MakeFolder() {
  char pattern[] = "/tmp/goiroku-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  yomiran::testing::TestDictionary dictionary;
  dictionary.Ids(yomiran::kPartOfSpeechCount + 1);
  for (int number = 0; number < yomiran::kPartOfSpeechCount; ++number)
    dictionary.PosClass(static_cast<uint16_t>(number + 1),
                        yomiran::PartOfSpeechOf(number).posClass);
  std::ofstream(std::string(pattern) + "/ymdic.bin", std::ios::binary) << dictionary.Build();
  return pattern;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

void ExpectOneOf(int code, std::initializer_list<int> codes) {
  for (int known : codes)
    if (code == known) return;
  std::fprintf(stderr, "unexpected code %d: %s\n", code, Goiroku_GetLastError());
  std::abort();
}

void ImportList(const std::string& folder, const uint8_t* data, size_t size) {
  const std::string dic = folder + "/ym_user.dic";
  const std::string csv = folder + "/ym_user.csv";
  const std::string exported = folder + "/exported.csv";
  unlink(dic.c_str());
  WriteFile(csv, data, size);
  const int code = Goiroku_Import(dic.c_str(), csv.c_str());
  ExpectOneOf(code, {GOIROKU_OK, 300, 301, 302, 303, 304, 305, 310, 311, 312, 313, 314, 315});
  if (code != GOIROKU_OK) return;
  const std::string compiled = ReadFile(dic);
  if (Goiroku_Export(dic.c_str(), exported.c_str()) != GOIROKU_OK) std::abort();
  const int again = Goiroku_Import(dic.c_str(), exported.c_str());
  // A reading of accent marks alone has no morae; it is exported as an empty
  // field, which the word-list reader refuses.
  if (again == GOIROKU_ERR_NO_READING && ReadFile(exported).find(",,") != std::string::npos)
    return;
  if (again != GOIROKU_OK || ReadFile(dic) != compiled) std::abort();
}

void ExportDictionary(const std::string& folder, const uint8_t* data, size_t size) {
  const std::string dic = folder + "/ym_user.dic";
  const std::string csv = folder + "/ym_user.csv";
  WriteFile(dic, data, size);
  const int code = Goiroku_Export(dic.c_str(), csv.c_str());
  ExpectOneOf(code, {GOIROKU_OK, GOIROKU_ERR_USER_DIC_BROKEN, GOIROKU_ERR_USER_DIC_INTERNAL});
  // What was exported is a word list like any other.
  if (code == GOIROKU_OK) Goiroku_Import(dic.c_str(), csv.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = MakeFolder();
  ImportList(folder, data, size);
  ExportDictionary(folder, data, size);
  return 0;
}
