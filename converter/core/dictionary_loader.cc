#include "converter/core/dictionary_loader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Yomiran.h"
#include "converter/analysis/connection_matrix.h"
#include "converter/analysis/unknown_word_table.h"

namespace yomiran {
namespace {

#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

constexpr const char* kSectionMagics[5] = {"UNKD", "POSD", "MCGD", "MTXD", "MSTD"};
constexpr int kSectionCodes[5] = {YOMIRAN_ERR_NO_UNKD, YOMIRAN_ERR_NO_POSD,
                                  YOMIRAN_ERR_NO_MCGD, YOMIRAN_ERR_NO_MTXD,
                                  YOMIRAN_ERR_NO_MSTD};

}  // namespace

std::string DictionaryPath(const char* folder, const char* name) {
  std::string path = folder;
  // An empty folder is the current one.
  if (!path.empty() && path.back() != kSeparator) path.push_back(kSeparator);
  path += name;
  return path;
}

void* LoadWholeFile(const std::string& path, size_t* size) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return nullptr;
  const size_t length = static_cast<size_t>(status.st_size);
  // A zero-byte file still gets a buffer of its own, so that success and
  // failure stay apart.
  void* buffer = std::malloc(length == 0 ? 1 : length);
  if (buffer == nullptr) {
    std::fputs("can not alloc memory(file_load)\n", stderr);
    return nullptr;
  }
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    std::perror(path.c_str());
    std::free(buffer);
    return nullptr;
  }
  const size_t read = std::fread(buffer, 1, length, file);
  if (read < length) {
    std::fputs("can not read data (file_load)\n", stderr);
    std::free(buffer);
    std::fclose(file);
    return nullptr;
  }
  std::fclose(file);
  *size = length;
  return buffer;
}

int AttachImages(ConversionEngine* engine, ByteView system, ByteView user) {
  Frame sections[5];
  ByteView rest = system;
  for (int i = 0; i < 4; ++i) {
    if (!ReadFrame(rest, &sections[i]) || !sections[i].Is(kSectionMagics[i]))
      return kSectionCodes[i];
    rest = sections[i].rest;
  }
  // The last section's length is not used: its lexicon image runs to the
  // end of the system image.
  if (!rest.Has(0, 8) || std::memcmp(rest.data, kSectionMagics[4], 4) != 0)
    return kSectionCodes[4];
  sections[4].body = rest.size == ByteView::kUnbounded
                         ? ByteView{rest.data + 8, ByteView::kUnbounded}
                         : rest.Sub(8, rest.size - 8);
  const Frame& unkd = sections[0];
  const Frame& posd = sections[1];
  const Frame& mcgd = sections[2];
  const Frame& mtxd = sections[3];
  const Frame& mstd = sections[4];

  Analyzer& analyzer = engine->analyzer;
  switch (LoadConnectionMatrix(mtxd.body, &analyzer.matrix)) {
    case kMatrixNoMagic: return YOMIRAN_ERR_MATRIX_MAGIC;
    case kMatrixTooSmall: return YOMIRAN_ERR_MATRIX_SIZE;
    default: break;
  }
  if (const int code = MapLexicon(mstd.body, &analyzer.systemLexicon))
    return 220 + code;
  if (!LoadUnknownWordTable(unkd.body, &analyzer.unknownWords))
    return YOMIRAN_ERR_UNKNOWN_TABLE;
  if (user.data != nullptr) {
    if (const int code = MapLexicon(user, &analyzer.userLexicon))
      return 320 + code;
  }
  PhraseBuilderContext& builder = engine->phraseBuilder;
  if (MapLexicon(mcgd.body, &builder.readingLexicon) != kLexiconOk)
    return YOMIRAN_ERR_READING_LEXICON;
  builder.posTable = PosTable(posd.body);
  return YOMIRAN_OK;
}

}  // namespace yomiran
