// Text written at the end of a string through a pointer, for the renderers
// that write many short pieces.
#ifndef YOMIRAN_NOTATION_TEXT_ROOM_H_
#define YOMIRAN_NOTATION_TEXT_ROOM_H_

#include <charconv>
#include <cstddef>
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
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char byte = static_cast<unsigned char>(text[i]);
      if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
      Put(text.substr(plain, i - plain));
      plain = i + 1;
      if (byte < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        Put("\\u00");
        *at_++ = kHex[byte >> 4];
        *at_++ = kHex[byte & 15];
      } else {
        *at_++ = '\\';
        *at_++ = static_cast<char>(byte);
      }
    }
    Put(text.substr(plain));
    *at_++ = '"';
  }

  static constexpr size_t kMostDigits = 20;
  static constexpr size_t MostEscaped(size_t bytes) { return 6 * bytes + 2; }

 private:
  std::string* const out_;
  const size_t start_;
  char* at_;
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_TEXT_ROOM_H_
