/*
 * Takes the category names from a char.bin image and leaves the code point table undecoded, so
 * that table counts only in the exact size check, which comes first and keeps the name loop inside
 * the buffer.
 */
#include "tools/ymdic_build/mecab_char_property.h"

#include <algorithm>
#include <cstring>

#include "base/byte_view.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr size_t kNameSize = 32;
// One entry short of 65536, because the table ends at U+FFFE.
constexpr size_t kCodePoints = 0xFFFF;

}  // namespace

Status ParseCharCategoryNames(const std::string& bytes, std::vector<std::string>* names) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() < 4) return Status::Error("shorter than its header");
  // Held in 64 bits so that a huge count cannot wrap the size sum below and pass by accident.
  const uint64_t count = ReadU32(data);
  if (bytes.size() != 4 + count * kNameSize + 4 * kCodePoints)
    return Status::Error("the size does not match " + std::to_string(count) +
                         " category names and the code point table");
  names->clear();
  for (uint64_t i = 0; i < count; ++i) {
    const char* name = bytes.data() + 4 + i * kNameSize;
    const size_t length = strnlen(name, kNameSize);
    // strnlen gives 32 when the slot has no zero, so the longest name accepted has 31 bytes.
    if (length == 0 || length == kNameSize)
      return Status::Error("category name " + std::to_string(i) + " is empty or unterminated");
    if (std::find(names->begin(), names->end(), std::string(name, length)) != names->end())
      return Status::Error("category name " + std::string(name, length) + " appears twice");
    names->emplace_back(name, length);
  }
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
