/*
 * Decodes a whole sys.dic or unk.dic image into tokens and surfaces. The header is checked first,
 * and the block sizes it gives, once they add up to the file size, set the pointers to the three
 * blocks. A first pass fills the tokens from their fixed-size records and marks each as having no
 * surface. A second pass walks the keys of the double array and gives each token its surface.
 * Features stay views into the image, while surfaces are owned copies.
 */
#include "tools/ymdic_build/mecab_dictionary.h"

#include <cstring>

#include "base/byte_view.h"
#include "tools/ymdic_build/double_array.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr size_t kHeaderSize = 72;
constexpr uint32_t kMagicMask = 0xEF718F77;
constexpr uint32_t kVersion = 102;
constexpr size_t kUnitSize = 8;
constexpr size_t kTokenSize = 16;

// "UTF-8" in any of the spellings MeCab accepts.
bool IsUtf8Charset(const uint8_t* field, size_t size) {
  // Hyphens and underscores are dropped and ASCII capitals lowered, so "UTF-8" and "utf_8" both
  // end as "utf8". A field without a zero is read to its full size and no further.
  std::string name;
  for (size_t i = 0; i < size && field[i] != 0; ++i) {
    const char c = static_cast<char>(field[i]);
    if (c == '-' || c == '_') continue;
    name.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  return name == "utf8";
}

}  // namespace

// The results are cleared or overwritten as parsing goes on, so after a failure the object may
// hold part of the new file. Use the accessors only after an ok status.
Status MecabDictionary::Parse(const std::string& image, MecabDictionaryType expectedType) {
  tokens_.clear();
  surfaces_.clear();
  unreachedTokens_ = 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
  if (image.size() < kHeaderSize)
    return Status::Error("shorter than its header (" + std::to_string(image.size()) +
                         " bytes)");
  // The stored magic is the file size XOR the mask, so applying the mask again yields the size.
  if ((ReadU32(bytes) ^ kMagicMask) != image.size())
    return Status::Error("the magic does not match the file size (truncated or damaged)");
  if (ReadU32(bytes + 4) != kVersion)
    return Status::Error("version " + std::to_string(ReadU32(bytes + 4)) + ", expected " +
                         std::to_string(kVersion));
  if (ReadU32(bytes + 8) != static_cast<uint32_t>(expectedType))
    return Status::Error("dictionary type " + std::to_string(ReadU32(bytes + 8)) +
                         ", expected " + std::to_string(static_cast<uint32_t>(expectedType)));
  const uint32_t tokenCount = ReadU32(bytes + 12);
  leftSize_ = ReadU32(bytes + 16);
  rightSize_ = ReadU32(bytes + 20);
  const uint64_t arrayBytes = ReadU32(bytes + 24);
  const uint64_t tokenBytes = ReadU32(bytes + 28);
  const uint64_t featureBytes = ReadU32(bytes + 32);
  if (!IsUtf8Charset(bytes + 40, 32))
    return Status::Error("the charset is not UTF-8");
  // The sizes are 64-bit, so three large 32-bit values cannot wrap around to the file size. The
  // pointers into the blocks below rely on this check.
  if (kHeaderSize + arrayBytes + tokenBytes + featureBytes != image.size())
    return Status::Error("the block sizes do not add up to the file size");
  if (arrayBytes % kUnitSize != 0)
    return Status::Error("the double array is not a whole number of units");
  if (tokenBytes != static_cast<uint64_t>(tokenCount) * kTokenSize)
    return Status::Error("the token block does not hold " + std::to_string(tokenCount) +
                         " tokens");

  const uint8_t* array = bytes + kHeaderSize;
  const uint8_t* tokenBlock = array + arrayBytes;
  const char* features = reinterpret_cast<const char*>(tokenBlock + tokenBytes);

  tokens_.resize(tokenCount);
  for (uint32_t i = 0; i < tokenCount; ++i) {
    const uint8_t* t = tokenBlock + kTokenSize * i;
    MecabToken& token = tokens_[i];
    token.leftId = ReadU16(t);
    token.rightId = ReadU16(t + 2);
    // Skips the u16 at offset 4, the pos-id.def number, which is not kept.
    token.cost = ReadI16(t + 6);
    // The member's default of 0 is a valid surface index, so the marker has to be set here for the
    // key pass to tell unclaimed tokens apart.
    token.surface = kNoSurface;
    const uint32_t offset = ReadU32(t + 8);
    // The search for the terminator is limited to the rest of the feature block. An offset at or
    // past the block's end is never searched and fails like a missing terminator.
    const void* end = offset < featureBytes
                          ? std::memchr(features + offset, 0, featureBytes - offset)
                          : nullptr;
    if (end == nullptr)
      return Status::Error("the feature of token " + std::to_string(i) +
                           " does not lie inside the feature block");
    token.feature = std::string_view(features + offset,
                                     static_cast<const char*>(end) - (features + offset));
  }

  std::vector<DoubleArrayKey> keys;
  if (Status status = EnumerateDoubleArray(array, arrayBytes / kUnitSize, &keys); !status.ok())
    return status;
  surfaces_.reserve(keys.size());
  for (DoubleArrayKey& key : keys) {
    // For example, the value 0x1203 gives first 18 and count 3, that is tokens 18, 19 and 20.
    const uint32_t first = key.value >> 8;
    const uint32_t count = key.value & 0xFF;
    // Compares with tokenCount - first, which cannot go below zero once the first test has passed.
    if (first > tokenCount || count > tokenCount - first)
      return Status::Error("the key \"" + key.key + "\" names tokens beyond the token block");
    const auto surface = static_cast<uint32_t>(surfaces_.size());
    for (uint32_t i = first; i < first + count; ++i) {
      // A token has room for one surface index, so overlapping key ranges are an error.
      if (tokens_[i].surface != kNoSurface)
        return Status::Error("token " + std::to_string(i) + " belongs to two keys");
      tokens_[i].surface = surface;
    }
    surfaces_.push_back(std::move(key.key));
  }
  // A token left without a key is counted and not refused.
  for (const MecabToken& token : tokens_)
    if (token.surface == kNoSurface) ++unreachedTokens_;
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
