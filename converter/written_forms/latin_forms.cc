#include "converter/written_forms/latin_forms.h"

#include <algorithm>

#include "converter/written_forms/latin_word_table.h"
#include "converter/written_forms/written_chars.h"

namespace yomiran {
namespace {

// The longest word looked at as one address; a longer one is read in
// pieces of this length, which keeps the work at one position bounded.
constexpr size_t kLongestAddress = 256;

bool IsLetterOrDigit(char16_t c) { return IsLatinLetter(c) || IsDigit(c); }

// The marks that join the parts of an address, by the names people say.
std::u16string_view JoinerName(char16_t c) {
  switch (c) {
    case u'\uFF0E': return u"ドット";        // ．
    case u'\uFF20': return u"アット";        // ＠
    case u'\uFF0D': return u"ハイフン";      // －
    case u'\uFF3F': return u"アンダーバー";  // ＿
    case u'\uFF0F': return u"スラッシュ";    // ／
    default: return {};
  }
}

bool IsWww(std::u16string_view part) {
  return part.size() == 3 && UpperLetter(part[0]) == u'Ｗ' && UpperLetter(part[1]) == u'Ｗ' &&
         UpperLetter(part[2]) == u'Ｗ';
}

// One run of letters inside an address: its own reading, else left in
// letters for the analysis (a word of a dictionary, or read by the Latin
// reader: by sound, or spelled when it has no vowel).
void ReadAddressLetters(std::u16string_view letters, SpokenWriter* out) {
  const std::u16string_view reading = AddressPartReading(letters);
  out->Append(reading.empty() ? letters : reading);
}

// A part between two marks: its runs of letters, and its digits read one
// by one.
void ReadAddressPart(std::u16string_view part, SpokenWriter* out) {
  size_t k = 0;
  while (k < part.size()) {
    const bool digits = IsDigit(part[k]);
    size_t end = k;
    while (end < part.size() && IsDigit(part[end]) == digits) ++end;
    if (digits) {
      out->AppendDigitString(part.substr(k, end - k));
    } else {
      ReadAddressLetters(part.substr(k, end - k), out);
    }
    k = end;
  }
}

// The word that begins at i: runs of letters and digits joined by single
// marks of an address, at most kLongestAddress units.
struct DottedWord {
  size_t end = 0;
  bool address = false;  // whether it reads as an address or a file name
};

DottedWord ScanWord(std::u16string_view text, size_t i) {
  DottedWord word;
  const size_t limit = std::min(text.size(), i + kLongestAddress);
  size_t end = i;
  char16_t joiner = 0;
  bool firstPart = true;
  bool wwwFirst = false;
  bool afterAt = false;
  while (end < limit) {
    const size_t partStart = end;
    while (end < limit && IsLetterOrDigit(text[end])) ++end;
    if (end == partStart) break;
    const std::u16string_view part = text.substr(partStart, end - partStart);
    if (firstPart) {
      wwwFirst = IsWww(part);
      firstPart = false;
    }
    if (joiner == u'．' && (IsAddressEnding(part) || afterAt || wwwFirst)) word.address = true;
    if (joiner == u'＠') afterAt = true;
    word.end = end;
    if (end + 1 >= limit || JoinerName(text[end]).empty() || !IsLetterOrDigit(text[end + 1]))
      break;
    joiner = text[end];
    ++end;
  }
  return word;
}

// The end of an address: a slash that closes it belongs to it
// (ｅｘａｍｐｌｅ．ｃｏｍ／).
size_t AddressEnd(std::u16string_view text, const DottedWord& word) {
  return word.end < text.size() && text[word.end] == u'\uFF0F' ? word.end + 1 : word.end;
}

// Reads the address [begin, end) part by part, its marks by their names.
void ReadAddress(std::u16string_view text, size_t begin, size_t end, SpokenWriter* out) {
  size_t k = begin;
  while (k < end) {
    if (const std::u16string_view joiner = JoinerName(text[k]); !joiner.empty()) {
      out->Append(joiner);
      ++k;
      continue;
    }
    size_t partEnd = k;
    while (partEnd < end && IsLetterOrDigit(text[partEnd])) ++partEnd;
    ReadAddressPart(text.substr(k, partEnd - k), out);
    k = partEnd;
  }
}

}  // namespace

size_t SpellLatinForm(std::u16string_view text, size_t i, SpokenWriter* out) {
  if (i >= text.size() || !IsLatinLetter(text[i])) return 0;
  if (i > 0 && IsLetterOrDigit(text[i - 1])) return 0;
  size_t length = 0;
  if (const WrittenReading* scheme = FindScheme(text, i, &length)) {
    out->Append(scheme->spoken);
    const size_t begin = i + length;
    if (begin >= text.size() || !IsLetterOrDigit(text[begin])) return length;
    const size_t end = AddressEnd(text, ScanWord(text, begin));
    ReadAddress(text, begin, end, out);
    return end - i;
  }
  size_t wordLength = 0;
  const WrittenReading* tableWord = FindLatinWord(text, i, &wordLength);
  if (tableWord != nullptr && tableWord->written.back() == u'.') {
    out->Append(tableWord->spoken);
    return wordLength;
  }
  const DottedWord word = ScanWord(text, i);
  if (tableWord != nullptr && i + wordLength >= word.end) {
    out->Append(tableWord->spoken);
    return wordLength;
  }
  if (word.address) {
    const size_t end = AddressEnd(text, word);
    ReadAddress(text, i, end, out);
    return end - i;
  }
  if (const WrittenReading* abbreviation = FindNumberAbbreviation(text, i, &length)) {
    out->Append(abbreviation->spoken);
    return length;
  }
  if (tableWord != nullptr) {
    out->Append(tableWord->spoken);
    return wordLength;
  }
  return 0;
}

}  // namespace yomiran
