// Text written at the end of a string through a pointer, for the renderers
// that write many short pieces.
#ifndef YOMIRAN_NOTATION_TEXT_ROOM_H_
#define YOMIRAN_NOTATION_TEXT_ROOM_H_

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace yomiran {

// Room made at the end of a string for at most a known number of bytes,
// written through a pointer: the many short pieces of a phrase or a word
// then cost a copy each rather than a call that checks the capacity. The
// string takes the length written when the room is closed.
class TextRoom {
 public:
  TextRoom(std::string* out, size_t most) : out_(out), start_(out->size()) {
    out->resize(start_ + most);
    at_ = &(*out)[start_];
  }
  ~TextRoom() { out_->resize(static_cast<size_t>(at_ - out_->data())); }
  TextRoom(const TextRoom&) = delete;
  TextRoom& operator=(const TextRoom&) = delete;

  template <size_t N>
  void Put(const char (&text)[N]) {
    std::memcpy(at_, text, N - 1);
    at_ += N - 1;
  }
  void Put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void Put(char c) { *at_++ = c; }
  template <typename Number>
  void PutNumber(Number value) {
    at_ = std::to_chars(at_, at_ + kMostDigits, value).ptr;
  }
  // A JSON string of valid UTF-8 text: quotes, backslashes and control
  // characters escaped; MostEscaped(text.size()) bytes at the most.
  void PutString(std::string_view text) {
    *at_++ = '"';
    PutEscaped(text);
    *at_++ = '"';
  }
  // The same without the quotes (any cut of a text: the escapes are of
  // single bytes).
  void PutEscaped(std::string_view text) {
    const char* from = text.data();
    const char* const end = from + text.size();
    // Eight bytes at a time while none of them needs escaping, then byte
    // by byte (most texts need none, and most are short).
    while (end - from >= 8) {
      const uint64_t bytes = EightBytes(from);
      if (NeedsEscape(bytes)) break;
      std::memcpy(at_, from, 8);
      at_ += 8;
      from += 8;
    }
    for (; from < end; ++from) {
      const unsigned char byte = static_cast<unsigned char>(*from);
      if (byte >= 0x20 && byte != '"' && byte != '\\') {
        *at_++ = static_cast<char>(byte);
      } else if (byte < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        Put("\\u00");
        *at_++ = kHex[byte >> 4];
        *at_++ = kHex[byte & 15];
      } else {
        *at_++ = '\\';
        *at_++ = static_cast<char>(byte);
      }
    }
  }

  // Whether a JSON string of text needs no escape.
  static bool IsPlain(std::string_view text) {
    const char* from = text.data();
    const char* const end = from + text.size();
    for (; end - from >= 8; from += 8)
      if (NeedsEscape(EightBytes(from))) return false;
    for (; from < end; ++from) {
      const unsigned char byte = static_cast<unsigned char>(*from);
      if (byte < 0x20 || byte == '"' || byte == '\\') return false;
    }
    return true;
  }

  static constexpr size_t kMostDigits = 20;
  static constexpr size_t MostEscaped(size_t bytes) { return 6 * bytes + 2; }

 private:
  static uint64_t EightBytes(const char* from) {
    uint64_t bytes;
    std::memcpy(&bytes, from, 8);
    return bytes;
  }

  // Whether any of the eight bytes is below 0x20, a quote or a backslash:
  // (v - 0x01…) & ~v & 0x80… is set where v has a zero byte, with no false
  // answer for the word as a whole (a borrow sets a higher byte only after
  // a zero below it); below 0x20 alike with 0x20… subtracted.
  static bool NeedsEscape(uint64_t bytes) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHigh = 0x8080808080808080;
    const uint64_t quote = bytes ^ (kOnes * '"');
    const uint64_t backslash = bytes ^ (kOnes * '\\');
    return (((bytes - kOnes * 0x20) & ~bytes) | ((quote - kOnes) & ~quote) |
            ((backslash - kOnes) & ~backslash)) &
           kHigh;
  }

  std::string* const out_;
  const size_t start_;
  char* at_;
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_TEXT_ROOM_H_
