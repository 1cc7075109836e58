#include "tests/reliability/system_dictionary.h"

#include <fstream>
#include <sstream>

#include "converter/core/utf8.h"

namespace yomiran {
namespace testing {

bool ReadSystemDictionary(std::string* image) {
  std::ifstream in(std::string(kSystemDictionaryFolder) + "/ymdic.bin", std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  *image = bytes.str();
  return !image->empty();
}

}  // namespace testing
}  // namespace yomiran
