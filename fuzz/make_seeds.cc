// Writes seed inputs for the fuzz targets into a folder: small dictionaries
// made by the tests' dictionary builder, in each target's input layout.
#include <marisa.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_dictionary.h"

namespace {

using yomiran::testing::BuildUserDictionary;
using yomiran::testing::TestDictionary;
using yomiran::testing::Token;

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

// A marisa-trie image of keys, as the trie library writes it.
std::string TrieImage(const std::vector<std::string>& keys, int config) {
  marisa::Keyset keyset;
  for (const std::string& key : keys) keyset.push_back(key.data(), key.size());
  marisa::Trie trie;
  trie.build(keyset, config);
  std::ostringstream out;
  marisa::write(out, trie);
  return out.str();
}

std::string Utf16Key(const std::u16string& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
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
  if (target == "trie_image") {
    const std::vector<std::string> words = {
        Utf16Key(u"東京"), Utf16Key(u"東京都"), Utf16Key(u"に"),
        Utf16Key(u"行きます"), Utf16Key(u"行く"), Utf16Key(u"ア")};
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i) many.push_back(std::to_string(i * 7919 % 100003) + "x");
    const std::vector<std::string> binary = {std::string("a\0b", 3), std::string("ab\0\0c", 5),
                                             std::string("\0", 1), "abc"};
    Write(folder + "/words", TrieImage(words, 0));
    Write(folder + "/many", TrieImage(many, 0));
    Write(folder + "/many-one-trie", TrieImage(many, MARISA_MIN_NUM_TRIES));
    Write(folder + "/binary-tail", TrieImage(binary, 0));
    Write(folder + "/label-order", TrieImage(words, MARISA_LABEL_ORDER | MARISA_BINARY_TAIL));
    Write(folder + "/no-keys", TrieImage({}, 0));
    return 0;
  }
  std::fprintf(stderr, "make_seeds: unknown target %s\n", target.c_str());
  return 2;
}
