// Arbitrary bytes as ymdic.bin and ym_user.dic: creation must give a code,
// and an instance that was created must convert a short text, without ever
// reading outside the files. The internal converter, over the same bytes,
// must take what creation took and convert with the words made and rendered,
// so that the sections only the words read (part-of-speech names, base
// forms and readings) are reached too.
//
// Input: a 4-byte little-endian length n, then n bytes of ymdic.bin, then
// the bytes of ym_user.dic (none: no user dictionary).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Yomiran.h"
#include "converter/core/converter.h"
#include "notation/renderers.h"

namespace {

std::string MakeFolder() {
  char pattern[] = "/tmp/yomiran-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  return pattern;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = MakeFolder();
  if (size < 4) return 0;
  size_t systemSize = data[0] | (data[1] << 8) | (data[2] << 16) | (size_t{data[3]} << 24);
  data += 4;
  size -= 4;
  if (systemSize > size) systemSize = size;
  const std::string user = folder + "/ym_user.dic";
  WriteFile(folder + "/ymdic.bin", data, systemSize);
  if (systemSize < size) {
    WriteFile(user, data + systemSize, size - systemSize);
  } else {
    unlink(user.c_str());
  }

  int code = -1;
  ConverterHandle* handle = Yomiran_Create(folder.c_str(), &code);
  if ((handle == nullptr) != (code != 0)) std::abort();
  constexpr char kText[] = "東京都に行きます。ABCD 123";
  if (handle != nullptr) {
    char out[256];
    Yomiran_Convert_utf8(handle, kText, out, sizeof out);
    Yomiran_Release(handle);
  }
  yomiran::Converter words;
  const yomiran::ByteView userImage =
      systemSize < size ? yomiran::ByteView{data + systemSize, size - systemSize}
                        : yomiran::ByteView{};
  const int attached = words.Attach(yomiran::ByteView{data, systemSize}, userImage);
  if (code == 0 && attached != 0) std::abort();
  if (attached == 0) {
    words.set_words(true);
    words.ConvertUtf8(kText, [&](const std::u16string&) {
      std::string rendered;
      std::string error;
      yomiran::RenderWords(kText, words.sentence(), &rendered, &error);
      return 0;
    });
  }
  return 0;
}
