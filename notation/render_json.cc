// The sentence as one JSON object.
#include <cstdio>

#include "base/utf8.h"
#include "notation/mora_spelling.h"
#include "notation/phrase_phonemes.h"
#include "notation/renderers.h"
#include "notation/sentence_words.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

const char* BoundaryName(PhraseBoundary boundary) {
  switch (boundary) {
    case PhraseBoundary::kNone: return "none";
    case PhraseBoundary::kPhrase: return "phrase";
    case PhraseBoundary::kWeak: return "weak";
  }
  return "none";
}

const char* PauseName(PhrasePause pause) {
  switch (pause) {
    case PhrasePause::kNone: return "none";
    case PhrasePause::kComma: return "comma";
    case PhrasePause::kPause: return "pause";
    case PhrasePause::kPeriod: return "period";
    case PhrasePause::kQuestion: return "question";
  }
  return "none";
}

// Appends valid UTF-8 text as a JSON string: quotes, backslashes and
// control characters escaped, everything else as it is.
void AppendString(std::string_view text, std::string* out) {
  *out += '"';
  size_t plain = 0;  // the start of the run of bytes that need no escape
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c != '"' && c != '\\' && byte >= 0x20) continue;
    out->append(text.data() + plain, i - plain);
    plain = i + 1;
    if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      *out += escape;
    } else {
      *out += '\\';
      *out += c;
    }
  }
  out->append(text.data() + plain, text.size() - plain);
  *out += '"';
}

// UTF-16 text as a JSON string: written as UTF-8 at the end of *out, then
// escaped where it needs it (the kana and marks of the notation never do).
void AppendString(std::u16string_view text, std::string* out) {
  *out += '"';
  const size_t start = out->size();
  AppendUtf8FromUtf16(text.data(), text.size(), out);
  bool plain = true;
  for (size_t i = start; i < out->size() && plain; ++i) {
    const unsigned char byte = static_cast<unsigned char>((*out)[i]);
    plain = byte >= 0x20 && byte != '"' && byte != '\\';
  }
  if (plain) {
    *out += '"';
    return;
  }
  const std::string utf8 = out->substr(start);
  out->resize(start - 1);
  AppendString(utf8, out);
}

void AppendNumber(const SpokenNumberPlace& number, std::string* out) {
  *out += "{\"tag\":";
  AppendString(std::string_view(number.tag.counted ? "NUMK" : "NUM"), out);
  *out += ",\"value\":";
  AppendString(number.tag.value, out);
  *out += ",\"counter\":";
  AppendString(number.tag.counter, out);
  *out += ",\"mode\":";
  AppendString(number.tag.mode, out);
  *out += ",\"first_mora\":" + std::to_string(number.firstMora);
  *out += ",\"mora_count\":" + std::to_string(number.moraCount) + "}";
}

void AppendPhrase(const SpokenPhrase& phrase, const PhrasePhonemes& sounds, std::string* out) {
  *out += "{\"kana\":";
  AppendString(SpokenKana(phrase), out);
  *out += ",\"phonemes\":[";
  for (size_t i = 0; i < sounds.phonemes.size(); ++i) {
    if (i > 0) *out += ',';
    AppendString(sounds.phonemes[i], out);
  }
  *out += "],\"morae\":[";
  for (size_t i = 0; i < phrase.morae.size(); ++i) {
    if (i > 0) *out += ',';
    *out += "{\"kana\":";
    AppendString(MoraSpelling(phrase.morae[i].code, false), out);
    *out += phrase.morae[i].devoiced ? ",\"devoiced\":true}" : ",\"devoiced\":false}";
  }
  *out += "],\"accent\":" + std::to_string(phrase.accent);
  *out += ",\"mora_count\":" + std::to_string(phrase.morae.size());
  *out += ",\"boundary\":\"" + std::string(BoundaryName(phrase.boundary));
  *out += "\",\"pause\":\"" + std::string(PauseName(phrase.pause)) + "\",\"numbers\":[";
  for (size_t i = 0; i < phrase.numbers.size(); ++i) {
    if (i > 0) *out += ',';
    AppendNumber(phrase.numbers[i], out);
  }
  *out += "]}";
}

void AppendWord(const WordText& text, std::string* out) {
  const SentenceWord& word = *text.word;
  *out += "{\"surface\":";
  AppendString(text.surface, out);
  *out += ",\"start\":" + std::to_string(text.start) + ",\"end\":" + std::to_string(text.end);
  *out += ",\"byte_start\":" + std::to_string(text.byteStart);
  *out += ",\"byte_end\":" + std::to_string(text.byteEnd) + ",\"pos\":[";
  for (size_t i = 0; i < 4; ++i) {
    if (i > 0) *out += ',';
    AppendString(text.features[i], out);
  }
  *out += "],\"ctype\":";
  AppendString(text.features[4], out);
  *out += ",\"cform\":";
  AppendString(text.features[5], out);
  *out += ",\"reading\":";
  AppendString(text.reading, out);
  *out += ",\"pron\":";
  AppendString(text.pron, out);
  *out += ",\"accent\":" + std::to_string(word.accent);
  *out += ",\"mora_count\":" + std::to_string(word.moraCount);
  *out += ",\"phrase\":" + std::to_string(word.phrase);
  *out += word.opensPhrase ? ",\"opens_phrase\":true" : ",\"opens_phrase\":false";
  *out += ",\"kind\":\"" + std::string(WordKindName(word.kind)) + "\"}";
}

}  // namespace

bool RenderJson(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                std::string* error) {
  out->clear();
  std::vector<SpokenPhrase> phrases;
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  const std::vector<PhrasePhonemes> phonemes = PhonemesOfPhrases(phrases);
  // Through UTF-16 and back, so that the object is valid UTF-8 whatever
  // bytes the input held.
  std::u16string units;
  AppendUtf16FromUtf8(input.data(), input.size(), &units);
  *out += "{\"input\":";
  AppendString(units, out);
  *out += ",\"phonetic\":";
  AppendString(RenderPhonetic(sentence), out);
  *out += ",\"phrases\":[";
  for (size_t p = 0; p < phrases.size(); ++p) {
    if (p > 0) *out += ',';
    AppendPhrase(phrases[p], phonemes[p], out);
  }
  *out += ']';
  if (!sentence.words.empty()) {
    *out += ",\"words\":[";
    const std::vector<WordText> words = DescribeWords(units, sentence, phrases);
    for (size_t w = 0; w < words.size(); ++w) {
      if (w > 0) *out += ',';
      AppendWord(words[w], out);
    }
    *out += ']';
  }
  *out += '}';
  return true;
}

}  // namespace yomiran
