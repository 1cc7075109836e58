/*
 * Walks a label once from left to right: each delimiter of the table is looked for from where the
 * last one ended, and the text before it is one field, checked as letters or as a number by its
 * place. The first mismatch ends the walk with its reason in *error, which a good label leaves
 * untouched.
 */
#include "speech/label_check.h"

#include <cctype>

namespace yomiran {
namespace {

// The text before each field of a label after the first, in order.
constexpr std::string_view kDelimiters[] = {
    "^",   "-", "+", "=",                          // p2 .. p5
    "/A:", "+", "+",                               // a1 .. a3
    "/B:", "-", "_",                               // b1 .. b3
    "/C:", "_", "+",                               // c1 .. c3
    "/D:", "+", "_",                               // d1 .. d3
    "/E:", "_", "!", "_", "-",                     // e1 .. e5
    "/F:", "_", "#", "_", "@", "_", "|", "_",      // f1 .. f8
    "/G:", "_", "%", "_", "_",                     // g1 .. g5
    "/H:", "_",                                    // h1, h2
    "/I:", "-", "@", "+", "&", "-", "|", "+",      // i1 .. i8
    "/J:", "_",                                    // j1, j2
    "/K:", "+", "-",                               // k1 .. k3
};
constexpr size_t kPhonemeFields = 5;

bool IsPhoneme(std::string_view field) {
  if (field.empty()) return false;
  for (char c : field)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

// Takes "xx", "12" and "-3"; a lone "-" is empty once its sign is gone and is refused.
bool IsNumberOrUnknown(std::string_view field) {
  if (field == "xx") return true;
  if (!field.empty() && field[0] == '-') field.remove_prefix(1);
  if (field.empty()) return false;
  for (char c : field)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool IsWholeNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool CheckFullContextLabel(std::string_view line, std::string* error) {
  // The times, when there are any: two numbers, each followed by a space.
  std::string_view label = line;
  // In "0 50000 xx^..." the spaces are at 1 and 7, so the label starts at 8. A single space, or an
  // empty number, is refused.
  const size_t space = line.find(' ');
  if (space != std::string_view::npos) {
    const size_t second = line.find(' ', space + 1);
    if (second == std::string_view::npos || !IsWholeNumber(line.substr(0, space)) ||
        !IsWholeNumber(line.substr(space + 1, second - space - 1))) {
      *error = "not a label, nor a start and an end time before one";
      return false;
    }
    label = line.substr(second + 1);
  }

  size_t field = 0;
  size_t start = 0;
  for (const std::string_view delimiter : kDelimiters) {
    const size_t end = label.find(delimiter, start);
    if (end == std::string_view::npos) {
      *error = "no \"" + std::string(delimiter) + "\" after field " + std::to_string(field + 1);
      return false;
    }
    const std::string_view text = label.substr(start, end - start);
    // The delimiters that end p1 to p5 are the table's first five, so the index alone picks the
    // check.
    const bool good = field < kPhonemeFields ? IsPhoneme(text) : IsNumberOrUnknown(text);
    if (!good) {
      *error = "field " + std::to_string(field + 1) + " is \"" + std::string(text.substr(0, 16)) +
               "\"";
      return false;
    }
    ++field;
    start = end + delimiter.size();
  }
  // No delimiter follows k3, so all that is left must be its number: a trailing line break is
  // refused.
  if (!IsNumberOrUnknown(label.substr(start))) {
    *error = "the last field is \"" + std::string(label.substr(start, 16)) + "\"";
    return false;
  }
  return true;
}

}  // namespace yomiran
