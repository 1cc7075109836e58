// The last-error text: the library's only state across calls. One
// process-wide text, so calls of the library must not overlap.
#ifndef YOMIRAN_USERDIC_CORE_LAST_ERROR_H_
#define YOMIRAN_USERDIC_CORE_LAST_ERROR_H_

#include <cstdint>

namespace yomiran {

// Replaces the last-error text with the message of code; for the codes
// 300-315 the decimal number position precedes it ("0:表記がない").
// Allocates nothing and cannot fail.
void SetLastError(int code, int32_t position);

// The last-error text; empty until the first failure. Owned here, valid until
// the next SetLastError.
const char* LastError();

}  // namespace yomiran

#endif  // YOMIRAN_USERDIC_CORE_LAST_ERROR_H_
