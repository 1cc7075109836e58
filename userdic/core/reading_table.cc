#include "userdic/core/reading_table.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "Goiroku.h"
#include "notation/hiragana.h"
#include "notation/kana_respellings.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

bool IsKatakanaLetter(char16_t unit) { return unit >= u'ァ' && unit <= u'ヶ'; }

// The small kana and the sound mark that belong to the kana before them.
bool IsAttached(char16_t unit) {
  return std::u16string_view(u"ァィゥェォャュョヮ゜").find(unit) != std::u16string_view::npos;
}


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
      const std::u16string_view text = MoraText(code);
      if (!std::all_of(text.begin(), text.end(), IsKatakanaLetter)) continue;
      pairs_.push_back({HiraganaOf(text), static_cast<uint8_t>(code)});
    }
    for (const Spelling& spelling : kFurtherSpellings)
      pairs_.push_back({std::u16string(spelling.text), spelling.code});

    for (const ReadingPair& pair : pairs_) {
      codesOf_.emplace(pair.text, std::vector<uint8_t>{pair.code});
      longest_ = std::max(longest_, pair.text.size());
      if (textOf_[pair.code].empty()) textOf_[pair.code] = pair.text;
    }
    AddRespellings();
  }

  const std::vector<ReadingPair>& pairs() const { return pairs_; }

  // The longest text that rest begins with: its length, and its codes.
  size_t Match(std::u16string_view rest, const std::vector<uint8_t>** codes) const {
    for (size_t length = std::min(longest_, rest.size()); length > 0; --length) {
      const auto found = codesOf_.find(rest.substr(0, length));
      if (found != codesOf_.end()) {
        *codes = &found->second;
        return length;
      }
    }
    return 0;
  }

  std::u16string_view TextOf(uint8_t code) const {
    return textOf_[code].empty() ? std::u16string_view(u"ア") : textOf_[code];
  }

 private:
  // The spellings the system dictionary respells, in katakana and, where
  // every character has one, in hiragana. A small kana alone is left out:
  // in a reading it is a slip, as the system dictionary's reader, which
  // joins small kana to the kana before them, finds it too.
  void AddRespellings() {
    for (const KanaRespelling& respelling : KanaRespellings()) {
      if (IsAttached(respelling.spelling.front())) continue;
      std::vector<uint8_t> codes;
      for (std::u16string_view rest = respelling.reading; !rest.empty();) {
        const std::vector<uint8_t>* matched = nullptr;
        const size_t length = Match(rest, &matched);
        if (length == 0) std::abort();  // a reading of the list itself is wrong
        codes.insert(codes.end(), matched->begin(), matched->end());
        rest.remove_prefix(length);
      }
      const std::u16string_view text = respelling.spelling;
      codesOf_.emplace(text, codes);
      if (std::all_of(text.begin(), text.end(), IsKatakanaLetter))
        codesOf_.emplace(HiraganaOf(text), codes);
      longest_ = std::max(longest_, text.size());
    }
  }

  std::vector<ReadingPair> pairs_;
  std::map<std::u16string, std::vector<uint8_t>, std::less<>> codesOf_;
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
    const std::vector<uint8_t>* codes = nullptr;
    const size_t length = table.Match(reading, &codes);
    if (length == 0) return GOIROKU_ERR_READING_CHARACTER;
    reading.remove_prefix(length);
    for (uint8_t code : *codes) {
      if (code == kAccentMarkCode) {
        result->accent = result->count;
        continue;
      }
      if (result->count == kMaxReadingMorae) return GOIROKU_ERR_READING_TOO_LONG;
      result->codes[result->count++] = code;
    }
  }
  return GOIROKU_OK;
}

std::u16string_view ReadingTextOf(uint8_t code) { return TheTable().TextOf(code); }

}  // namespace yomiran
