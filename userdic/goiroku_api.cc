// The exported functions: the order of the steps of each, and the last-error
// text at the C boundary. No exception leaves this file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Goiroku.h"
#include "base/utf8.h"
#include "userdic/core/entry_check.h"
#include "userdic/core/last_error.h"
#include "userdic/core/pos_map.h"
#include "userdic/core/user_dictionary_compiler.h"
#include "userdic/core/user_dictionary_reader.h"
#include "wordlist/user_dictionary_path.h"
#include "wordlist/word_list_reader.h"
#include "wordlist/word_list_writer.h"

using yomiran::PosMap;
using yomiran::WordEntry;

namespace {

// Records a failure: code with the number in front of 300-315.
int Fail(int code, int32_t position = 0) {
  yomiran::SetLastError(code, position);
  return code;
}

// The number in front of the message of a word-list line: its 0-based index
// in the file.
int32_t LineIndex(size_t line) {
  return static_cast<int32_t>(std::min<size_t>(line - 1, INT32_MAX));
}

// Writes the dictionary as its last step, so a failure in any earlier step returns before
// WriteUserDictionary is called. The part-of-speech map is loaded before the word list is read, so
// a failure there is reported ahead of any fault in the list.
int Import(const char* dicPath, const char* csvPath) {
  std::string systemPath;
  if (!yomiran::SystemDictionaryPathFor(dicPath, &systemPath))
    return Fail(GOIROKU_ERR_DIC_PATH);
  PosMap map;
  int code = yomiran::LoadPosMap(systemPath, &map);
  if (code != GOIROKU_OK) return Fail(code);
  yomiran::WordList list;
  code = yomiran::ReadWordList(csvPath, &list);
  if (code != GOIROKU_OK) return Fail(code);
  if (!list.problems.empty())
    return Fail(list.problems.front().code, LineIndex(list.problems.front().line));
  std::vector<WordEntry>& entries = list.entries;
  // This loop must finish before the next one starts. The reader accepts any int32 as the
  // part-of-speech number, and the next loop uses that number as an index into map.
  for (size_t i = 0; i < entries.size(); ++i) {
    const WordEntry& entry = entries[i];
    code = yomiran::CheckEntry(entry.surface, entry.reading, entry.pos);
    if (code != GOIROKU_OK) return Fail(code, LineIndex(list.entryLines[i]));
  }
  for (WordEntry& entry : entries) {
    entry.surface = yomiran::StoredSurface(entry.surface);
    // From here on pos holds an id and no longer a number, so this conversion must run just once
    // per entry.
    entry.pos = map[entry.pos];
  }
  code = yomiran::WriteUserDictionary(dicPath, entries, {csvPath, systemPath});
  return code == GOIROKU_OK ? GOIROKU_OK : Fail(code);
}

int Export(const char* dicPath, const char* csvPath) {
  std::string systemPath;
  if (!yomiran::SystemDictionaryPathFor(dicPath, &systemPath))
    return Fail(GOIROKU_ERR_DIC_PATH);
  PosMap map;
  int code = yomiran::LoadPosMap(systemPath, &map);
  if (code != GOIROKU_OK) return Fail(code);
  std::vector<WordEntry> entries;
  code = yomiran::ReadUserDictionary(dicPath, &entries);
  if (code != GOIROKU_OK) return Fail(code);
  // The reverse of the conversion in Import: ids become word-list numbers again, so the written
  // list has the form that Import reads.
  for (WordEntry& entry : entries) entry.pos = yomiran::PosNumberOf(map, entry.pos);
  code = yomiran::WriteWordList(csvPath, entries, {dicPath, systemPath});
  return code == GOIROKU_OK ? GOIROKU_OK : Fail(code);
}

int Check(const char* surface, const char* reading, int32_t posNumber) {
  std::u16string surfaceText;
  std::u16string readingText;
  // A null text is left empty and goes through CheckEntry like an empty string. A failure is
  // recorded with position 0, since there is no line to name.
  if (surface != nullptr) yomiran::AppendUtf16FromUtf8(surface, &surfaceText);
  if (reading != nullptr) yomiran::AppendUtf16FromUtf8(reading, &readingText);
  const int code = yomiran::CheckEntry(surfaceText, readingText, posNumber);
  return code == GOIROKU_OK ? GOIROKU_OK : Fail(code);
}

}  // namespace

extern "C" {

GOIROKU_API int Goiroku_Import(const char* dicPath, const char* csvPath) {
  try {
    return Import(dicPath, csvPath);
  } catch (...) {
    // An exception must not cross into a C caller, so whatever was thrown becomes an ordinary
    // failure code with its last-error text.
    return Fail(GOIROKU_ERR_WORD_LIST_INTERNAL);
  }
}

GOIROKU_API int Goiroku_Export(const char* dicPath, const char* csvPath) {
  try {
    return Export(dicPath, csvPath);
  } catch (...) {
    return Fail(GOIROKU_ERR_USER_DIC_INTERNAL);
  }
}

GOIROKU_API int Goiroku_Check(const char* surface, const char* reading,
                              int32_t posNumber) {
  try {
    return Check(surface, reading, posNumber);
  } catch (...) {
    return Fail(GOIROKU_ERR_WORD_LIST_INTERNAL);
  }
}

// A successful call above records nothing itself, so callers should look at the result code first;
// the text may belong to an earlier failure.
GOIROKU_API const char* Goiroku_GetLastError(void) { return yomiran::LastError(); }

}  // extern "C"
