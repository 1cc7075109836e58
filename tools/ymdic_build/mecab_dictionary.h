// A compiled MeCab dictionary file: sys.dic (the words) or unk.dic (the
// unknown-word entries, keyed by character category name).
//
// Little-endian: a 72-byte header (magic = file size XOR 0xEF718F77,
// version 102, type, token count, left and right context sizes, the byte
// sizes of the three blocks, the charset name), then the double array keyed
// by the surface's UTF-8 bytes, the 16-byte tokens {u16 left id, u16 right
// id, u16 pos-id.def number, i16 cost, u32 feature offset, u32 unused}, and
// the zero-terminated feature strings. A key's value v names its tokens:
// v >> 8 is the first, v & 0xFF their number.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_DICTIONARY_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_DICTIONARY_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

enum class MecabDictionaryType : uint32_t { kSystem = 0, kUser = 1, kUnknown = 2 };

struct MecabToken {
  uint16_t leftId = 0;
  uint16_t rightId = 0;
  int16_t cost = 0;
  std::string_view feature;  // into the image
  // Index into MecabDictionary::surfaces(), or kNoSurface when no key of the
  // double array names the token.
  uint32_t surface = 0;
};

constexpr uint32_t kNoSurface = UINT32_MAX;

class MecabDictionary {
 public:
  // Decodes image, which must stay alive and unchanged while the features
  // are used. Fails, saying why, on anything that does not add up: sizes,
  // magic, version, type, charset, the double array, token ranges, feature
  // offsets.
  Status Parse(const std::string& image, MecabDictionaryType expectedType);

  uint32_t leftSize() const { return leftSize_; }
  uint32_t rightSize() const { return rightSize_; }
  // Tokens in file order, which is the order of their surfaces' bytes.
  const std::vector<MecabToken>& tokens() const { return tokens_; }
  // The surfaces (UTF-8) of the double array's keys, in byte order.
  const std::vector<std::string>& surfaces() const { return surfaces_; }
  // Tokens that no key names (MeCab could never produce them).
  size_t unreachedTokenCount() const { return unreachedTokens_; }

 private:
  uint32_t leftSize_ = 0;
  uint32_t rightSize_ = 0;
  std::vector<MecabToken> tokens_;
  std::vector<std::string> surfaces_;
  size_t unreachedTokens_ = 0;
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_DICTIONARY_H_
