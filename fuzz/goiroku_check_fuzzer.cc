// Arbitrary texts and numbers to Goiroku_Check: every entry gets one of the
// check's codes, a refused entry the message of its code with the number 0
// in front, an accepted one a number 0-27 and the last message unchanged.
//
// Input: a 4-byte little-endian part-of-speech number, then the surface, a
// zero byte and the reading (no zero byte: the reading is empty).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "Goiroku.h"

namespace {

void Require(bool condition, int code) {
  if (condition) return;
  std::fprintf(stderr, "goiroku_check_fuzzer: code %d, message \"%s\"\n", code,
               Goiroku_GetLastError());
  std::abort();
}

bool OneOf(int code, std::initializer_list<int> codes) {
  for (int known : codes)
    if (code == known) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const int32_t pos = static_cast<int32_t>(data[0] | (data[1] << 8) | (data[2] << 16) |
                                           (uint32_t{data[3]} << 24));
  const std::string texts(reinterpret_cast<const char*>(data + 4), size - 4);
  const size_t split = texts.find('\0');
  const std::string surface = texts.substr(0, split);
  const std::string reading = split == std::string::npos ? "" : texts.substr(split + 1);

  const std::string before = Goiroku_GetLastError();
  // A null text is the empty text.
  const int code = Goiroku_Check(surface.empty() ? nullptr : surface.c_str(),
                                 reading.empty() ? nullptr : reading.c_str(), pos);
  const std::string message = Goiroku_GetLastError();
  if (code == GOIROKU_OK) {
    Require(pos >= 0 && pos <= 27 && message == before, code);
    return 0;
  }
  Require(OneOf(code, {301, 303, 310, 311, 312, 313, 314, 315}), code);
  Require(message.compare(0, 2, "0:") == 0, code);
  return 0;
}
