/*
 * Parses a phonetic string in one left-to-right pass and stops at the first fault, reported by its
 * offset. Both entry points end in one loop that looks at the next UTF-16 unit, picks a handler
 * and lets it move the shared position past what it consumed. The handlers pass each piece to the
 * builder, which writes straight into the caller's sentence, so a failed read has to clear the
 * phrases made so far.
 */
#include "notation/phonetic_reader.h"

#include <cstdio>
#include <utility>

#include "base/utf8.h"
#include "notation/mora_spelling.h"
#include "notation/phonetic_sentence_builder.h"

namespace yomiran {
namespace {


bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Printable ASCII is quoted as itself; any other unit is given by number, so a space reads U+0020.
std::string Describe(char16_t c) {
  char text[16];
  if (c >= 0x21 && c < 0x7F) {
    std::snprintf(text, sizeof text, "'%c'", static_cast<char>(c));
  } else {
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  }
  return text;
}

// Reads the string from left to right into the builder, which knows how
// the pieces make phrases.
class Reader {
 public:
  Reader(std::u16string_view text, PhoneticSentence* sentence, std::string* error)
      : text_(text), builder_(sentence), error_(error) {}

  bool Read() {
    // Each handler that succeeds advances at_ by at least one unit, so the loop ends; an empty
    // text skips it and yields no phrases.
    while (at_ < text_.size()) {
      const char16_t c = text_[at_];
      bool ok = true;
      if (c == u'\'') {
        ok = ReadAccentMark();
      } else if (c == u'<') {
        ok = ReadNumberTag();
      } else if (builder_.AddMark(c)) {
        ++at_;
      } else {
        ok = ReadMora();
      }
      if (!ok) return false;
    }
    builder_.Finish();
    return true;
  }

 private:
  bool Fail(size_t at, const std::string& what) {
    *error_ = "at " + std::to_string(at) + ": " + what;
    return false;
  }

  // at_ moves only once the mark is placed, so an error names the mark itself: ア'イ' fails at 3 as
  // a second mark, while ア'' fails at 2 because no item stands right before it.
  bool ReadAccentMark() {
    switch (builder_.AddAccent()) {
      case AccentMarkResult::kPlaced: break;
      case AccentMarkResult::kNoItem:
        return Fail(at_, "accent mark after no mora or number tag");
      case AccentMarkResult::kSecondMark:
        return Fail(at_, "second accent mark in one accent phrase");
    }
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
    builder_.AddMora(match.code, match.devoiced);
    at_ += match.length;
    return true;
  }

  // Reads the quoted text that starts at at_ up to its closing quote; at_
  // then stands after the quote.
  bool ReadQuoted(const char* attribute, std::u16string* value) {
    const size_t start = at_;
    // The caller has already consumed the opening quote, and there is no escape: the first quote
    // found ends the value.
    const size_t quote = text_.find(kAttributeQuote, start);
    if (quote == std::u16string_view::npos)
      return Fail(start, std::string(attribute) + " has no closing quote");
    if (quote == start) return Fail(start, std::string(attribute) + " is empty");
    value->assign(text_.substr(start, quote - start));
    at_ = quote + 1;
    return true;
  }

  bool Expect(char16_t c, const char* what) {
    if (at_ >= text_.size() || text_[at_] != c) return Fail(at_, what);
    ++at_;
    return true;
  }

  bool ReadNumberTag() {
    NumberTag tag;
    const std::u16string_view rest = text_.substr(at_);
    if (rest.substr(0, kNumkTagOpening.size()) == kNumkTagOpening) {
      tag.counted = true;
      at_ += kNumkTagOpening.size();
    } else if (rest.substr(0, kNumTagOpening.size()) == kNumTagOpening) {
      at_ += kNumTagOpening.size();
    } else {
      return Fail(at_, "'<' opens no number tag (<NUM VAL=\"...\"> or <NUMK VAL=\"...\" ...>)");
    }
    // ReadQuoted moves at_ past the closing quote, so the start is kept to locate a bad character
    // inside the value.
    const size_t valueAt = at_;
    if (!ReadQuoted("VAL", &tag.value)) return false;
    // A value is digits; a quantity may have a point after its first digit.
    for (size_t i = 0; i < tag.value.size(); ++i) {
      const char16_t c = tag.value[i];
      // In a NUMK tag 3.5 passes, while .5 fails at its first character; a NUM tag takes digits
      // alone.
      if (!IsDigit(c) && !(tag.counted && c == u'.' && i > 0))
        return Fail(valueAt + i, Describe(c) + " in the value of a number tag");
    }
    if (tag.counted) {
      // MODE is looked for only after a COUNTER; without one it stays unread and the check for '>'
      // fails on it. At the end of the text substr gives an empty view, which matches neither
      // attribute.
      if (text_.substr(at_, kCounterAttribute.size()) == kCounterAttribute) {
        at_ += kCounterAttribute.size();
        if (!ReadQuoted("COUNTER", &tag.counter)) return false;
        if (text_.substr(at_, kModeAttribute.size()) == kModeAttribute) {
          at_ += kModeAttribute.size();
          if (!ReadQuoted("MODE", &tag.mode)) return false;
        }
      }
      if (!Expect(kTagClosing, "number tag not closed by '>' after its attributes")) return false;
    } else if (!Expect(kTagClosing, "NUM tag not closed by '>' after its value")) {
      return false;
    }
    builder_.AddNumber(std::move(tag));
    return true;
  }

  std::u16string_view text_;
  PhoneticSentenceBuilder builder_;
  std::string* error_;
  size_t at_ = 0;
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
  // units lives only for this call, which is enough because tag texts are copied into strings of
  // the sentence.
  AppendUtf16FromUtf8(text.data(), text.size(), &units);
  return ReadPhonetic(units, sentence, error);
}

}  // namespace yomiran
