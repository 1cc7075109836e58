// The system dictionary that the reliability tests convert with.
#ifndef YOMIRAN_TESTS_RELIABILITY_SYSTEM_DICTIONARY_H_
#define YOMIRAN_TESTS_RELIABILITY_SYSTEM_DICTIONARY_H_

#include <string>

namespace yomiran {
namespace testing {

// The folder that holds ymdic.bin.
constexpr const char kSystemDictionaryFolder[] = YOMIRAN_TEST_DICTIONARY_DIR;

// Reads the folder's ymdic.bin whole; false when it is absent.
bool ReadSystemDictionary(std::string* image);

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_RELIABILITY_SYSTEM_DICTIONARY_H_
