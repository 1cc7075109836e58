// Short pieces appended to a string through a buffer on the stack: the
// string's append (which checks its capacity and may grow it) runs once
// for many pieces, as when a word's kana are written mora by mora.
#ifndef YOMIRAN_BASE_PIECE_WRITER_H_
#define YOMIRAN_BASE_PIECE_WRITER_H_

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace yomiran {

// Appends to *out what is put, at the latest when it is destroyed; out
// must outlive it and not be changed by anything else meanwhile.
class PieceWriter {
 public:
  explicit PieceWriter(std::string* out) : out_(out) {}
  ~PieceWriter() { Flush(); }
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;

  void Put(std::string_view text) {
    if (text.size() > sizeof bytes_ - size_) {
      Flush();
      if (text.size() > sizeof bytes_) {
        out_->append(text);
        return;
      }
    }
    std::memcpy(bytes_ + size_, text.data(), text.size());
    size_ += text.size();
  }

  // Appends what is buffered.
  void Flush() {
    out_->append(bytes_, size_);
    size_ = 0;
  }

 private:
  std::string* const out_;
  char bytes_[128];
  size_t size_ = 0;
};

}  // namespace yomiran

#endif  // YOMIRAN_BASE_PIECE_WRITER_H_
