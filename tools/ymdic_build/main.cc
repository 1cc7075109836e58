// ymdic-build SRC_DIR RULES_DIR OUT_FILE [PHRASE_MODEL]: builds the system
// dictionary ymdic.bin from MeCab's compiled OpenJTalk dictionary in SRC_DIR
// (sys.dic, unk.dic, matrix.bin, char.bin, left-id.def, right-id.def,
// pos-id.def) and the word rule tables in RULES_DIR (rule_table.h), with the
// weights of the phrase model from PHRASE_MODEL (phrase_weights.h) when
// given, and prints a summary. Exit status 0 on success, 1 on any failure
// (with a message on the standard error stream and no output file), 2 on
// wrong usage.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "save_file/save_file.h"
#include "tools/ymdic_build/dictionary_builder.h"
#include "tools/ymdic_build/phrase_weights.h"

namespace {

int Run(const std::string& sourceFolder, const std::string& rulesFolder,
        const std::string& outputFile, const char* phraseModel) {
  using yomiran::dicbuild::Status;
  const auto start = std::chrono::steady_clock::now();
  std::string image;
  yomiran::dicbuild::BuildSummary summary;
  yomiran::dicbuild::WordRuleTables tables;
  Status status = yomiran::dicbuild::ReadWordRuleTables(rulesFolder, &tables);
  if (status.ok())
    status = yomiran::dicbuild::BuildSystemDictionary(sourceFolder, tables, &image, &summary);
  if (status.ok() && phraseModel != nullptr)
    status = yomiran::dicbuild::AddPhraseModel(phraseModel, &image);
  if (!status.ok()) {
    std::fprintf(stderr, "ymdic-build: %s\n", status.message().c_str());
    return 1;
  }
  std::string error;
  if (yomiran::SaveFile(outputFile, image, &error) != yomiran::SaveResult::kSaved) {
    std::fprintf(stderr, "ymdic-build: %s\n", error.c_str());
    return 1;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("ymdic-build: %s -> %s\n", sourceFolder.c_str(), outputFile.c_str());
  summary.Print(stdout);
  std::printf("time            %.2f s\n", seconds.count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr,
                 "usage: ymdic-build SRC_DIR RULES_DIR OUT_FILE [PHRASE_MODEL]\n"
                 "Builds ymdic.bin from the compiled OpenJTalk NAIST-jdic in SRC_DIR\n"
                 "(for instance /var/lib/mecab/dic/open-jtalk/naist-jdic) and the word\n"
                 "rule tables in RULES_DIR (tools/ymdic_build/rules of the sources),\n"
                 "with the phrase model's weights from PHRASE_MODEL when given\n"
                 "(tools/phrase_model/phrase_model.tsv of the sources).\n");
    return 2;
  }
  try {
    return Run(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ymdic-build: %s\n", e.what());
    return 1;
  }
}
