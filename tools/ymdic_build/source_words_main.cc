// ymdic-source-words SRC_DIR: prints every word of the compiled OpenJTalk
// NAIST-jdic in SRC_DIR (its sys.dic), one a line as surface, cost and
// feature separated by tabs, in the order of the file. For the tools that
// compare its readings with other dictionaries (tools/reading_check).
// Exit status 0 on success, 1 when sys.dic cannot be read, 2 on wrong usage.
#include <cstdio>
#include <string>

#include "tools/ymdic_build/mecab_dictionary.h"
#include "tools/ymdic_build/source_file.h"

int main(int argc, char** argv) {
  using namespace yomiran::dicbuild;
  if (argc != 2) {
    std::fprintf(stderr, "usage: ymdic-source-words SRC_DIR\n");
    return 2;
  }
  std::string image;
  MecabDictionary dictionary;
  Status status = ReadSourceFile(std::string(argv[1]) + "/sys.dic", &image);
  if (status.ok()) status = dictionary.Parse(image, MecabDictionaryType::kSystem).Within("sys.dic");
  if (!status.ok()) {
    std::fprintf(stderr, "ymdic-source-words: %s\n", status.message().c_str());
    return 1;
  }
  for (const MecabToken& token : dictionary.tokens()) {
    if (token.surface == kNoSurface) continue;
    std::printf("%s\t%d\t%.*s\n", dictionary.surfaces()[token.surface].c_str(), token.cost,
                static_cast<int>(token.feature.size()), token.feature.data());
  }
  return 0;
}
