#include "notation/sentence_words.h"

#include "base/utf8.h"
#include "notation/mora_code_table.h"
#include "notation/mora_spelling.h"

namespace yomiran {
namespace {

constexpr char kDevoicedMark[] = "’";

void AppendKana(std::u16string_view kana, std::string* out) {
  AppendUtf8FromUtf16(kana.data(), kana.size(), out);
}

// A spoken mora into reading and pron.
void AppendMora(uint8_t code, bool devoiced, WordText* text) {
  AppendKana(MoraSpelling(code, false), &text->reading);
  AppendKana(MoraSpelling(code, false), &text->pron);
  if (devoiced) text->pron += kDevoicedMark;
}

void SplitFeatures(std::string_view features, WordText* text) {
  for (std::string_view& field : text->features) field = "*";
  size_t field = 0;
  while (!features.empty() && field < text->features.size()) {
    const size_t comma = features.find(',');
    text->features[field++] = features.substr(0, comma);
    if (comma == std::string_view::npos) break;
    features.remove_prefix(comma + 1);
  }
}

// Code points and UTF-8 bytes of input before each UTF-16 position.
struct Offsets {
  std::vector<size_t> chars;
  std::vector<size_t> bytes;
};

Offsets OffsetsOf(std::u16string_view input) {
  Offsets offsets;
  offsets.chars.resize(input.size() + 1);
  offsets.bytes.resize(input.size() + 1);
  size_t chars = 0;
  size_t bytes = 0;
  for (size_t i = 0; i < input.size(); ++i) {
    offsets.chars[i] = chars;
    offsets.bytes[i] = bytes;
    const char16_t unit = input[i];
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF && i > 0 && input[i - 1] >= 0xD800 &&
                     input[i - 1] <= 0xDBFF;
    if (low) {
      bytes += 2;  // the pair's four bytes, two counted with its first unit
      continue;
    }
    ++chars;
    bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : (unit >= 0xD800 && unit <= 0xDBFF) ? 2 : 3;
  }
  offsets.chars[input.size()] = chars;
  offsets.bytes[input.size()] = bytes;
  return offsets;
}

}  // namespace

const char* WordKindName(WordKind kind) {
  switch (kind) {
    case WordKind::kWord: return "word";
    case WordKind::kNumber: return "number";
    case WordKind::kSymbol: return "symbol";
    case WordKind::kPause: return "pause";
  }
  return "word";
}

std::vector<WordText> DescribeWords(std::u16string_view input, const PhoneticSentence& sentence,
                                    const std::vector<SpokenPhrase>& phrases) {
  const Offsets offsets = OffsetsOf(input);
  std::vector<WordText> texts;
  texts.reserve(sentence.words.size());
  for (const SentenceWord& word : sentence.words) {
    WordText& text = texts.emplace_back();
    text.word = &word;
    const size_t start = std::min<size_t>(word.start, input.size());
    const size_t end = std::min<size_t>(start + word.length, input.size());
    AppendUtf8FromUtf16(input.data() + start, end - start, &text.surface);
    text.start = offsets.chars[start];
    text.end = offsets.chars[end];
    text.byteStart = offsets.bytes[start];
    text.byteEnd = offsets.bytes[end];
    SplitFeatures(word.features, &text);
    switch (word.kind) {
      case WordKind::kNumber: {
        if (word.phrase < 0 || static_cast<size_t>(word.phrase) >= phrases.size()) break;
        const SpokenPhrase& phrase = phrases[static_cast<size_t>(word.phrase)];
        if (word.number < 0 || static_cast<size_t>(word.number) >= phrase.numbers.size()) break;
        const SpokenNumberPlace& place = phrase.numbers[static_cast<size_t>(word.number)];
        for (size_t k = place.firstMora; k < place.firstMora + place.moraCount; ++k)
          AppendMora(phrase.morae[k].code, phrase.morae[k].devoiced, &text);
        break;
      }
      case WordKind::kSymbol:
        text.reading = text.pron = text.surface;
        break;
      case WordKind::kPause:
        text.reading = text.pron = "、";
        break;
      case WordKind::kWord:
        for (uint8_t code : word.moraCodes)
          AppendMora(UndevoicedCode(code), code >= kFirstDevoicedCode, &text);
        break;
    }
  }
  return texts;
}

}  // namespace yomiran
