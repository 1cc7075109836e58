#include "converter/accent/latin_reader.h"

#include "converter/accent/latin_sound_tables.h"
#include "converter/accent/latin_word_readings.h"
#include "converter/accent/sound_string.h"
#include "notation/mora_spelling.h"

namespace yomiran {
namespace {

constexpr char16_t kFullwidthA = u'\uFF21';
constexpr char16_t kFullwidthZ = u'\uFF3A';

// The longest key of the table that the sound string holds at pos, or null.
const SoundMora* LongestSoundAt(std::string_view sound, size_t pos) {
  const std::string_view rest = sound.substr(pos);
  const SoundMora* longest = nullptr;
  for (const SoundMora& entry : kSoundToMoraTable) {
    if (rest.substr(0, entry.sound.size()) == entry.sound &&
        (longest == nullptr || entry.sound.size() > longest->sound.size())) {
      longest = &entry;
    }
  }
  return longest;
}

// Appends the codes of the morae of a reading of the tables (katakana).
void AppendMorae(std::u16string_view reading, std::vector<uint8_t>* codes) {
  while (!reading.empty()) {
    const MoraMatch mora = MatchMora(reading);
    if (mora.length == 0) break;  // the tables' readings are all morae
    codes->push_back(mora.code);
    reading.remove_prefix(mora.length);
  }
}

}  // namespace

std::vector<uint8_t> ReadLatinWord(std::u16string_view surface, int* lastLetterStart) {
  if (lastLetterStart != nullptr) *lastLetterStart = 0;
  // Normalization has turned every run of three or more letters into
  // full-width capitals; anything else in the surface is not read.
  std::string letters;
  for (const char16_t unit : surface) {
    if (unit >= kFullwidthA && unit <= kFullwidthZ)
      letters += static_cast<char>('A' + (unit - kFullwidthA));
  }
  std::vector<uint8_t> codes;
  if (const std::u16string_view reading = LatinWordReading(letters); !reading.empty()) {
    AppendMorae(reading, &codes);
    return codes;
  }
  if (letters.find_first_of("AEIOUY") == std::string::npos) {
    // No vowel to say it by (ＷＷＤＣ, ＨＴＴＰＳ): spelled.
    for (const char letter : letters) {
      if (lastLetterStart != nullptr) *lastLetterStart = static_cast<int>(codes.size()) + 1;
      AppendMorae(LetterName(letter), &codes);
    }
    return codes;
  }
  const std::string sound = MakeSoundString(letters);

  size_t pos = 0;
  while (pos < sound.size()) {
    const SoundMora* entry = LongestSoundAt(sound, pos);
    if (entry == nullptr) {
      ++pos;
      continue;
    }
    codes.insert(codes.end(), entry->codes.begin(),
                 entry->codes.begin() + entry->codeCount);
    pos += entry->sound.size();
  }
  return codes;
}

}  // namespace yomiran
