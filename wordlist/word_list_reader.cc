#include "wordlist/word_list_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "Goiroku.h"
#include "base/utf8.h"

namespace yomiran {
namespace {

// 1022 bytes of a line and the terminator.
constexpr int kLineBufferSize = 1023;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool IsTrimmed(char16_t unit) {
  return unit == u' ' || unit == u'\t' || unit == u'\v' || unit == u'\r' ||
         unit == u'\n';
}

std::u16string DecodeTrimmed(const char* begin, const char* end) {
  std::u16string text;
  AppendUtf16FromUtf8(begin, static_cast<size_t>(end - begin), &text);
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// atoi's reading of [begin, end), saturated to the int32 range.
int32_t ParseNumber(const char* begin, const char* end) {
  constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
  const char* p = begin;
  while (p < end && IsCSpace(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  int64_t value = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p)
    value = std::min(value * 10 + (*p - '0'), kLimit);
  return static_cast<int32_t>(negative ? -value : std::min<int64_t>(value, INT32_MAX));
}

int ParseLine(const char* line, size_t length, WordEntry* entry) {
  const char* end = line + length;
  const char* first = static_cast<const char*>(std::memchr(line, ',', length));
  if (first == nullptr) return GOIROKU_ERR_NO_COMMA_AFTER_SURFACE;
  if (first == line) return GOIROKU_ERR_NO_SURFACE;
  const char* second = static_cast<const char*>(
      std::memchr(first + 1, ',', static_cast<size_t>(end - first - 1)));
  if (second == nullptr) return GOIROKU_ERR_NO_COMMA_AFTER_READING;
  if (second == first + 1) return GOIROKU_ERR_NO_READING;
  if (second + 1 == end) return GOIROKU_ERR_NO_POS;
  entry->surface = DecodeTrimmed(line, first);
  entry->reading = DecodeTrimmed(first + 1, second);
  entry->pos = ParseNumber(second + 1, end);
  return GOIROKU_OK;
}

// Reads the entries; *lineNumber follows the line of the file being read.
int ReadLines(std::FILE* file, std::vector<WordEntry>* entries, size_t* lineNumber) {
  char line[kLineBufferSize];
  while (std::fgets(line, kLineBufferSize, file) != nullptr) {
    const size_t length = std::strlen(line);
    WordEntry entry;
    const int code = ParseLine(line, length, &entry);
    if (code != GOIROKU_OK) return code;
    entries->push_back(std::move(entry));
    if (line[length - 1] == '\n') ++*lineNumber;
  }
  return std::ferror(file) ? GOIROKU_ERR_WORD_LIST_INTERNAL : GOIROKU_OK;
}

}  // namespace

int ReadWordList(const char* path, std::vector<WordEntry>* entries, size_t* stopLine) {
  entries->clear();
  size_t lineNumber = 0;
  int code = GOIROKU_ERR_WORD_LIST_OPEN;
  const std::unique_ptr<std::FILE, FileCloser> file(
      path == nullptr ? nullptr : std::fopen(path, "r"));
  if (file != nullptr) {
    lineNumber = 1;
    try {
      code = ReadLines(file.get(), entries, &lineNumber);
    } catch (const std::bad_alloc&) {
      code = GOIROKU_ERR_WORD_LIST_INTERNAL;
    }
  }
  if (code != GOIROKU_OK) {
    entries->clear();
    if (stopLine != nullptr) *stopLine = lineNumber;
  }
  return code;
}

}  // namespace yomiran
