// Writes seed inputs for the fuzz targets into a folder: small dictionaries
// made by the tests' dictionary builder, in each target's input layout.
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/test_dictionary.h"

namespace {

using yomiran::testing::BuildUserDictionary;
using yomiran::testing::TestDictionary;
using yomiran::testing::Token;

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

std::string CreateInput(const std::string& system, const std::string& user) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(system.size() >> (8 * i)));
  return out + system + user;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds TARGET FOLDER\n");
    return 2;
  }
  const std::string target = argv[1];
  const std::string folder = argv[2];
  TestDictionary dictionary;
  dictionary.Word(u"東京", Token(1, 100, {44, 17, 14}, 1))
      .Word(u"東京都", Token(2, 200, {44, 17, 14, 27}))
      .Word(u"に", Token(3, 10, {31}))
      .Fragment(u"ア", {10})
      .Fragment(u"あ", {10})
      .Unknown(0x002, Token(4, 3000))
      .Unknown(0x07C, Token(5, 2000));
  const std::string system = dictionary.Build();
  const std::string user = BuildUserDictionary({{u"行きます", Token(6, 0, {11, 16, 39, 21})}});
  if (target == "create") {
    Write(folder + "/system-only", CreateInput(system, ""));
    Write(folder + "/system-and-user", CreateInput(system, user));
    return 0;
  }
  std::fprintf(stderr, "make_seeds: unknown target %s\n", target.c_str());
  return 2;
}
