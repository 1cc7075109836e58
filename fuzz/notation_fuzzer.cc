// Arbitrary bytes, twice: as UTF-8 text converted on the real system
// dictionary, whose phonetic string must read; and as a phonetic string
// read directly (as UTF-8 and as UTF-16LE units), which may be refused
// but never crashes. Every string that reads must be written back by the
// phonetic renderer as it was, the prosody symbols must hold the phonemes
// in order, and the string with its numbers spoken must read again.
//
// The dictionary is the one the build made (build/dic/ymdic.bin).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "notation/phonetic_reader.h"
#include "notation/renderers.h"

namespace {

ConverterHandle* converter = nullptr;

void Require(bool condition, const char* what, const std::u16string& phonetic) {
  if (condition) return;
  std::string text;
  yomiran::AppendUtf8FromUtf16(phonetic.data(), phonetic.size(), &text);
  std::fprintf(stderr, "notation_fuzzer: %s: %s\n", what, text.c_str());
  std::abort();
}

bool HasNumberTag(const yomiran::PhoneticSentence& sentence) {
  for (const yomiran::PhoneticPhrase& phrase : sentence.phrases) {
    if (!phrase.numbers.empty()) return true;
  }
  return false;
}

// The prosody symbols without the marks, pauses as "pau": the phonemes.
std::vector<std::string> PhonemesOfProsody(const std::vector<std::string>& prosody) {
  std::vector<std::string> phonemes;
  for (const std::string& symbol : prosody) {
    if (symbol == "_") {
      phonemes.push_back("pau");
    } else if (symbol != "^" && symbol != "$" && symbol != "?" && symbol != "#" &&
               symbol != "[" && symbol != "]") {
      phonemes.push_back(symbol);
    }
  }
  return phonemes;
}

// Reads phonetic; when it reads, checks the renderers on it. Returns
// whether it read.
bool ReadAndRender(const std::u16string& phonetic) {
  yomiran::PhoneticSentence sentence;
  std::string error;
  if (!yomiran::ReadPhonetic(phonetic, &sentence, &error)) {
    Require(!error.empty() && sentence.phrases.empty(), "refused without a message", phonetic);
    return false;
  }
  Require(yomiran::RenderPhonetic(sentence) == phonetic, "not written back as read", phonetic);
  std::string kana;
  std::string json;
  std::u16string spoken;
  std::vector<std::string> phonemes;
  std::vector<std::string> prosody;
  const bool rendered = yomiran::RenderSpokenPhonetic(sentence, &spoken, &error) &&
                        yomiran::RenderKana(sentence, &kana, &error) &&
                        yomiran::RenderPhonemes(sentence, &phonemes, &error) &&
                        yomiran::RenderProsody(sentence, &prosody, &error) &&
                        yomiran::RenderJson("", sentence, &json, &error);
  if (!rendered) {
    Require(HasNumberTag(sentence), "not rendered without a number tag", phonetic);
    return true;
  }
  Require(PhonemesOfProsody(prosody) == phonemes, "prosody holds other phonemes", phonetic);
  // Spoken, the string reads again, without tags, as the same phrases.
  yomiran::PhoneticSentence spokenSentence;
  Require(yomiran::ReadPhonetic(spoken, &spokenSentence, &error) &&
              !HasNumberTag(spokenSentence) &&
              spokenSentence.phrases.size() == sentence.phrases.size(),
          "the spoken string does not read as the same phrases", phonetic);
  return true;
}

void ConvertAndRead(const std::string& text) {
  const size_t capacity = 64 + 64 * text.size();
  std::unique_ptr<char[]> result(new char[capacity]);
  if (Yomiran_Convert_utf8(converter, text.c_str(), result.get(), capacity) != YOMIRAN_OK) {
    std::fprintf(stderr, "notation_fuzzer: conversion failed\n");
    std::abort();
  }
  std::u16string phonetic;
  yomiran::AppendUtf16FromUtf8(result.get(), &phonetic);
  Require(ReadAndRender(phonetic), "the converter's string does not read", phonetic);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int code = -1;
  converter = Yomiran_Create(YOMIRAN_SYSTEM_DICTIONARY_DIR, &code);
  if (converter == nullptr) {
    std::fprintf(stderr, "notation_fuzzer: no dictionary in %s (code %d); build it first\n",
                 YOMIRAN_SYSTEM_DICTIONARY_DIR, code);
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ConvertAndRead(bytes.c_str());
  std::u16string utf8;
  yomiran::AppendUtf16FromUtf8(bytes.data(), bytes.size(), &utf8);
  ReadAndRender(utf8);
  std::u16string utf16;
  for (size_t i = 0; i + 1 < size; i += 2)
    utf16.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  ReadAndRender(utf16);
  return 0;
}
