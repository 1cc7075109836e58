#include "wordlist/word_list_writer.h"

#include <new>
#include <string>

#include "Goiroku.h"
#include "converter/core/utf8.h"
#include "wordlist/replacing_file.h"

namespace yomiran {
namespace {

std::string FormatLine(const WordEntry& entry) {
  std::string line;
  AppendUtf8FromUtf16(entry.surface.data(), entry.surface.size(), &line);
  line += ',';
  AppendUtf8FromUtf16(entry.reading.data(), entry.reading.size(), &line);
  line += ',';
  line += std::to_string(entry.pos);
  line += '\n';
  return line;
}

}  // namespace

int WriteWordList(const char* path, const std::vector<WordEntry>& entries) {
  if (path == nullptr) return GOIROKU_ERR_WORD_LIST_WRITE;
  try {
    ReplacingFile file;
    if (!file.Create(path, ReplacingFile::Mode::kText))
      return GOIROKU_ERR_WORD_LIST_WRITE;
    for (const WordEntry& entry : entries) file.Write(FormatLine(entry));
    return file.Commit() ? GOIROKU_OK : GOIROKU_ERR_WORD_LIST_WRITE;
  } catch (const std::bad_alloc&) {
    return GOIROKU_ERR_WORD_LIST_WRITE;
  }
}

}  // namespace yomiran
