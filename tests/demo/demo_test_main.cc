// Runs the tests of the demonstration program with one Application. Listing
// the tests needs no windowing system, so none is connected for it.
#include <gtest/gtest.h>

#include "demo/ui/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests run the program to its exit in a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  yomiran::ui::Application application(argc, argv, u"YomiranDemo");
  return RUN_ALL_TESTS();
}
