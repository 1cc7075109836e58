#include "userdic/core/reading_table.h"

#include <algorithm>
#include <functional>
#include <map>

#include "Goiroku.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

bool IsKatakanaLetter(char16_t unit) { return unit >= u'ァ' && unit <= u'ヶ'; }

// Katakana letters are 0x60 above their hiragana.
constexpr char16_t kKatakanaToHiragana = 0x60;

// The spellings beyond the mora-code table and the hiragana forms.
struct Spelling {
  std::u16string_view text;
  uint8_t code;
};
constexpr Spelling kFurtherSpellings[] = {
    {u"ヲ", 14}, {u"を", 14}, {u"\uFF0D", 152}, {u"'", kAccentMarkCode},
    {u"\u2019", kAccentMarkCode},
};

class Table {
 public:
  Table() {
    for (int code = kFirstMoraCode; code <= kLastMoraCode; ++code)
      pairs_.push_back({std::u16string(MoraText(code)), static_cast<uint8_t>(code)});
    for (int code = kFirstMoraCode; code <= kLastMoraCode; ++code) {
      std::u16string text(MoraText(code));
      if (!std::all_of(text.begin(), text.end(), IsKatakanaLetter)) continue;
      for (char16_t& unit : text) unit -= kKatakanaToHiragana;
      pairs_.push_back({text, static_cast<uint8_t>(code)});
    }
    for (const Spelling& spelling : kFurtherSpellings)
      pairs_.push_back({std::u16string(spelling.text), spelling.code});

    for (const ReadingPair& pair : pairs_) {
      codeOf_.emplace(pair.text, pair.code);
      longest_ = std::max(longest_, pair.text.size());
      if (textOf_[pair.code].empty()) textOf_[pair.code] = pair.text;
    }
  }

  const std::vector<ReadingPair>& pairs() const { return pairs_; }

  // The longest text that rest begins with: its length, and its code.
  size_t Match(std::u16string_view rest, uint8_t* code) const {
    for (size_t length = std::min(longest_, rest.size()); length > 0; --length) {
      const auto found = codeOf_.find(rest.substr(0, length));
      if (found != codeOf_.end()) {
        *code = found->second;
        return length;
      }
    }
    return 0;
  }

  std::u16string_view TextOf(uint8_t code) const {
    return textOf_[code].empty() ? std::u16string_view(u"ア") : textOf_[code];
  }

 private:
  std::vector<ReadingPair> pairs_;
  std::map<std::u16string, uint8_t, std::less<>> codeOf_;
  size_t longest_ = 0;
  std::array<std::u16string, 256> textOf_;
};

const Table& TheTable() {
  static const Table table;
  return table;
}

}  // namespace

const std::vector<ReadingPair>& ReadingTable() { return TheTable().pairs(); }

int ConvertReading(std::u16string_view reading, MoraReading* result) {
  const Table& table = TheTable();
  *result = MoraReading();
  while (!reading.empty()) {
    uint8_t code = 0;
    const size_t length = table.Match(reading, &code);
    if (length == 0) return GOIROKU_ERR_READING_CHARACTER;
    reading.remove_prefix(length);
    if (code == kAccentMarkCode) {
      result->accent = result->count;
      continue;
    }
    if (result->count == kMaxReadingMorae) return GOIROKU_ERR_READING_TOO_LONG;
    result->codes[result->count++] = code;
  }
  return GOIROKU_OK;
}

std::u16string_view ReadingTextOf(uint8_t code) { return TheTable().TextOf(code); }

}  // namespace yomiran
