// How the parts of the written-forms stage write the spoken text: the text,
// the digit strings, and the pause that a removed decoration leaves.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_SPOKEN_WRITER_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_SPOKEN_WRITER_H_

#include <cstdint>
#include <string_view>

#include "converter/written_forms/spoken_text.h"

namespace yomiran {

// Characters after which, or before which, a pause of its own would be one
// too many: punctuation, brackets, spaces.
bool IsPauseLike(char16_t c);

inline bool IsHiragana(char16_t c) { return c >= u'\u3041' && c <= u'\u309F'; }

class SpokenWriter {
 public:
  explicit SpokenWriter(SpokenText* spoken) : spoken_(*spoken) {}

  // A decoration was removed here: the next word written gets a pause
  // before it, unless punctuation stands on either side or the word goes
  // on in hiragana (雨😊です, ✨人気✨の車: an ending or a particle).
  void RemovedDecoration() { pausePending_ = true; }

  void Append(std::u16string_view text) {
    if (text.empty()) return;
    if (pausePending_) {
      pausePending_ = false;
      if (!spoken_.text.empty() && !IsPauseLike(spoken_.text.back()) && !IsPauseLike(text[0]) &&
          !IsHiragana(text[0]))
        spoken_.text += u'、';
    }
    spoken_.text += text;
  }
  void Append(char16_t c) { Append(std::u16string_view(&c, 1)); }

  // Writes value in full-width digits.
  void AppendNumber(uint64_t value);

  // Writes digits (full-width) as a digit string, read digit by digit.
  void AppendDigitString(std::u16string_view digits) {
    Append(digits);
    const size_t end = spoken_.text.size();
    spoken_.digitStrings.push_back(
        {static_cast<uint32_t>(end - digits.size()), static_cast<uint32_t>(digits.size())});
  }

  // The last character written, or 0.
  char16_t Back() const { return spoken_.text.empty() ? 0 : spoken_.text.back(); }

 private:
  SpokenText& spoken_;
  bool pausePending_ = false;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_SPOKEN_WRITER_H_
