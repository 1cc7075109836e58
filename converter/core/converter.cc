/*
 * Turns a caller's text into a phonetic string handed to a callback, and reports the outcome as an
 * integer code. UTF-8 input is first transcoded into the engine's UTF-16 buffer and then follows
 * the same path as UTF-16 input. Opening reads the files and goes on to attach them, so either way
 * the engine holds views into dictionary images before the first conversion.
 */
#include "converter/core/converter.h"

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/dictionary_loader.h"

namespace yomiran {

Converter::Converter() : engine_(std::make_unique<ConversionEngine>()) {}

Converter::~Converter() = default;

int Converter::Open(const DictionaryFiles& files, FileProblem* problem) {
  if (const int code = images_.Read(files, problem)) return code;
  const int code = Attach(images_.system(), images_.user());
  // PathOf picks the file from the code alone, so this replaces whatever Read noted about a
  // skipped user dictionary.
  if (code != YOMIRAN_OK) *problem = FileProblem{images_.PathOf(code)};
  return code;
}

int Converter::Attach(ByteView system, ByteView user) {
  return AttachImages(engine_.get(), system, user);
}

int Converter::ConvertWith(const char16_t* text, DeliverFunction deliver, void* context) {
  int code;
  try {
    std::u16string& result = engine_->result;
    // An empty text skips the analysis, so without these clears sentence() would still show the
    // previous text.
    if (text[0] == 0) {
      result.clear();
      engine_->sentence.phrases.clear();
      engine_->sentence.words.clear();
      engine_->sentence.hasWords = engine_->wantWords;
      code = YOMIRAN_OK;
    } else {
      code = yomiran::Convert(engine_.get(), text, &result);
    }
    // deliver reads the engine's own buffer, so it has to finish before the release below, which
    // may free that buffer.
    if (code == YOMIRAN_OK) code = deliver(context, result);
  } catch (...) {
    // Exhaustion of memory, the one failure left that throws.
    code = YOMIRAN_ERR_INTERNAL;
  }
  ReleaseExcessWorkingMemory(engine_.get());
  return code;
}

int Converter::ConvertUtf8With(std::string_view text, DeliverFunction deliver,
                               void* context) {
  std::u16string& input = engine_->input;
  try {
    input.clear();
    AppendUtf16FromUtf8(text.data(), text.size(), &input);
  } catch (...) {
    ReleaseExcessWorkingMemory(engine_.get());
    return YOMIRAN_ERR_INTERNAL;
  }
  return ConvertWith(input.c_str(), deliver, context);
}

}  // namespace yomiran
