// A rendering of a sentence that may come in parts. The converter hands a
// long text's sentence over stretch by stretch (converter/core/converter.h,
// set_part_renderer): each part's finished phrases and words are rendered
// and dropped before the next stretch is analysed, so that beside the
// output the memory holds one part. The whole-sentence renderers of
// renderers.h are these renderers given one part.
//
// One renderer renders one text, on one thread.
#ifndef YOMIRAN_NOTATION_SENTENCE_RENDERER_H_
#define YOMIRAN_NOTATION_SENTENCE_RENDERER_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "notation/phonetic_sentence.h"

namespace yomiran {

class SentenceRenderer {
 public:
  // Renders into *out, which it empties first; *out must outlive it.
  explicit SentenceRenderer(std::string* out) : out_(out) { out_->clear(); }
  virtual ~SentenceRenderer() = default;
  SentenceRenderer(const SentenceRenderer&) = delete;
  SentenceRenderer& operator=(const SentenceRenderer&) = delete;

  // Renders the first phrases phrases and words words of part, which
  // follow those of the parts before in text order. (The phrase numbers of
  // its words count from its first phrase.) A failure is kept for Finish.
  void Add(const PhoneticSentence& part, size_t phrases, size_t words) {
    Write(part, phrases, words, false);
  }

  // Renders the whole of last, the last part, and ends the output. On
  // failure (a number tag that cannot be spoken, in any part) returns false
  // with *out empty and the message in *error.
  bool Finish(const PhoneticSentence& last, std::string* error) {
    Write(last, last.phrases.size(), last.words.size(), true);
    if (!failed_ && !WriteEnd(&error_)) failed_ = true;
    if (!failed_) return true;
    out_->clear();
    *error = error_;
    return false;
  }

 protected:
  // last: the part is the last one (for a renderer that writes a sentence
  // given whole more directly).
  virtual bool WritePart(const PhoneticSentence& part, size_t phrases, size_t words, bool last,
                         std::string* error) = 0;
  virtual bool WriteEnd(std::string* /*error*/) { return true; }

  std::string* const out_;

 private:
  void Write(const PhoneticSentence& part, size_t phrases, size_t words, bool last) {
    if (!failed_ && !WritePart(part, phrases, words, last, &error_)) failed_ = true;
  }

  std::string error_;
  bool failed_ = false;
};

// The renderers of the forms of renderers.h, in UTF-8: the katakana; the
// phonemes and the prosody symbols as one line; the phonetic string with
// its numbers spoken; the JSON object and the words lines of input (the
// text converted, UTF-8).
std::unique_ptr<SentenceRenderer> MakeKanaRenderer(std::string* out);
std::unique_ptr<SentenceRenderer> MakePhonemeLineRenderer(std::string* out);
std::unique_ptr<SentenceRenderer> MakeProsodyLineRenderer(std::string* out);
std::unique_ptr<SentenceRenderer> MakeSpokenPhoneticRenderer(std::string* out);
std::unique_ptr<SentenceRenderer> MakeJsonRenderer(std::string_view input, std::string* out);
std::unique_ptr<SentenceRenderer> MakeWordsRenderer(std::string_view input, std::string* out);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_SENTENCE_RENDERER_H_
