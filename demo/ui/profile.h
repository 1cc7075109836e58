// Profile strings kept in an INI file: "[section]" lines, each followed by
// "key=value" lines. The file is UTF-8; section and key names compare
// without regard to ASCII case, and blanks around names and values are not
// part of them. Lines are read ending in LF or CR LF; the lines it writes
// end in LF, on Windows as elsewhere. The file is read at every lookup and
// saved as a whole (SaveFile) at every write, so several programs may share
// it.
#ifndef YOMIRAN_DEMO_UI_PROFILE_H_
#define YOMIRAN_DEMO_UI_PROFILE_H_

#include <string>
#include <string_view>
#include <utility>

namespace yomiran {
namespace ui {

class Profile {
 public:
  // A profile without a file: lookups give their fallback, writes fail.
  Profile() = default;
  // path: a narrow path (see NarrowPath). The file need not exist.
  explicit Profile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // The value of key in section; fallback when the file, the section or the
  // key is missing.
  std::u16string GetString(std::u16string_view section, std::u16string_view key,
                           std::u16string_view fallback) const;

  // Sets key in section to value, adding the section or the key at its end
  // when missing; every other line stays. Returns false when the file could
  // not be written (see SaveFile for what is left then). A line break in
  // value ends it.
  bool WriteString(std::u16string_view section, std::u16string_view key,
                   std::u16string_view value) const;

 private:
  std::string path_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_PROFILE_H_
