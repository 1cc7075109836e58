/*
 * Builds the whole list as one UTF-8 string and hands it to SaveFile in a single call, so running
 * out of memory while building it happens before any saving starts.
 */
#include "wordlist/word_list_writer.h"

#include <new>
#include <string>

#include "Goiroku.h"
#include "base/utf8.h"
#include "save_file/save_file.h"

namespace yomiran {
namespace {

// Nothing is quoted or escaped, so surface and reading must hold no comma or line end, or the
// reader would split the line differently.
void AppendLine(const WordEntry& entry, std::string* text) {
  AppendUtf8FromUtf16(entry.surface.data(), entry.surface.size(), text);
  *text += ',';
  AppendUtf8FromUtf16(entry.reading.data(), entry.reading.size(), text);
  *text += ',';
  *text += std::to_string(entry.pos);
  *text += '\n';
}

}  // namespace

int WriteWordList(const char* path, const std::vector<WordEntry>& entries,
                  const std::vector<std::string>& sources) {
  if (path == nullptr) return GOIROKU_ERR_WORD_LIST_WRITE;
  try {
    std::string text;
    for (const WordEntry& entry : entries) AppendLine(entry, &text);
    return SaveFile(path, text, nullptr, sources) == SaveResult::kSaved
               ? GOIROKU_OK
               : GOIROKU_ERR_WORD_LIST_WRITE;
  } catch (const std::bad_alloc&) {
    return GOIROKU_ERR_WORD_LIST_WRITE;
  }
}

}  // namespace yomiran
