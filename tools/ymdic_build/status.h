// The outcome of one step of the dictionary build: success, or a message
// that names the file and what is wrong with it.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_STATUS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_STATUS_H_

#include <string>
#include <utility>

namespace yomiran {
namespace dicbuild {

class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status(); }
  static Status Error(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !failed_; }
  const std::string& message() const { return message_; }

  // The same failure with context in front: "sys.dic: " + message.
  Status Within(const std::string& context) const {
    return ok() ? *this : Error(context + ": " + message_);
  }

 private:
  Status() = default;
  explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

  bool failed_ = false;
  std::string message_;
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_STATUS_H_
