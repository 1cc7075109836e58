/*
 * Turns the bytes of a word list into entries and problems, one line at a time. ReadWordList opens
 * the file and runs ReadLines, which takes each line from NextLine, drops blank and comment lines,
 * and hands the rest to ParseLine. A bad line is noted and reading goes on, while a read error or
 * exhausted memory discards everything gathered so far. Whether an entry's texts and number are
 * acceptable is left to a later check.
 */
#include "wordlist/word_list_reader.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "Goiroku.h"
#include "base/utf8.h"

namespace yomiran {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The field without its blanks, with U+FFFD for each byte that begins no
// valid UTF-8 sequence, so that the entry check refuses such a field
// instead of taking the bytes around it for one character.
std::u16string DecodeTrimmed(std::string_view field) {
  std::string_view rest = TrimBlanks(field);
  std::u16string text;
  while (!rest.empty()) {
    // FindInvalidUtf8 gives the length of the valid start of rest. For the bytes 'a', FF, 'b' it
    // gives 1, so 'a' is copied, FF becomes U+FFFD, and the loop resumes at 'b'.
    const size_t valid = FindInvalidUtf8(rest.data(), rest.size());
    AppendUtf16FromUtf8(rest.data(), valid, &text);
    if (valid == rest.size()) break;
    text.push_back(u'\uFFFD');
    rest.remove_prefix(valid + 1);
  }
  return text;
}

// A whole decimal number with an optional sign, in the int32 range.
bool ParseNumber(std::string_view field, int32_t* number) {
  std::string_view text = TrimBlanks(field);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // The negative limit is one larger, 2147483648, so that INT32_MIN itself can be read. Testing
  // after each digit keeps value small enough that the int64 arithmetic cannot overflow, however
  // long the field is.
  const int64_t limit = negative ? -int64_t{INT32_MIN} : int64_t{INT32_MAX};
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > limit) return false;
  }
  *number = static_cast<int32_t>(negative ? -value : value);
  return true;
}

// Surface and reading are tested for emptiness before trimming: ",a,1" is refused here, but "
// ,a,1" passes with an empty surface. The number is parsed up to the end of the line, so a third
// comma makes it invalid.
int ParseLine(std::string_view line, WordEntry* entry) {
  const size_t first = line.find(',');
  if (first == std::string_view::npos) return GOIROKU_ERR_NO_COMMA_AFTER_SURFACE;
  if (first == 0) return GOIROKU_ERR_NO_SURFACE;
  const size_t second = line.find(',', first + 1);
  if (second == std::string_view::npos) return GOIROKU_ERR_NO_COMMA_AFTER_READING;
  if (second == first + 1) return GOIROKU_ERR_NO_READING;
  const std::string_view number = line.substr(second + 1);
  if (TrimBlanks(number).empty()) return GOIROKU_ERR_NO_POS;
  if (!ParseNumber(number, &entry->pos)) return GOIROKU_ERR_POS_NUMBER;
  entry->surface = DecodeTrimmed(line.substr(0, first));
  entry->reading = DecodeTrimmed(line.substr(first + 1, second - first - 1));
  return GOIROKU_OK;
}

bool IsSkipped(std::string_view line) {
  const std::string_view trimmed = TrimBlanks(line);
  return trimmed.empty() || trimmed.front() == '#';
}

// Reads one line without its end into line; false at the end of the file.
// The bytes beyond the longest line and a byte-order mark are counted in
// *length but not kept.
bool NextLine(std::FILE* file, std::string* line, size_t* length) {
  line->clear();
  *length = 0;
  int c = std::getc(file);
  // End of file counts as no line only when nothing precedes it, so "a" and "a\n" both give
  // exactly one line.
  if (c == EOF) return false;
  for (; c != EOF && c != '\n' && c != '\r'; c = std::getc(file)) {
    // The three spare bytes leave room for a byte-order mark in front of a line of full length.
    // Counting continues past the limit, so the caller can still tell that the line was too long.
    if (++*length <= kMaxWordListLineBytes + kByteOrderMark.size())
      line->push_back(static_cast<char>(c));
  }
  if (c == '\r') {
    c = std::getc(file);
    if (c != '\n' && c != EOF) std::ungetc(c, file);
  }
  return true;
}

void ReadLines(std::FILE* file, WordList* list) {
  std::string line;
  size_t length = 0;
  // Skipped and faulty lines also advance number, so it matches what an editor shows.
  for (size_t number = 1; NextLine(file, &line, &length); ++number) {
    std::string_view text = line;
    if (number == 1 && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      text.remove_prefix(kByteOrderMark.size());
      length -= kByteOrderMark.size();
    }
    if (length > kMaxWordListLineBytes) {
      list->problems.push_back({number, GOIROKU_ERR_LINE_TOO_LONG});
      continue;
    }
    if (IsSkipped(text)) continue;
    WordEntry entry;
    const int code = ParseLine(text, &entry);
    if (code != GOIROKU_OK) {
      list->problems.push_back({number, code});
      continue;
    }
    list->entries.push_back(std::move(entry));
    list->entryLines.push_back(number);
  }
}

}  // namespace

int ReadWordList(const char* path, WordList* list) {
  *list = WordList();
  // Binary mode passes the line ends through unchanged, leaving CR and LF to NextLine on every
  // platform.
  const std::unique_ptr<std::FILE, FileCloser> file(
      path == nullptr ? nullptr : std::fopen(path, "rb"));
  if (file == nullptr) return GOIROKU_ERR_WORD_LIST_OPEN;
  int code = GOIROKU_OK;
  try {
    ReadLines(file.get(), list);
    // getc returns EOF for a read error too, so without this test a partly read file would pass as
    // complete.
    if (std::ferror(file.get())) code = GOIROKU_ERR_WORD_LIST_INTERNAL;
  } catch (const std::bad_alloc&) {
    code = GOIROKU_ERR_WORD_LIST_INTERNAL;
  }
  if (code != GOIROKU_OK) *list = WordList();
  return code;
}

}  // namespace yomiran
