/*
 * Derives one path from the other purely as text, without touching the disk.
 */
#include "wordlist/user_dictionary_path.h"

#include <string_view>

namespace yomiran {

bool SystemDictionaryPathFor(const char* dicPath, std::string* systemPath) {
  constexpr std::string_view kUserName = "ym_user.dic";
  if (dicPath == nullptr) return false;
  const std::string_view path(dicPath);
  // The length is tested first because the subtraction would wrap for a shorter path and substr
  // would then throw.
  if (path.size() < kUserName.size() ||
      path.substr(path.size() - kUserName.size()) != kUserName)
    return false;
  systemPath->assign(path.substr(0, path.size() - kUserName.size()));
  systemPath->append("ymdic.bin");
  return true;
}

}  // namespace yomiran
