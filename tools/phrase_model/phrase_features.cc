// phrase-features DIC_DIR: for each input line "id<TAB>text[<TAB>...]",
// prints the junctions of the text as the phrase model sees them, for its
// training (train_phrase_model.py):
//
//   id <TAB> M <TAB> junction <TAB> junction ...
//
// M is the number of morae of the reading; each junction the phrase model
// decides is "P:R:K,K,...": P the morae before it, R the join kind the
// boundary rules gave it (0, 1 or 3), K its feature keys in hexadecimal,
// ascending. A
// text without analysis prints "id<TAB>-". Exit status 0, or 2 for wrong
// usage or a dictionary that does not load.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "base/file_reader.h"
#include "base/image_buffer.h"
#include "base/narrow_path.h"
#include "base/utf8.h"
#include "converter/accent/phrase_boundaries.h"
#include "converter/accent/phrase_junctions.h"
#include "converter/accent/reading_supplier.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/accent_phrase_builder.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"

namespace yomiran {
namespace {

void PrintJunctions(ConversionEngine& engine, const std::string& id, const std::string& text) {
  std::u16string normalized;
  NormalizeText(Utf16(text).c_str(), &normalized);
  const LatticeNode* first = engine.analyzer.Analyze(normalized.data(), normalized.size());
  if (first == nullptr) {
    std::printf("%s\t-\n", id.c_str());
    return;
  }
  AccentPhraseRecords records;
  AccentPhraseRecords spare;
  PhraseBuilderContext& context = engine.phraseBuilder;
  MakeRecords(first, &records, &spare);
  MergePunctuation(context, &records);
  SupplyReading(context, normalized, &records);
  if (!records.empty()) SetRuleJoinKinds(context, records);
  const Junctions junctions(context, records);
  std::printf("%s\t%d", id.c_str(), junctions.MoraeBefore(junctions.size()));
  uint32_t keys[kMaxJunctionKeys];
  for (size_t i = 1; i < junctions.size(); ++i) {
    if (!junctions.Decided(i)) continue;
    const size_t count = junctions.Keys(i, keys);
    std::sort(keys, keys + count);
    std::printf("\t%d:%u:", junctions.MoraeBefore(i), unsigned{junctions.RuleKind(i)});
    for (size_t k = 0; k < count; ++k)
      std::printf(k == 0 ? "%08x" : ",%08x", static_cast<unsigned>(keys[k]));
  }
  std::printf("\n");
  engine.analyzer.Reset();
}

int Run(const char* folder) {
  ImageBuffer image;
  if (ReadWholeFile(JoinPath(folder, "ymdic.bin"), &image) != FileReadResult::kRead) {
    std::fprintf(stderr, "phrase-features: no ymdic.bin in %s\n", folder);
    return 2;
  }
  ConversionEngine engine;
  if (const int code = AttachImages(&engine, ViewOf(image), ByteView{})) {
    std::fprintf(stderr, "phrase-features: ymdic.bin does not load (code %d)\n", code);
    return 2;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || line.empty() || line[0] == '#') continue;
    const size_t end = line.find('\t', tab + 1);
    PrintJunctions(engine, line.substr(0, tab),
                   line.substr(tab + 1, end == std::string::npos ? std::string::npos
                                                                 : end - tab - 1));
  }
  return 0;
}

}  // namespace
}  // namespace yomiran

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: phrase-features DIC_DIR < ID_TAB_TEXT_LINES\n");
    return 2;
  }
  return yomiran::Run(argv[1]);
}
