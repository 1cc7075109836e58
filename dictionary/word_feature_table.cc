/*
 * Serves texts laid end to end as views by id: Attach checks the end offsets once, so that
 * FeaturesOf can slice without checking them again, and the encoder writes those running ends.
 */
#include "dictionary/word_feature_table.h"

#include <cstring>

#include "base/byte_writer.h"

namespace yomiran {
namespace {

constexpr char kMagic[] = "WFT1";
constexpr size_t kHeaderSize = 8;

}  // namespace

bool WordFeatureTable::Attach(ByteView body) {
  *this = WordFeatureTable();
  if (body.size == ByteView::kUnbounded || !body.Has(0, kHeaderSize) ||
      std::memcmp(body.data, kMagic, 4) != 0)
    return false;
  const uint32_t count = ReadU32(body.data + 4);
  // Dividing the room left keeps a huge count from overflowing a product, and bounds the reads of
  // the loop below.
  if (count > (body.size - kHeaderSize) / 4) return false;
  const size_t textsStart = kHeaderSize + size_t{4} * count;
  uint32_t previous = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t end = ReadU32(body.data + kHeaderSize + size_t{4} * i);
    if (end < previous || end > body.size - textsStart) return false;
    previous = end;
  }
  ends_ = body.data + kHeaderSize;
  texts_ = reinterpret_cast<const char*>(body.data + textsStart);
  count_ = count;
  return true;
}

std::string_view WordFeatureTable::FeaturesOf(uint16_t id) const {
  if (id >= count_) return {};
  // With ends 5, 5 and 9, id 1 gets the empty text and id 2 the four bytes from 5.
  const uint32_t begin = id == 0 ? 0 : ReadU32(ends_ + size_t{4} * (id - 1));
  const uint32_t end = ReadU32(ends_ + size_t{4} * id);
  return std::string_view(texts_ + begin, end - begin);
}

std::string EncodeWordFeatureTable(const std::vector<std::string>& features) {
  std::string body = kMagic;
  AppendU32(&body, static_cast<uint32_t>(features.size()));
  uint32_t end = 0;
  for (const std::string& text : features) {
    end += static_cast<uint32_t>(text.size());
    AppendU32(&body, end);
  }
  for (const std::string& text : features) body += text;
  return body;
}

}  // namespace yomiran
