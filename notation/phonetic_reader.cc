#include "notation/phonetic_reader.h"

#include <cstdio>

#include "base/utf8.h"
#include "notation/mora_spelling.h"

namespace yomiran {
namespace {

constexpr std::u16string_view kNumOpening = u"<NUM VAL=\"";
constexpr std::u16string_view kNumkOpening = u"<NUMK VAL=\"";
constexpr std::u16string_view kCounterAttribute = u" COUNTER=\"";
constexpr std::u16string_view kModeAttribute = u" MODE=\"";

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::string Describe(char16_t c) {
  char text[16];
  if (c >= 0x21 && c < 0x7F) {
    std::snprintf(text, sizeof text, "'%c'", static_cast<char>(c));
  } else {
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  }
  return text;
}

// Reads the string from left to right. A phrase is open (takes morae) from
// its first mora or its boundary mark until a boundary or pause mark closes
// it; a boundary mark right after a pause mark opens the next phrase.
class Reader {
 public:
  Reader(std::u16string_view text, PhoneticSentence* sentence, std::string* error)
      : text_(text), sentence_(sentence), error_(error) {}

  bool Read() {
    while (at_ < text_.size()) {
      const char16_t c = text_[at_];
      bool ok = true;
      switch (c) {
        case u'\'': ok = ReadAccentMark(); break;
        case u'/': Boundary(PhraseBoundary::kPhrase); break;
        case u'+': Boundary(PhraseBoundary::kWeak); break;
        case u'、': Pause(PhrasePause::kComma); break;
        case u',': Pause(PhrasePause::kPause); break;
        case u'。': Pause(PhrasePause::kPeriod); break;
        case u'？': Pause(PhrasePause::kQuestion); break;
        case u'<': ok = ReadNumberTag(); break;
        default: ok = ReadMora(); break;
      }
      if (!ok) return false;
    }
    return true;
  }

 private:
  bool Fail(size_t at, const std::string& what) {
    *error_ = "at " + std::to_string(at) + ": " + what;
    return false;
  }

  PhoneticPhrase& OpenPhrase(PhraseBoundary boundary) {
    sentence_->phrases.emplace_back();
    sentence_->phrases.back().boundary = boundary;
    open_ = true;
    afterPause_ = false;
    return sentence_->phrases.back();
  }

  PhoneticPhrase& CurrentPhrase() {
    return open_ ? sentence_->phrases.back() : OpenPhrase(PhraseBoundary::kNone);
  }

  void Boundary(PhraseBoundary boundary) {
    // At the start of the text the mark closes an empty first phrase.
    if (!open_ && !afterPause_) OpenPhrase(PhraseBoundary::kNone);
    OpenPhrase(boundary);
    afterItem_ = false;
    ++at_;
  }

  void Pause(PhrasePause pause) {
    CurrentPhrase().pause = pause;
    open_ = false;
    afterPause_ = true;
    afterItem_ = false;
    ++at_;
  }

  void AddItem(PhraseItem item) {
    CurrentPhrase().items.push_back(item);
    afterItem_ = true;
  }

  bool ReadAccentMark() {
    if (!afterItem_) return Fail(at_, "accent mark after no mora or number tag");
    PhoneticPhrase& phrase = sentence_->phrases.back();
    if (phrase.accent != 0) return Fail(at_, "second accent mark in one accent phrase");
    phrase.accent = static_cast<int32_t>(phrase.items.size());
    afterItem_ = false;
    ++at_;
    return true;
  }

  bool ReadMora() {
    const MoraMatch match = MatchMora(text_.substr(at_));
    if (match.length == 0) {
      if (text_[at_] == u'_' && at_ + 1 < text_.size())
        return Fail(at_, "devoicing mark before " + Describe(text_[at_ + 1]) +
                             ", which has no devoiced form");
      if (text_[at_] == u'_') return Fail(at_, "devoicing mark at the end");
      return Fail(at_, Describe(text_[at_]) + " is no mora or mark of the notation");
    }
    PhraseItem item;
    item.code = match.code;
    item.devoiced = match.devoiced;
    AddItem(item);
    at_ += match.length;
    return true;
  }

  // Reads the quoted text that starts at at_ up to its closing quote; at_
  // then stands after the quote.
  bool ReadQuoted(const char* attribute, std::u16string* value) {
    const size_t start = at_;
    const size_t quote = text_.find(u'"', start);
    if (quote == std::u16string_view::npos)
      return Fail(start, std::string(attribute) + " has no closing quote");
    if (quote == start) return Fail(start, std::string(attribute) + " is empty");
    value->assign(text_.substr(start, quote - start));
    at_ = quote + 1;
    return true;
  }

  bool Expect(std::u16string_view piece, const char* what) {
    if (text_.substr(at_, piece.size()) != piece) return Fail(at_, what);
    at_ += piece.size();
    return true;
  }

  bool ReadNumberTag() {
    NumberTag tag;
    const std::u16string_view rest = text_.substr(at_);
    if (rest.substr(0, kNumkOpening.size()) == kNumkOpening) {
      tag.counted = true;
      at_ += kNumkOpening.size();
    } else if (rest.substr(0, kNumOpening.size()) == kNumOpening) {
      at_ += kNumOpening.size();
    } else {
      return Fail(at_, "'<' opens no number tag (<NUM VAL=\"...\"> or <NUMK VAL=\"...\" ...>)");
    }
    const size_t valueAt = at_;
    if (!ReadQuoted("VAL", &tag.value)) return false;
    // A value is digits; a quantity may have a point after its first digit.
    for (size_t i = 0; i < tag.value.size(); ++i) {
      const char16_t c = tag.value[i];
      if (!IsDigit(c) && !(tag.counted && c == u'.' && i > 0))
        return Fail(valueAt + i, Describe(c) + " in the value of a number tag");
    }
    if (tag.counted) {
      if (text_.substr(at_, kCounterAttribute.size()) == kCounterAttribute) {
        at_ += kCounterAttribute.size();
        if (!ReadQuoted("COUNTER", &tag.counter)) return false;
        if (text_.substr(at_, kModeAttribute.size()) == kModeAttribute) {
          at_ += kModeAttribute.size();
          if (!ReadQuoted("MODE", &tag.mode)) return false;
        }
      }
      if (!Expect(u">", "number tag not closed by '>' after its attributes")) return false;
    } else if (!Expect(u">", "NUM tag not closed by '>' after its value")) {
      return false;
    }
    PhoneticPhrase& phrase = CurrentPhrase();
    PhraseItem item;
    item.number = static_cast<int32_t>(phrase.numbers.size());
    phrase.numbers.push_back(std::move(tag));
    AddItem(item);
    return true;
  }

  std::u16string_view text_;
  PhoneticSentence* sentence_;
  std::string* error_;
  size_t at_ = 0;
  bool open_ = false;        // the last phrase takes the next mora
  bool afterPause_ = false;  // a pause or sentence mark closed the last phrase
  bool afterItem_ = false;   // the last thing read was a mora or a number tag
};

}  // namespace

bool ReadPhonetic(std::u16string_view text, PhoneticSentence* sentence, std::string* error) {
  sentence->phrases.clear();
  error->clear();
  Reader reader(text, sentence, error);
  if (reader.Read()) return true;
  sentence->phrases.clear();
  return false;
}

bool ReadPhoneticUtf8(std::string_view text, PhoneticSentence* sentence, std::string* error) {
  std::u16string units;
  AppendUtf16FromUtf8(text.data(), text.size(), &units);
  return ReadPhonetic(units, sentence, error);
}

}  // namespace yomiran
