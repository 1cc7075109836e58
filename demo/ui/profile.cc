#include "demo/ui/profile.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "base/utf8.h"
#include "save_file/save_file.h"

namespace yomiran {
namespace ui {
namespace {

// The carriage return counts as blank so that lines ending in CR LF give the same names and
// values.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// The lines of the file without their line feeds; nothing when it cannot be
// read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  std::fclose(file);
  return lines;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return Trim(line.substr(1, line.size() - 2));
}

// The key of a "key=value" line and where its value starts.
std::optional<std::string_view> KeyOf(std::string_view line, size_t* valueStart) {
  // The first "=" splits the line: "a=b=c" has the key "a" and the value "b=c".
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  *valueStart = equals + 1;
  return Trim(line.substr(0, equals));
}

}  // namespace

std::u16string Profile::GetString(std::u16string_view section,
                                  std::u16string_view key,
                                  std::u16string_view fallback) const {
  const std::optional<std::vector<std::string>> lines = ReadLines(path_);
  if (!lines) return std::u16string(fallback);
  const std::string wantedSection = Utf8(section);
  const std::string wantedKey = Utf8(key);
  bool inSection = false;
  for (const std::string& line : *lines) {
    // Headers are tested first, so "[a=b]" opens a section and is not taken for a key.
    if (const auto name = SectionOf(line)) {
      inSection = SameName(*name, wantedSection);
      continue;
    }
    size_t valueStart = 0;
    const auto name = KeyOf(line, &valueStart);
    // The first match wins. A line "key=" gives the empty text, not fallback.
    if (inSection && name && SameName(*name, wantedKey)) {
      return Utf16(Trim(std::string_view(line).substr(valueStart)));
    }
  }
  return std::u16string(fallback);
}

bool Profile::WriteString(std::u16string_view section, std::u16string_view key,
                          std::u16string_view value) const {
  if (path_.empty()) return false;
  std::vector<std::string> lines = ReadLines(path_).value_or(std::vector<std::string>());
  const std::string wantedSection = Utf8(section);
  const std::string wantedKey = Utf8(key);
  std::string valueText = Utf8(value);
  valueText = valueText.substr(0, valueText.find_first_of("\r\n"));
  const std::string entry = wantedKey + "=" + valueText;

  // Where the section's lines end (after its last non-blank line), and the
  // line of the key if present.
  std::optional<size_t> sectionEnd;
  bool inSection = false;
  bool replaced = false;
  for (size_t i = 0; i < lines.size() && !replaced; ++i) {
    if (const auto name = SectionOf(lines[i])) {
      inSection = SameName(*name, wantedSection);
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    size_t valueStart = 0;
    const auto name = KeyOf(lines[i], &valueStart);
    if (name && SameName(*name, wantedKey)) {
      lines[i] = entry;
      replaced = true;
    } else if (!Trim(lines[i]).empty()) {
      sectionEnd = i + 1;
    }
  }
  if (!replaced) {
    if (sectionEnd) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
    } else {
      lines.push_back("[" + wantedSection + "]");
      lines.push_back(entry);
    }
  }

  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return SaveFile(path_, text) == SaveResult::kSaved;
}

}  // namespace ui
}  // namespace yomiran
