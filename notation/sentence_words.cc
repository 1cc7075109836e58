#include "notation/sentence_words.h"

#include <algorithm>

#include "base/utf8.h"
#include "notation/mora_code_table.h"
#include "notation/mora_spelling.h"

namespace yomiran {
namespace {

constexpr char kDevoicedMark[] = "’";

// A spoken mora into reading and pron.
void AppendMora(uint8_t code, bool devoiced, WordText* text) {
  const std::string_view kana = MoraSpellingUtf8(code, false);
  text->reading += kana;
  text->pron += kana;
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

void WordDescriber::CountTo(size_t position) {
  position = std::min(position, input_.size());
  if (position < position_) position_ = chars_ = bytes_ = 0;
  for (; position_ < position; ++position_) {
    const char16_t unit = input_[position_];
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF && position_ > 0 &&
                     input_[position_ - 1] >= 0xD800 && input_[position_ - 1] <= 0xDBFF;
    if (low) {
      bytes_ += 2;  // the pair's four bytes, two counted with its first unit
      continue;
    }
    ++chars_;
    bytes_ += unit < 0x80 ? 1 : unit < 0x800 ? 2 : (unit >= 0xD800 && unit <= 0xDBFF) ? 2 : 3;
  }
}

void WordDescriber::Describe(const SentenceWord& word, const SpokenPhrase* numberPhrase,
                             WordText* text) {
  text->word = &word;
  text->surface.clear();
  text->reading.clear();
  text->pron.clear();
  const size_t start = std::min<size_t>(word.start, input_.size());
  const size_t end = std::min<size_t>(start + word.length, input_.size());
  AppendUtf8FromUtf16(input_.data() + start, end - start, &text->surface);
  CountTo(start);
  text->start = chars_;
  text->byteStart = bytes_;
  CountTo(end);
  text->end = chars_;
  text->byteEnd = bytes_;
  SplitFeatures(word.features, text);
  auto orUnknown = [](std::string_view value) {
    return value.empty() ? std::string_view("*") : value;
  };
  text->baseForm = orUnknown(word.baseForm);
  text->dictionaryReading = orUnknown(word.dictionaryReading);
  text->chainRule = orUnknown(word.chainRule);
  switch (word.kind) {
    case WordKind::kNumber: {
      if (numberPhrase == nullptr) break;
      if (word.number < 0 || static_cast<size_t>(word.number) >= numberPhrase->numbers.size())
        break;
      const SpokenNumberPlace& place = numberPhrase->numbers[static_cast<size_t>(word.number)];
      for (size_t k = place.firstMora; k < place.firstMora + place.moraCount; ++k)
        AppendMora(numberPhrase->morae[k].code, numberPhrase->morae[k].devoiced, text);
      break;
    }
    case WordKind::kSymbol:
      text->reading = text->pron = text->surface;
      break;
    case WordKind::kPause:
      text->reading = text->pron = "、";
      break;
    case WordKind::kWord:
      for (uint8_t code : word.moraCodes)
        AppendMora(UndevoicedCode(code), code >= kFirstDevoicedCode, text);
      break;
  }
}

std::vector<WordText> DescribeWords(std::u16string_view input, const PhoneticSentence& sentence,
                                    const std::vector<SpokenPhrase>& phrases) {
  WordDescriber describer(input);
  std::vector<WordText> texts(sentence.words.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const SentenceWord& word = sentence.words[i];
    const bool inPhrases = word.phrase >= 0 && static_cast<size_t>(word.phrase) < phrases.size();
    describer.Describe(word,
                       word.kind == WordKind::kNumber && inPhrases
                           ? &phrases[static_cast<size_t>(word.phrase)]
                           : nullptr,
                       &texts[i]);
  }
  return texts;
}

}  // namespace yomiran
