// A test suite's converter instance over a dictionary image in memory.
#ifndef YOMIRAN_TESTS_SUPPORT_CONVERTER_OVER_IMAGE_H_
#define YOMIRAN_TESTS_SUPPORT_CONVERTER_OVER_IMAGE_H_

#include <gtest/gtest.h>

#include <string>

#include "Yomiran.h"

namespace yomiran {
namespace testing {

// The fixture of a suite whose tests convert through handle_: MakeImage()
// builds the system dictionary image once for the suite, Yomiran_Create_Ptr
// makes the instance over it (without a user dictionary), and both go when
// the suite ends. Base is the gtest class to derive from: ::testing::Test,
// or ::testing::TestWithParam<T> for parameterized suites.
template <typename Base, std::string (*MakeImage)()>
class ConverterOverImage : public Base {
 protected:
  static void SetUpTestSuite() {
    image_ = new std::string(MakeImage());
    int code = -1;
    handle_ = Yomiran_Create_Ptr(image_->data(), nullptr, &code);
    ASSERT_EQ(code, 0);
  }
  static void TearDownTestSuite() {
    Yomiran_Release(handle_);
    handle_ = nullptr;
    delete image_;
    image_ = nullptr;
  }

  static inline std::string* image_ = nullptr;
  static inline ConverterHandle* handle_ = nullptr;
};

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_SUPPORT_CONVERTER_OVER_IMAGE_H_
