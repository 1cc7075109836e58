// The sentence as one JSON object, written phrase by phrase and word by
// word.
#include <charconv>
#include <cstring>

#include "base/utf8.h"
#include "notation/mora_spelling.h"
#include "notation/phrase_phonemes.h"
#include "notation/renderers.h"
#include "notation/sentence_renderer.h"
#include "notation/sentence_words.h"
#include "notation/spoken_phrases.h"
#include "notation/text_room.h"

namespace yomiran {
namespace {

const char* BoundaryName(PhraseBoundary boundary) {
  switch (boundary) {
    case PhraseBoundary::kNone: return "none";
    case PhraseBoundary::kPhrase: return "phrase";
    case PhraseBoundary::kWeak: return "weak";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new enumerator is not handled.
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
// control characters escaped, everything else as it is. Written in pieces,
// each into room for its escapes, so that a long text does not make room
// for six times its size at once.
void AppendString(std::string_view text, std::string* out) {
  constexpr size_t kPieceBytes = 4096;
  *out += '"';
  for (size_t at = 0; at < text.size(); at += kPieceBytes) {
    const std::string_view piece = text.substr(at, kPieceBytes);
    TextRoom room(out, TextRoom::MostEscaped(piece.size()));
    room.PutEscaped(piece);
  }
  *out += '"';
}

// Ends the JSON string whose UTF-8 text was written at the end of *out from
// start on, after its opening quote: escaped where it needs it (the kana and
// marks of the notation never do), then closed.
void CloseWritten(size_t start, std::string* out) {
  if (!TextRoom::IsPlain(std::string_view(*out).substr(start))) {
    const std::string utf8 = out->substr(start);
    out->resize(start - 1);
    AppendString(utf8, out);
    return;
  }
  *out += '"';
}

// UTF-16 text as a JSON string.
void AppendString(std::u16string_view text, std::string* out) {
  *out += '"';
  const size_t start = out->size();
  AppendUtf8FromUtf16(text.data(), text.size(), out);
  CloseWritten(start, out);
}

void AppendNumber(size_t value, std::string* out) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  out->append(digits, static_cast<size_t>(end.ptr - digits));
}

void AppendNumberPlace(const SpokenNumberPlace& number, std::string* out) {
  *out += number.tag.counted ? "{\"tag\":\"NUMK\",\"value\":" : "{\"tag\":\"NUM\",\"value\":";
  AppendString(number.tag.value, out);
  *out += ",\"counter\":";
  AppendString(number.tag.counter, out);
  *out += ",\"mode\":";
  AppendString(number.tag.mode, out);
  *out += ",\"first_mora\":";
  AppendNumber(number.firstMora, out);
  *out += ",\"mora_count\":";
  AppendNumber(number.moraCount, out);
  *out += '}';
}

// The longest text of a mora: its kana (6 bytes), two phonemes written
// as strings in the list, and its object among the morae.
constexpr size_t kMostPerMora = 6 + 2 * (3 + 3) + 40;

void AppendPhrase(const SpokenPhrase& phrase, PhrasePhonemes* phonemes, std::string* out) {
  {
    TextRoom room(out, 200 + kMostPerMora * phrase.morae.size());
    room.Put("{\"kana\":\"");
    for (const SpokenMora& mora : phrase.morae) room.Put(MoraSpellingUtf8(mora.code, false));
    room.Put("\",\"phonemes\":[");
    bool first = true;
    phonemes->Write(phrase, [&](std::string_view phoneme) {
      if (!first) room.Put(',');
      room.Put('"');
      room.Put(phoneme);
      room.Put('"');
      first = false;
    });
    room.Put("],\"morae\":[");
    for (size_t i = 0; i < phrase.morae.size(); ++i) {
      if (i > 0) room.Put(',');
      room.Put("{\"kana\":\"");
      room.Put(MoraSpellingUtf8(phrase.morae[i].code, false));
      if (phrase.morae[i].devoiced) {
        room.Put("\",\"devoiced\":true}");
      } else {
        room.Put("\",\"devoiced\":false}");
      }
    }
    room.Put("],\"accent\":");
    room.PutNumber(phrase.accent);
    room.Put(",\"mora_count\":");
    room.PutNumber(phrase.morae.size());
    room.Put(",\"boundary\":\"");
    room.Put(BoundaryName(phrase.boundary));
    room.Put("\",\"pause\":\"");
    room.Put(PauseName(phrase.pause));
    room.Put("\",\"numbers\":[");
  }
  for (size_t i = 0; i < phrase.numbers.size(); ++i) {
    if (i > 0) *out += ',';
    AppendNumberPlace(phrase.numbers[i], out);
  }
  *out += "]}";
}

void AppendWord(const WordText& text, int32_t phraseOffset, std::string* out) {
  const SentenceWord& word = *text.word;
  size_t texts = text.surface.size() + text.reading.size() + text.pron.size() +
                 text.baseForm.size() + text.dictionaryReading.size() + text.chainRule.size();
  for (std::string_view feature : text.features) texts += feature.size();
  TextRoom room(out, 400 + 12 * TextRoom::kMostDigits + TextRoom::MostEscaped(texts) + 12 * 2);
  room.Put("{\"surface\":");
  room.PutString(text.surface);
  room.Put(",\"start\":");
  room.PutNumber(text.start);
  room.Put(",\"end\":");
  room.PutNumber(text.end);
  room.Put(",\"byte_start\":");
  room.PutNumber(text.byteStart);
  room.Put(",\"byte_end\":");
  room.PutNumber(text.byteEnd);
  room.Put(",\"pos\":[");
  for (size_t i = 0; i < 4; ++i) {
    if (i > 0) room.Put(',');
    room.PutString(text.features[i]);
  }
  room.Put("],\"ctype\":");
  room.PutString(text.features[4]);
  room.Put(",\"cform\":");
  room.PutString(text.features[5]);
  room.Put(",\"reading\":");
  room.PutString(text.reading);
  room.Put(",\"pron\":");
  room.PutString(text.pron);
  room.Put(",\"accent\":");
  room.PutNumber(word.accent);
  room.Put(",\"mora_count\":");
  room.PutNumber(word.moraCount);
  room.Put(",\"phrase\":");
  room.PutNumber(word.phrase + phraseOffset);
  if (word.opensPhrase) {
    room.Put(",\"opens_phrase\":true,\"kind\":\"");
  } else {
    room.Put(",\"opens_phrase\":false,\"kind\":\"");
  }
  room.Put(WordKindName(word.kind));
  room.Put("\",\"base_form\":");
  room.PutString(text.baseForm);
  room.Put(",\"dictionary_reading\":");
  room.PutString(text.dictionaryReading);
  room.Put(",\"chain_rule\":");
  room.PutString(text.chainRule);
  room.Put('}');
}

// The object: the text, then the phonetic string, the phrases and the words
// of every part (none, and no "words", for a sentence without the words of
// a conversion). A sentence given whole is written in that order as it
// goes; one in parts gathers its phonetic string, phrases and words apart
// and puts them together at the end.
class JsonRenderer : public SentenceRenderer {
 public:
  JsonRenderer(std::string_view input, std::string* out)
      : SentenceRenderer(out), input_(DecodedText(input, &decoded_)), describer_(input_) {
    *out_ += "{\"input\":";
    AppendString(input_, out_);
  }

 private:
  bool WritePart(const PhoneticSentence& part, size_t phrases, size_t words, bool last,
                 std::string* error) override {
    if (last && !parted_) {
      *out_ += ",\"phonetic\":\"";
      const size_t start = out_->size();
      AppendPhoneticUtf8(part, phrases, out_);
      CloseWritten(start, out_);
      *out_ += ",\"phrases\":[";
      if (!WritePhrases(part, phrases, out_, error)) return false;
      *out_ += ']';
      if (part.hasWords || words > 0) {
        *out_ += ",\"words\":[";
        if (!WriteWords(part, words, out_, error)) return false;
        *out_ += ']';
      }
      return true;
    }
    parted_ = true;
    hasWords_ = hasWords_ || part.hasWords;
    AppendPhoneticUtf8(part, phrases, &phonetic_);
    if (!WritePhrases(part, phrases, &phrases_, error) ||
        !WriteWords(part, words, &words_, error))
      return false;
    phraseOffset_ += static_cast<int32_t>(phrases);
    return true;
  }

  bool WriteEnd(std::string*) override {
    if (parted_) {
      // The object's room made at once, and each piece let go once it is
      // in: the text is not held three times over.
      out_->reserve(out_->size() + phonetic_.size() + phrases_.size() + words_.size() + 64);
      *out_ += ",\"phonetic\":\"";
      const size_t start = out_->size();
      *out_ += phonetic_;
      std::string().swap(phonetic_);
      CloseWritten(start, out_);
      *out_ += ",\"phrases\":[";
      *out_ += phrases_;
      std::string().swap(phrases_);
      *out_ += ']';
      if (hasWords_ || wordCount_ > 0) {
        *out_ += ",\"words\":[";
        *out_ += words_;
        std::string().swap(words_);
        *out_ += ']';
      }
    }
    *out_ += '}';
    return true;
  }

  bool WritePhrases(const PhoneticSentence& part, size_t phrases, std::string* to,
                    std::string* error) {
    for (size_t p = 0; p < phrases; ++p) {
      if (!SpeakPhrase(part.phrases[p], &phrase_, error)) return false;
      if (phraseCount_++ > 0) *to += ',';
      AppendPhrase(phrase_, &phonemes_, to);
    }
    return true;
  }

  bool WriteWords(const PhoneticSentence& part, size_t words, std::string* to,
                  std::string* error) {
    PhraseSpeaker speaker(part);
    for (size_t w = 0; w < words; ++w) {
      const SentenceWord& word = part.words[w];
      const SpokenPhrase* numberPhrase = nullptr;
      if (word.kind == WordKind::kNumber && word.phrase >= 0 &&
          static_cast<size_t>(word.phrase) < part.phrases.size()) {
        numberPhrase = speaker.Speak(static_cast<size_t>(word.phrase), error);
        if (numberPhrase == nullptr) return false;
      }
      describer_.Describe(word, numberPhrase, &text_);
      if (wordCount_++ > 0) *to += ',';
      AppendWord(text_, phraseOffset_, to);
    }
    return true;
  }

  std::string decoded_;
  const std::string_view input_;
  WordDescriber describer_;
  SpokenPhrase phrase_;
  PhrasePhonemes phonemes_;
  WordText text_;
  bool parted_ = false;
  bool hasWords_ = false;  // a part came with the words the converter made
  size_t phraseCount_ = 0;
  size_t wordCount_ = 0;
  int32_t phraseOffset_ = 0;  // the phrases of the parts before
  std::string phonetic_;
  std::string phrases_;
  std::string words_;
};

}  // namespace

std::unique_ptr<SentenceRenderer> MakeJsonRenderer(std::string_view input, std::string* out) {
  return std::make_unique<JsonRenderer>(input, out);
}

bool RenderJson(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                std::string* error) {
  return JsonRenderer(input, out).Finish(sentence, error);
}

}  // namespace yomiran
