// Arbitrary bytes as text for the three conversion functions on the real
// system dictionary: up to the first zero byte as UTF-8 and as code-page
// text, and as UTF-16LE code units up to the first zero unit. Every
// conversion must succeed (the unknown-word model covers every character),
// and a buffer of exactly the size the result needs must receive the same
// result without a byte written past it.
//
// The UTF-8 text is converted once more with the words made: they must
// tile the text, and the words and JSON forms must render; so must the
// OpenJTalk features, whose strings tile the text too, and their labels,
// each of which the synthesizer's label check must take, so that every text
// can be spoken.
//
// The dictionary is the one the build made (build/dic/ymdic.bin); the
// instance is created once and converts every input, as a server's would.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/converter.h"
#include "notation/openjtalk_features.h"
#include "notation/openjtalk_labels.h"
#include "notation/renderers.h"
#include "speech/label_check.h"

namespace {

ConverterHandle* converter = nullptr;
// The internal converter, over its own copy of the dictionary, that makes
// the words.
yomiran::Converter* wordConverter = nullptr;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "convert_fuzzer: %s\n", what);
  std::abort();
}

// A result can be much longer than its text (a digit becomes a number tag,
// a kanji several morae).
size_t Capacity(size_t units) { return 64 + 64 * units; }

void ConvertUtf8(const char* text) {
  const size_t capacity = Capacity(std::strlen(text));
  std::unique_ptr<char[]> full(new char[capacity]);
  Require(Yomiran_Convert_utf8(converter, text, full.get(), capacity) == YOMIRAN_OK,
          "UTF-8 conversion failed");
  const size_t length = std::strlen(full.get());
  // Exactly length + 1 bytes fit; length bytes do not, and stay empty.
  std::unique_ptr<char[]> exact(new char[length + 1]);
  Require(Yomiran_Convert_utf8(converter, text, exact.get(), length + 1) == YOMIRAN_OK &&
              std::strcmp(exact.get(), full.get()) == 0,
          "UTF-8 result differs in a buffer of its size");
  if (length > 0) {
    Require(Yomiran_Convert_utf8(converter, text, exact.get(), length) ==
                    YOMIRAN_ERR_NO_PATH_OR_SIZE &&
                exact[0] == 0,
            "UTF-8 result taken by a buffer one byte short");
  }
}

void ConvertSjis(const char* text) {
  const size_t capacity = Capacity(std::strlen(text));
  std::unique_ptr<char[]> full(new char[capacity]);
  Require(Yomiran_Convert_sjis(converter, text, full.get(), static_cast<int32_t>(capacity)) ==
              YOMIRAN_OK,
          "code-page conversion failed");
  const size_t length = std::strlen(full.get());
  if (text[0] == 0) return;  // nothing converted: 0 whatever the size
  // The result and its terminator fill the buffer exactly: 105, result kept.
  std::unique_ptr<char[]> exact(new char[length + 1]);
  Require(Yomiran_Convert_sjis(converter, text, exact.get(), static_cast<int32_t>(length + 1)) ==
                  YOMIRAN_ERR_NO_PATH_OR_SIZE &&
              std::strcmp(exact.get(), full.get()) == 0,
          "code-page result differs in a buffer of its size");
}

void ConvertUtf16(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i + 1 < size; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  text.resize(std::char_traits<char16_t>::length(text.c_str()));
  const size_t capacity = Capacity(text.size());
  std::unique_ptr<char16_t[]> full(new char16_t[capacity]);
  Require(Yomiran_Convert_utf16(converter, text.c_str(), full.get(), capacity) == YOMIRAN_OK,
          "UTF-16 conversion failed");
  const std::u16string result(full.get());
  // A buffer for half the result receives its first half, cut silently.
  const size_t half = result.size() / 2;
  std::unique_ptr<char16_t[]> cut(new char16_t[half + 1]);
  Require(Yomiran_Convert_utf16(converter, text.c_str(), cut.get(), half + 1) == YOMIRAN_OK &&
              result.compare(0, half, cut.get()) == 0 && cut[half] == 0,
          "UTF-16 result not cut to the buffer");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int code = -1;
  converter = Yomiran_Create(YOMIRAN_SYSTEM_DICTIONARY_DIR, &code);
  if (converter == nullptr) {
    std::fprintf(stderr, "convert_fuzzer: no dictionary in %s (code %d); build it first\n",
                 YOMIRAN_SYSTEM_DICTIONARY_DIR, code);
    std::exit(1);
  }
  wordConverter = new yomiran::Converter();
  yomiran::FileProblem problem;
  if (wordConverter->Open(yomiran::DictionaryFiles{YOMIRAN_SYSTEM_DICTIONARY_DIR, ""}, &problem) !=
      YOMIRAN_OK) {
    std::fprintf(stderr, "convert_fuzzer: %s does not open\n", problem.path.c_str());
    std::exit(1);
  }
  wordConverter->set_words(true);
  return 0;
}

void ConvertWithWords(const char* text) {
  yomiran::Converter& inner = *wordConverter;
  const std::string utf8(text);
  size_t inputUnits = 0;
  bool rendered = false;
  const int code = inner.ConvertUtf8(utf8, [&](const std::u16string&) {
    // The text converted ends at its first zero unit.
    inputUnits = std::char_traits<char16_t>::length(inner.engine().input.c_str());
    const yomiran::PhoneticSentence& sentence = inner.sentence();
    uint32_t end = 0;
    for (const yomiran::SentenceWord& word : sentence.words) {
      Require(word.start == end, "the words leave a gap or overlap");
      end = word.start + word.length;
    }
    Require(sentence.words.empty() ? inputUnits == 0 || sentence.phrases.empty()
                                   : end == inputUnits,
            "the words do not reach the end of the text");
    std::string out;
    std::string error;
    rendered = yomiran::RenderWords(utf8, sentence, &out, &error) &&
               yomiran::RenderJson(utf8, sentence, &out, &error);
    const std::u16string input(inner.engine().input.c_str(), inputUnits);
    std::vector<yomiran::OpenJTalkFeature> features;
    rendered = rendered && yomiran::DescribeOpenJTalkFeatures(input, sentence, &features, &error);
    std::string strings;
    for (size_t i = 0; i < features.size(); ++i) {
      strings += features[i].string;
      const int32_t flag = features[i].chainFlag;
      Require(i == 0 ? flag == -1 : flag == 0 || flag == 1,
              "a feature's chain_flag is not -1 first, then 0 or 1");
    }
    Require(sentence.words.empty() || strings == yomiran::Utf8(input),
            "the features' strings do not tile the text");
    std::vector<std::string> labels;
    rendered = rendered && yomiran::WriteOpenJTalkLabels(features, &labels, &error);
    for (const std::string& label : labels) {
      Require(yomiran::CheckFullContextLabel(label, &error),
              "a label of the text is not one the synthesizer takes");
    }
    return YOMIRAN_OK;
  });
  Require(code == YOMIRAN_OK && rendered, "the words form, JSON or the labels failed");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ConvertUtf8(bytes.c_str());
  ConvertWithWords(bytes.c_str());
  ConvertSjis(bytes.c_str());
  ConvertUtf16(data, size);
  return 0;
}
