/*
 * Loads the dictionary file into the caller's string and reports an empty file as a failure too.
 */
#include "tests/reliability/system_dictionary.h"

#include "base/file_reader.h"

namespace yomiran {
namespace testing {

bool ReadSystemDictionary(std::string* image) {
  const std::string path = std::string(kSystemDictionaryFolder) + "/ymdic.bin";
  return ReadWholeFile(path, image) == FileReadResult::kRead && !image->empty();
}

}  // namespace testing
}  // namespace yomiran
