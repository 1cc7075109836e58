// The one converter behind every front end: the C API, the yomiran command
// and the Python package each make Converters and convert through them.
//
// A Converter is a conversion engine over dictionary images: its own, read
// from files (Open), or images that outlive it (Attach). It runs one
// conversion at a time; distinct Converters share nothing mutable and may
// run on different threads, also over the same images. After each
// conversion the working memory of a long text is given back (the policy of
// ReleaseExcessWorkingMemory), so an instance that met one huge text does
// not keep its memory.
#ifndef YOMIRAN_CONVERTER_CORE_CONVERTER_H_
#define YOMIRAN_CONVERTER_CORE_CONVERTER_H_

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/byte_view.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_images.h"

namespace yomiran {

class Converter {
 public:
  Converter();
  ~Converter();
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Reads the files (DictionaryImages::Read) and attaches the images, which
  // the converter then owns. Returns 0, a code of Read or a creation code;
  // *problem names the file at fault (or a skipped ym_user.dic). Call once.
  int Open(const DictionaryFiles& files, FileProblem* problem);

  // Over images that outlive the converter and do not change. Views with a
  // size are checked whole, and nothing outside them is ever read; views of
  // ByteView::kUnbounded size (the caller's images of Yomiran_Create_Ptr)
  // are trusted. user.data may be null: no user dictionary. Returns 0 or a
  // creation code. Call once, instead of Open.
  int Attach(ByteView system, ByteView user);

  // The images Open read (empty views after Attach).
  const DictionaryImages& images() const { return images_; }

  // Converts text, up to its first zero unit, and hands the phonetic string
  // to deliver, a callable taking const std::u16string& and returning a
  // result code; the string lives until deliver returns. Returns the code
  // of the conversion (YOMIRAN_ERR_NO_PATH_OR_SIZE when the analysis finds
  // no path, YOMIRAN_ERR_INTERNAL when the trie library fails or memory runs
  // out) or, when it succeeded, deliver's. An empty text delivers the empty
  // string. What deliver throws becomes YOMIRAN_ERR_INTERNAL.
  template <typename Deliver>
  int Convert(const char16_t* text, Deliver&& deliver) {
    return ConvertWith(text, Thunk<Deliver>, &deliver);
  }

  // The same for UTF-8 text (invalid sequences are read as U+FFFD); it too
  // ends at its first NUL.
  template <typename Deliver>
  int ConvertUtf8(std::string_view text, Deliver&& deliver) {
    return ConvertUtf8With(text, Thunk<Deliver>, &deliver);
  }

  // Whether the conversions fill the sentence's words (off at first: the
  // phonetic string needs none).
  void set_words(bool on) { engine_->wantWords = on; }

  // Renders each long text's sentence part by part while it is converted,
  // so that its memory stays that of one stretch: the finished phrases and
  // words go to renderer after each stretch and are dropped, and sentence()
  // then holds the last part, for renderer->Finish. A text of one stretch
  // hands nothing over. Null (the default) keeps every sentence whole. The
  // renderer must outlive the conversions it is set for.
  void set_part_renderer(SentenceRenderer* renderer) { engine_->partRenderer = renderer; }

  // The sentence the string being delivered is rendered from, for the front
  // ends that render other forms: valid inside deliver and until the next
  // conversion (empty for an empty text; with a part renderer, the last
  // part of a long text).
  const PhoneticSentence& sentence() const { return engine_->sentence; }

  // The engine, for the tools and tests that reach the internals.
  ConversionEngine& engine() { return *engine_; }

 private:
  using DeliverFunction = int (*)(void* deliver, const std::u16string& phonetic);
  template <typename Deliver>
  static int Thunk(void* deliver, const std::u16string& phonetic) {
    return (*static_cast<std::remove_reference_t<Deliver>*>(deliver))(phonetic);
  }
  int ConvertWith(const char16_t* text, DeliverFunction deliver, void* context);
  int ConvertUtf8With(std::string_view text, DeliverFunction deliver, void* context);

  DictionaryImages images_;
  std::unique_ptr<ConversionEngine> engine_;
};

}  // namespace yomiran

// What a caller of the library holds (include/Yomiran.h).
struct ConverterHandle {
  yomiran::Converter converter;
};

#endif  // YOMIRAN_CONVERTER_CORE_CONVERTER_H_
