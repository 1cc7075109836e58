// The exported functions: argument checks, encodings and result codes at the
// C boundary. No exception leaves this file.
#include <cstring>
#include <new>
#include <string>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/code_page.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"

using yomiran::ByteView;
using yomiran::ConversionEngine;
using yomiran::ViewOf;

namespace {

void Destroy(ConverterHandle* handle) {
  delete handle->engine;
  delete handle;
}

// What the three convert functions share: the argument check, the emptied
// output and the empty input; then convert() does the rest, and the memory
// of a long conversion is given back. An unexpected failure (exhaustion of
// memory) becomes 100.
template <typename Unit, typename Size, typename Conversion>
int ConvertChecked(ConverterHandle* handle, const Unit* input, Unit* output, Size size,
            Conversion convert) {
  if (handle == nullptr || input == nullptr || output == nullptr || size == 0)
    return YOMIRAN_ERR_ARGUMENT;
  output[0] = 0;
  if (input[0] == 0) return YOMIRAN_OK;
  int code;
  try {
    code = convert();
  } catch (...) {
    code = YOMIRAN_ERR_INTERNAL;
  }
  yomiran::ReleaseExcessWorkingMemory(handle->engine);
  return code;
}

ConverterHandle* CreateFromFolder(const char* folder, int* code) {
  ConverterHandle* handle = new ConverterHandle;
  const bool hasSystem = yomiran::LoadWholeFile(
      yomiran::DictionaryPath(folder, "ymdic.bin"), &handle->systemImage);
  const bool hasUser = yomiran::LoadWholeFile(
      yomiran::DictionaryPath(folder, "ym_user.dic"), &handle->userImage);
  if (!hasSystem) {
    Destroy(handle);
    *code = YOMIRAN_ERR_SYSTEM_DIC_LOAD;
    return nullptr;
  }
  handle->engine = new ConversionEngine;
  const ByteView user = hasUser ? ViewOf(handle->userImage) : ByteView{};
  *code = yomiran::AttachImages(handle->engine, ViewOf(handle->systemImage), user);
  if (*code != YOMIRAN_OK) {
    Destroy(handle);
    return nullptr;
  }
  return handle;
}

ConverterHandle* CreateFromImages(const void* systemImage, const void* userImage,
                                  int* code) {
  ConverterHandle* handle = new ConverterHandle;
  handle->engine = new ConversionEngine;
  const ByteView system{static_cast<const uint8_t*>(systemImage), ByteView::kUnbounded};
  const ByteView user{static_cast<const uint8_t*>(userImage), ByteView::kUnbounded};
  *code = yomiran::AttachImages(handle->engine, system, user);
  if (*code != YOMIRAN_OK) {
    Destroy(handle);
    return nullptr;
  }
  return handle;
}

}  // namespace

extern "C" {

YOMIRAN_API ConverterHandle* Yomiran_Create(const char* folder, int* code) {
  if (code == nullptr) return nullptr;
  if (folder == nullptr) {
    *code = YOMIRAN_ERR_ARGUMENT;
    return nullptr;
  }
  try {
    return CreateFromFolder(folder, code);
  } catch (...) {
    *code = YOMIRAN_ERR_SYSTEM_DIC_LOAD;
    return nullptr;
  }
}

YOMIRAN_API ConverterHandle* Yomiran_Create_Ptr(const void* systemImage,
                                                const void* userImage, int* code) {
  if (code == nullptr) return nullptr;
  if (systemImage == nullptr) {
    *code = YOMIRAN_ERR_ARGUMENT;
    return nullptr;
  }
  try {
    return CreateFromImages(systemImage, userImage, code);
  } catch (...) {
    *code = YOMIRAN_ERR_SYSTEM_DIC_LOAD;
    return nullptr;
  }
}

YOMIRAN_API void Yomiran_Release(ConverterHandle* handle) {
  if (handle != nullptr) Destroy(handle);
}

YOMIRAN_API int Yomiran_Convert_utf16(ConverterHandle* handle, const char16_t* input,
                                      char16_t* output, uint32_t size) {
  return ConvertChecked(handle, input, output, size, [&]() {
    std::u16string& result = handle->engine->result;
    const int code = yomiran::Convert(handle->engine, input, &result);
    if (code != YOMIRAN_OK) return code;
    const size_t count = std::min<size_t>(result.size(), size - 1);
    std::memcpy(output, result.data(), count * sizeof(char16_t));
    output[count] = 0;
    return static_cast<int>(YOMIRAN_OK);
  });
}

YOMIRAN_API int Yomiran_Convert_utf8(ConverterHandle* handle, const char* input,
                                     char* output, uint32_t size) {
  return ConvertChecked(handle, input, output, size, [&]() {
    std::u16string& text = handle->engine->input;
    text.clear();
    yomiran::AppendUtf16FromUtf8(input, &text);
    std::u16string& result = handle->engine->result;
    // The driver sees the text up to its first zero unit.
    const int code = yomiran::Convert(handle->engine, text.c_str(), &result);
    if (code != YOMIRAN_OK) return code;
    std::string& bytes = handle->engine->outputBytes;
    bytes.clear();
    yomiran::AppendUtf8FromUtf16(result.data(), result.size(), &bytes);
    if (bytes.size() >= size) return static_cast<int>(YOMIRAN_ERR_NO_PATH_OR_SIZE);
    std::memcpy(output, bytes.data(), bytes.size());
    output[bytes.size()] = 0;
    return static_cast<int>(YOMIRAN_OK);
  });
}

YOMIRAN_API int Yomiran_Convert_sjis(ConverterHandle* handle, const char* input,
                                     char* output, int32_t size) {
  return ConvertChecked(handle, input, output, size, [&]() {
    std::u16string text;
    if (!yomiran::AnsiToUtf16(input, &text)) return static_cast<int>(YOMIRAN_ERR_CODE_PAGE);
    std::u16string result;
    const int code = yomiran::Convert(handle->engine, text.c_str(), &result);
    if (code != YOMIRAN_OK) return code;
    switch (yomiran::Utf16ToAnsi(result, output, size)) {
      case yomiran::kAnsiFits: return static_cast<int>(YOMIRAN_OK);
      case yomiran::kAnsiExactFit: return static_cast<int>(YOMIRAN_ERR_NO_PATH_OR_SIZE);
      case yomiran::kAnsiDoesNotFit: break;
    }
    return static_cast<int>(YOMIRAN_ERR_INTERNAL);
  });
}

}  // extern "C"
