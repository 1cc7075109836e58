#include "converter/accent/mora_classes.h"

#include <array>

namespace yomiran {
namespace {

// The devoiceable morae, in the order of their devoiced codes 153-169:
// キ ク ス スィ ティ トゥ ヒ フ ピ プ シ シュ チ チュ ツ ツィ フィ.
constexpr uint8_t kDevoiceableMorae[] = {16, 17,  21, 22, 28, 29, 36,  145, 75,
                                         76, 87,  89, 92, 94, 140, 142, 147};
constexpr int kDevoiceableCount = sizeof(kDevoiceableMorae);
static_assert(kFirstDevoicedCode + kDevoiceableCount - 1 == kLastMoraCode,
              "devoiced codes end at 169");

// kDevoiceableMorae turned around: the devoiced code of every byte, 0 for
// the bytes that have none. Devoicing asks this of nearly every mora.
constexpr std::array<uint8_t, 256> MakeDevoicedCodes() {
  std::array<uint8_t, 256> codes{};
  for (int i = 0; i < kDevoiceableCount; ++i)
    codes[kDevoiceableMorae[i]] = static_cast<uint8_t>(kFirstDevoicedCode + i);
  return codes;
}
constexpr std::array<uint8_t, 256> kDevoicedCodes = MakeDevoicedCodes();

}  // namespace

bool HasVoicelessOnset(uint8_t code) {
  return (code >= 15 && code <= 29) || (code >= 35 && code <= 38) ||
         (code >= 74 && code <= 78) || (code >= 83 && code <= 96) ||
         (code >= 101 && code <= 104) || (code >= 131 && code <= 135) ||
         (code >= 140 && code <= 149);
}

uint8_t DevoicedCode(uint8_t code) { return kDevoicedCodes[code]; }

uint8_t UndevoicedCode(uint8_t code) {
  const int index = code - kFirstDevoicedCode;
  if (index < 0 || index >= kDevoiceableCount) return code;
  return kDevoiceableMorae[index];
}

}  // namespace yomiran
