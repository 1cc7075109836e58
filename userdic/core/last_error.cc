#include "userdic/core/last_error.h"

#include <cstdio>

#include "wordlist/goiroku_messages.h"

namespace yomiran {
namespace {

// Room for the longest message and a number of 11 characters.
char lastError[256] = "";

bool HasPosition(int code) { return code >= 300 && code <= 315; }

}  // namespace

void SetLastError(int code, int32_t position) {
  if (HasPosition(code)) {
    std::snprintf(lastError, sizeof lastError, "%d%s", static_cast<int>(position),
                  MessageText(code));
  } else {
    std::snprintf(lastError, sizeof lastError, "%s", MessageText(code));
  }
}

const char* LastError() { return lastError; }

}  // namespace yomiran
