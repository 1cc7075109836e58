/*
 * Tests a mora code against fixed inclusive ranges; 0 and codes above 149 lie outside them all.
 */
#include "converter/accent/mora_classes.h"

namespace yomiran {

bool HasVoicelessOnset(uint8_t code) {
  return (code >= 15 && code <= 29) || (code >= 35 && code <= 38) ||
         (code >= 74 && code <= 78) || (code >= 83 && code <= 96) ||
         (code >= 101 && code <= 104) || (code >= 131 && code <= 135) ||
         (code >= 140 && code <= 149);
}

}  // namespace yomiran
