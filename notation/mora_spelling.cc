/*
 * Matches written text to mora codes and turns codes back into text. The first call to need the
 * index builds it from the texts of codes 10-169, and later calls share that one constant object.
 * Matching walks a list sorted by first unit, while spelling looks up the devoiced form of a code
 * and then its text. Callers see a devoiced mora as its voiced code plus a flag, not as 153-169.
 */
#include "notation/mora_spelling.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/utf8.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {


// The mora codes by the first unit of their text, longest text first, and
// the voiced code of every devoiced one.
class MoraIndex {
 public:
  MoraIndex() {
    for (int code = kFirstMoraCode; code <= kLastMoraCode; ++code) {
      const std::u16string_view text = MoraText(static_cast<uint8_t>(code));
      byFirstUnit_.push_back({text, static_cast<uint8_t>(code)});
      if (code >= kFirstDevoicedCode) {
        for (int voiced = kFirstMoraCode; voiced < kFirstDevoicedCode; ++voiced) {
          // Dropping the "_" pairs the two forms: "_キ" (153) finds キ (16), so voicedCode_[0] is 16
          // and devoicedCode_[16] is 153.
          if (MoraText(static_cast<uint8_t>(voiced)) == text.substr(1)) {
            voicedCode_[code - kFirstDevoicedCode] = static_cast<uint8_t>(voiced);
            devoicedCode_[voiced] = static_cast<uint8_t>(code);
          }
        }
      }
    }
    // ends[9] stays 0, so the view of code 10 starts at the beginning of utf8_.
    std::array<size_t, kLastMoraCode + 1> ends{};  // where the text of each code ends
    for (int code = kFirstMoraCode; code <= kLastMoraCode; ++code) {
      const std::u16string_view text = MoraText(static_cast<uint8_t>(code));
      AppendUtf8FromUtf16(text.data(), text.size(), &utf8_);
      ends[code] = utf8_.size();
    }
    // The views wait until utf8_ is complete, because appending may move its buffer and leave
    // earlier views dangling.
    for (int code = kFirstMoraCode; code <= kLastMoraCode; ++code)
      utf8Views_[code] = std::string_view(utf8_).substr(ends[code - 1], ends[code] - ends[code - 1]);
    // Longer texts come first within a unit, so キャ (83) is tried before キ (16) and the first hit
    // in Match is the longest.
    std::sort(byFirstUnit_.begin(), byFirstUnit_.end(), [](const Entry& a, const Entry& b) {
      if (a.text[0] != b.text[0]) return a.text[0] < b.text[0];
      return a.text.size() > b.text.size();
    });
  }

  // The UTF-8 text of code (10-169).
  std::string_view Utf8(uint8_t code) const { return utf8Views_[code]; }

  // The devoiced code of a voiced one, 0 when it has none.
  uint8_t DevoicedCode(uint8_t code) const { return devoicedCode_[code]; }

  MoraMatch Match(std::u16string_view text) const {
    MoraMatch match;
    if (text.empty()) return match;
    auto it = std::lower_bound(
        byFirstUnit_.begin(), byFirstUnit_.end(), text[0],
        [](const Entry& entry, char16_t unit) { return entry.text[0] < unit; });
    for (; it != byFirstUnit_.end() && it->text[0] == text[0]; ++it) {
      // substr stops at the end of text, so an entry longer than what remains compares unequal.
      if (text.substr(0, it->text.size()) != it->text) continue;
      match.length = it->text.size();
      match.devoiced = it->code >= kFirstDevoicedCode;
      // "_シュ" matches code 164 and yields code 89, devoiced, length 3.
      match.code = match.devoiced ? voicedCode_[it->code - kFirstDevoicedCode] : it->code;
      break;
    }
    return match;
  }

 private:
  struct Entry {
    std::u16string_view text;
    uint8_t code;
  };
  std::vector<Entry> byFirstUnit_;
  std::array<uint8_t, kLastMoraCode + 1 - kFirstDevoicedCode> voicedCode_{};
  std::array<uint8_t, kFirstDevoicedCode> devoicedCode_{};
  std::string utf8_;  // the texts of codes 10-169, one after another
  // These point into this object's own utf8_, so a copy would refer to the original's string.
  std::array<std::string_view, kLastMoraCode + 1> utf8Views_{};  // each code's text in utf8_
};

const MoraIndex& Index() {
  static const MoraIndex index;
  return index;
}

}  // namespace

MoraMatch MatchMora(std::u16string_view text) { return Index().Match(text); }

std::u16string_view MoraSpelling(uint8_t code, bool devoiced) {
  // This bound also keeps the index into devoicedCode_, which ends at 152, in range.
  if (code < kFirstMoraCode || code >= kFirstDevoicedCode) return {};
  const uint8_t devoicedCode = devoiced ? Index().DevoicedCode(code) : 0;
  return MoraText(devoicedCode != 0 ? devoicedCode : code);
}

std::string_view MoraSpellingUtf8(uint8_t code, bool devoiced) {
  if (code < kFirstMoraCode || code >= kFirstDevoicedCode) return {};
  const MoraIndex& index = Index();
  const uint8_t devoicedCode = devoiced ? index.DevoicedCode(code) : 0;
  // A mora without a devoiced form, such as カ, keeps its plain text even when devoiced is set.
  return index.Utf8(devoicedCode != 0 ? devoicedCode : code);
}

}  // namespace yomiran
