#include "notation/sentence_words.h"

#include <algorithm>

#include "base/piece_writer.h"
#include "base/utf8.h"
#include "notation/mora_code_table.h"
#include "notation/mora_spelling.h"

namespace yomiran {
namespace {

// A spoken mora into reading and pron.
void PutMora(uint8_t code, bool devoiced, PieceWriter* reading, PieceWriter* pron) {
  const std::string_view kana = MoraSpellingUtf8(code, false);
  reading->Put(kana);
  pron->Put(kana);
  if (devoiced) pron->Put(kDevoicedPronMark);
}

// Whether mora k of codes is a long vowel after a mora in イ (イー, シー).
bool LongIAt(const std::vector<uint8_t>& codes, size_t k) {
  return k > 0 && codes[k] == kLongVowelCode && MoraVowel(codes[k - 1]) == kMoraI;
}

// Where OpenJTalk's pron spells a mora as the dictionary's reading does and
// the mora codes do not: ヲ, which the codes read as オ (the particle を),
// and イ after a mora in イ, which the codes write as ー (いい イイ, 新しい
// アタラシイ; the dictionary's pron keeps nearly all of these, while it
// writes ー for オウ, エイ, ウウ). For each mora, the text pron writes in
// place of the code's own spelling (empty for the code's own); empty when
// nothing is respelled, or the reading's morae cannot be matched one to
// one with the word's.
std::vector<std::string_view> PronRespellings(std::string_view dictionaryReading,
                                              const std::vector<uint8_t>& codes) {
  bool candidate = false;
  for (size_t k = 0; k < codes.size() && !candidate; ++k)
    candidate = codes[k] == kMoraO || LongIAt(codes, k);
  if (!candidate || dictionaryReading.empty()) return {};
  const std::u16string reading = Utf16(dictionaryReading);
  std::vector<std::string_view> respellings;
  respellings.reserve(codes.size());
  bool any = false;
  for (size_t at = 0; at < reading.size();) {
    const size_t k = respellings.size();
    if (k >= codes.size()) return {};
    std::string_view respelling;
    size_t length;
    if (reading[at] == u'ヲ') {
      length = 1;
      if (codes[k] != kMoraO) return {};
      respelling = "ヲ";
    } else {
      const MoraMatch match = MatchMora(std::u16string_view(reading).substr(at));
      if (match.length == 0) return {};
      length = match.length;
      if (match.code == kMoraI && LongIAt(codes, k)) respelling = "イ";
    }
    any = any || !respelling.empty();
    respellings.push_back(respelling);
    at += length;
  }
  if (!any || respellings.size() != codes.size()) return {};
  return respellings;
}

void SplitFeatures(std::string_view features, WordText* text) {
  for (std::string_view& field : text->features) field = "*";
  if (features.empty()) return;
  size_t start = 0;
  for (std::string_view& field : text->features) {
    const size_t comma = features.find(',', start);
    if (comma == std::string_view::npos) {
      if (start < features.size()) field = features.substr(start);
      return;
    }
    field = features.substr(start, comma - start);
    start = comma + 1;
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

namespace {

// The bytes of the UTF-8 sequence that lead starts.
size_t SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

WordDescriber::Place WordDescriber::PlaceOf(size_t position) {
  if (position < unit_) unit_ = chars_ = bytes_ = 0;
  for (;;) {
    if (unit_ == position || bytes_ >= input_.size()) return {chars_, bytes_, false};
    const size_t length = SequenceLength(static_cast<unsigned char>(input_[bytes_]));
    const size_t units = length == 4 ? 2 : 1;
    // Between the two units of a pair: its first unit counted, as a
    // character and two of its four bytes.
    if (unit_ + units > position) return {chars_ + 1, bytes_ + 2, true};
    unit_ += units;
    ++chars_;
    bytes_ += length;
  }
}

void WordDescriber::AppendSurface(const Place& start, const Place& end, std::string* out) const {
  if (!start.insidePair && !end.insidePair) {
    out->append(input_.data() + start.bytes, end.bytes - start.bytes);
    return;
  }
  // A span that cuts a pair: its units written as they are.
  const size_t from = start.insidePair ? start.bytes - 2 : start.bytes;
  const size_t to = end.insidePair ? end.bytes + 2 : end.bytes;
  std::u16string units;
  AppendUtf16FromUtf8(input_.data() + from, to - from, &units);
  const size_t first = start.insidePair ? 1 : 0;
  const size_t last = units.size() - (end.insidePair && units.size() > first ? 1 : 0);
  AppendUtf8FromUtf16(units.data() + first, last - first, out);
}

void WordDescriber::Describe(const SentenceWord& word, const SpokenPhrase* numberPhrase,
                             WordText* text) {
  text->word = &word;
  text->surface.clear();
  text->reading.clear();
  text->pron.clear();
  const Place start = PlaceOf(word.start);
  const Place end = PlaceOf(size_t{word.start} + word.length);
  AppendSurface(start, end, &text->surface);
  text->start = start.chars;
  text->byteStart = start.bytes;
  text->end = end.chars;
  text->byteEnd = end.bytes;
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
      PieceWriter reading(&text->reading);
      PieceWriter pron(&text->pron);
      for (size_t k = place.firstMora; k < place.firstMora + place.moraCount; ++k)
        PutMora(numberPhrase->morae[k].code, numberPhrase->morae[k].devoiced, &reading, &pron);
      break;
    }
    case WordKind::kSymbol:
      text->reading = text->pron = text->surface;
      break;
    case WordKind::kPause:
      text->reading = text->pron = "、";
      break;
    case WordKind::kWord: {
      const std::vector<std::string_view> respellings =
          PronRespellings(word.dictionaryReading, word.moraCodes);
      PieceWriter reading(&text->reading);
      PieceWriter pron(&text->pron);
      for (size_t k = 0; k < word.moraCodes.size(); ++k) {
        const uint8_t code = word.moraCodes[k];
        if (!respellings.empty() && !respellings[k].empty()) {
          reading.Put(MoraSpellingUtf8(code, false));
          pron.Put(respellings[k]);
        } else {
          PutMora(UndevoicedCode(code), code >= kFirstDevoicedCode, &reading, &pron);
        }
      }
      break;
    }
  }
}

std::string_view DecodedText(std::string_view input, std::string* decoded) {
  if (FindInvalidUtf8(input.data(), input.size()) == input.size()) return input;
  *decoded = Utf8(Utf16(input));
  return *decoded;
}

std::vector<WordText> DescribeWords(std::u16string_view input, const PhoneticSentence& sentence,
                                    const std::vector<SpokenPhrase>& phrases) {
  const std::string utf8 = Utf8(input);
  WordDescriber describer(utf8);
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
