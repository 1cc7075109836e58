// The exported functions: argument checks, encodings and result codes at the
// C boundary, over the one converter (converter/core/converter.h). No
// exception leaves this file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/code_page.h"
#include "converter/core/converter.h"

using yomiran::ByteView;
using yomiran::FileProblem;
using yomiran::FileReadResult;

namespace {

// The messages of a dictionary file that could not be read, on the standard
// error stream; a missing file is no message.
void ReportProblem(const FileProblem& problem) {
  // The results are listed without a default, so a compiler can point out a new FileReadResult
  // that has no case yet.
  switch (problem.read) {
    case FileReadResult::kRead:
    case FileReadResult::kNoFile:
      return;
    case FileReadResult::kNoMemory:
      std::fputs("can not alloc memory(file_load)\n", stderr);
      return;
    case FileReadResult::kNotOpened:
    case FileReadResult::kNotRegular:
    case FileReadResult::kTooLarge:
      std::fprintf(stderr, "%s: %s\n", problem.path.c_str(),
                   yomiran::ReadFailureCause(problem.read, problem.error));
      return;
    case FileReadResult::kShortRead:
      std::fputs("can not read data (file_load)\n", stderr);
      return;
  }
}

// What the three convert functions share: the argument check and the
// emptied output; convert() does the rest through the converter.
template <typename Unit, typename Size, typename Conversion>
int ConvertChecked(ConverterHandle* handle, const Unit* input, Unit* output, Size size,
                   Conversion convert) {
  // size counts the units of output with the terminator; a non-zero size is what makes the write
  // below and the size - 1 in the UTF-16 function valid.
  if (handle == nullptr || input == nullptr || output == nullptr || size == 0)
    return YOMIRAN_ERR_ARGUMENT;
  // Emptied before the conversion, so that a failure which writes nothing leaves an empty string
  // behind. input and output must not start at the same address, or this would empty the input as
  // well.
  output[0] = 0;
  if (input[0] == 0) return YOMIRAN_OK;
  try {
    return convert(handle->converter);
  } catch (...) {
    return YOMIRAN_ERR_INTERNAL;
  }
}

// On success the caller owns the handle; otherwise it gets null, with the code from Open passed on
// unchanged.
ConverterHandle* CreateFromFolder(const char* folder, int* code) {
  auto* handle = new ConverterHandle;
  yomiran::DictionaryFiles files;
  files.folder = folder;
  files.skipUnreadableFolderUser = true;
  FileProblem problem;
  *code = handle->converter.Open(files, &problem);
  // Reported before the code is looked at, so a problem that Open records while still succeeding
  // reaches the error stream too.
  ReportProblem(problem);
  if (*code != YOMIRAN_OK) {
    delete handle;
    return nullptr;
  }
  return handle;
}

ConverterHandle* CreateFromImages(const void* systemImage, const void* userImage,
                                  int* code) {
  auto* handle = new ConverterHandle;
  // The C interface passes no lengths, so both views carry kUnbounded in place of a size. Only
  // systemImage has been tested for null by Yomiran_Create_Ptr; userImage goes on as given.
  const ByteView system{static_cast<const uint8_t*>(systemImage), ByteView::kUnbounded};
  const ByteView user{static_cast<const uint8_t*>(userImage), ByteView::kUnbounded};
  *code = handle->converter.Attach(system, user);
  if (*code != YOMIRAN_OK) {
    delete handle;
    return nullptr;
  }
  return handle;
}

}  // namespace

extern "C" {

YOMIRAN_API ConverterHandle* Yomiran_Create(const char* folder, int* code) {
  // With no place to put a result code, a failure could not be explained, so nothing is tried.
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

// Takes back a handle from either create function. Null is allowed, since delete does nothing with
// it.
YOMIRAN_API void Yomiran_Release(ConverterHandle* handle) { delete handle; }

YOMIRAN_API int Yomiran_Convert_utf16(ConverterHandle* handle, const char16_t* input,
                                      char16_t* output, uint32_t size) {
  return ConvertChecked(handle, input, output, size, [&](yomiran::Converter& converter) {
    return converter.Convert(input, [&](const std::u16string& result) {
      // A longer result is cut and still gives YOMIRAN_OK: with size 4, a result of 6 units leaves
      // 3 units and the terminator. The UTF-8 function refuses instead.
      const size_t count = std::min<size_t>(result.size(), size - 1);
      std::memcpy(output, result.data(), count * sizeof(char16_t));
      output[count] = 0;
      return static_cast<int>(YOMIRAN_OK);
    });
  });
}

YOMIRAN_API int Yomiran_Convert_utf8(ConverterHandle* handle, const char* input,
                                     char* output, uint32_t size) {
  return ConvertChecked(handle, input, output, size, [&](yomiran::Converter& converter) {
    return converter.ConvertUtf8(input, [&](const std::u16string& result) {
      // The buffer belongs to the converter's engine and outlives this call, so the previous
      // result has to be cleared before the new bytes are appended.
      std::string& bytes = converter.engine().outputBytes;
      bytes.clear();
      yomiran::AppendUtf8FromUtf16(result.data(), result.size(), &bytes);
      // The terminator needs a byte of its own: with size 10, 9 bytes fit and 10 are refused. The
      // output then still holds the empty string from ConvertChecked.
      if (bytes.size() >= size) return static_cast<int>(YOMIRAN_ERR_NO_PATH_OR_SIZE);
      std::memcpy(output, bytes.data(), bytes.size());
      output[bytes.size()] = 0;
      return static_cast<int>(YOMIRAN_OK);
    });
  });
}

YOMIRAN_API int Yomiran_Convert_sjis(ConverterHandle* handle, const char* input,
                                     char* output, int32_t size) {
  return ConvertChecked(handle, input, output, size, [&](yomiran::Converter& converter) {
    // Has to live until Convert returns, because Convert reads the decoded input through the bare
    // pointer from c_str().
    std::u16string text;
    if (!yomiran::AnsiToUtf16(input, &text)) return static_cast<int>(YOMIRAN_ERR_CODE_PAGE);
    return converter.Convert(text.c_str(), [&](const std::u16string& result) {
      // An exact fit and a result that does not fit give different codes: the second leaves the
      // switch and ends in YOMIRAN_ERR_INTERNAL.
      switch (yomiran::Utf16ToAnsi(result, output, size)) {
        case yomiran::kAnsiFits: return static_cast<int>(YOMIRAN_OK);
        case yomiran::kAnsiExactFit: return static_cast<int>(YOMIRAN_ERR_NO_PATH_OR_SIZE);
        case yomiran::kAnsiDoesNotFit: break;
      }
      return static_cast<int>(YOMIRAN_ERR_INTERNAL);
    });
  });
}

}  // extern "C"
