// Runs the tests of the demonstration program with one Application. Listing
// the tests needs no windowing system, so none is connected for it.
#include <gtest/gtest.h>

#include "demo/ui/application.h"

#if !defined(_WIN32)
// Read by LeakSanitizer, when present. A death test ends the program with
// exit() while the windowing system is connected (no dictionary chosen at
// start-up); fontconfig's caches are still held then.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests run the program to its exit in a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  yomiran::ui::Application application(argc, argv, u"YomiranDemo");
  return RUN_ALL_TESTS();
}
