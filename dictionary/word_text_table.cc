/*
 * Maps a byte offset in the token area to a record number, and that number to the texts kept for
 * the record. Attach checks the layout and sets the pointers that the lookups read through.
 * RecordAt then goes from a block entry to the record by walking, and Find reads the record's
 * 4-bit code first, searching the sorted rows only when the code says something is stored there.
 * The encoder numbers records by sorted offset and adds rows in key order, which are the orders
 * that Attach demands and the lookups depend on.
 */
#include "dictionary/word_text_table.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "base/byte_writer.h"
#include "dictionary/token_record.h"

namespace yomiran {
namespace {

constexpr char kMagic[] = "WTX2";
constexpr size_t kHeaderSize = 28;
constexpr uint32_t kBlockBytes = 256;
// No real block entry can equal this: its upper 24 bits would be record number 2^24 - 1, while a
// table holds at most 2^24 - 1 records, numbered from 0.
constexpr uint32_t kNoRecord = 0xFFFFFFFF;
constexpr uint32_t kMaxRecords = 1u << 24;
// The value with all three rule bits set, which leaves codes 0 to 6 for the rules that the table
// lists once.
constexpr uint8_t kStoredChainRule = 7;
constexpr uint8_t kStoredTextBit = 8;
constexpr uint32_t kMaxChainRuleCodes = 7;
constexpr size_t kMaxTextBytes = 255;
// The bytes of the smallest record: its header.
constexpr size_t kSmallestRecord = 7;

uint32_t BlockCount(uint32_t tokenBytes) { return (tokenBytes + kBlockBytes - 1) / kBlockBytes; }

// Leaves four keys to a record, so that ascending keys group the rows by record and then by field:
// the reading of record 5 has key 21. Record numbers below 2^24 keep the product within 32 bits.
uint32_t RowKey(uint32_t record, WordTextField field) {
  return record * 4 + static_cast<uint32_t>(field);
}

// Whether the text at position lies inside texts of size bytes.
bool TextInside(const uint8_t* texts, uint32_t size, uint32_t position) {
  // The first test keeps the subtraction from wrapping. With size 10 and position 6, a length byte
  // of at most 3 passes.
  return position < size && texts[position] <= size - position - 1;
}

// The texts of a body: each once, a length byte before its bytes.
class TextPool {
 public:
  // Gives the position of the text's length byte, the same one for equal texts: "ab" and then "c"
  // get 0 and 3, and a second "ab" gets 0 again.
  bool Add(const std::string& text, uint32_t* position, std::string* error) {
    if (text.size() > kMaxTextBytes) {
      *error = "a word text longer than 255 bytes: " + text;
      return false;
    }
    auto found = positions_.find(text);
    if (found == positions_.end()) {
      found = positions_.emplace(text, static_cast<uint32_t>(bytes_.size())).first;
      bytes_.push_back(static_cast<char>(text.size()));
      bytes_ += text;
    }
    *position = found->second;
    return true;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::map<std::string, uint32_t> positions_;
  std::string bytes_;
};

}  // namespace

bool WordTextTable::IsOtherVersion(ByteView body) {
  return body.Has(0, 4) && std::memcmp(body.data, kMagic, 3) == 0 &&
         std::memcmp(body.data, kMagic, 4) != 0;
}

bool WordTextTable::Attach(ByteView body, size_t tokenAreaSize) {
  *this = WordTextTable();
  if (body.size == ByteView::kUnbounded || !body.Has(0, kHeaderSize) ||
      std::memcmp(body.data, kMagic, 4) != 0)
    return false;
  const uint32_t records = ReadU32(body.data + 4);
  const uint32_t tokenBytes = ReadU32(body.data + 8);
  const uint32_t ruleCount = ReadU32(body.data + 12);
  const uint32_t chainRuleCount = ReadU32(body.data + 16);
  const uint32_t rowCount = ReadU32(body.data + 20);
  const uint32_t textBytes = ReadU32(body.data + 24);
  // Zero records are refused because present() takes a nonzero count as the sign of an attached
  // table. The limit on chain rules keeps code 7 from ever naming a listed rule.
  if (records == 0 || records >= kMaxRecords || tokenBytes != tokenAreaSize ||
      chainRuleCount > kMaxChainRuleCodes)
    return false;
  // The parts' sizes, each checked against what is left before it is added.
  const uint64_t sizes[] = {uint64_t{4} * BlockCount(tokenBytes), uint64_t{4} * chainRuleCount,
                            uint64_t{8} * ruleCount, (uint64_t{records} + 1) / 2,
                            uint64_t{8} * rowCount, textBytes};
  const uint8_t* parts[6];
  uint64_t at = kHeaderSize;
  for (int i = 0; i < 6; ++i) {
    // Since at never exceeds body.size, the subtraction cannot wrap, and the 64-bit sizes cannot
    // overflow. The codes may take an odd number of bytes, so the rows and texts after them need
    // not be aligned.
    if (sizes[i] > body.size - at) return false;
    parts[i] = body.data + at;
    at += sizes[i];
  }
  if (at != body.size) return false;
  const uint8_t* texts = parts[5];
  uint64_t previous = 0;  // one more than the number of the last block's record
  for (uint32_t i = 0; i < BlockCount(tokenBytes); ++i) {
    const uint32_t entry = ReadU32(parts[0] + size_t{4} * i);
    if (entry == kNoRecord) continue;
    const uint32_t number = entry >> 8;
    // The sum matters for a last block that is only partly filled: with 300 token bytes, block 1
    // accepts starts 0 to 43. Comparing with previous makes the numbers strictly rise from block
    // to block, skipping blocks without a start.
    if (uint64_t{i} * kBlockBytes + (entry & 0xFF) >= tokenBytes || number >= records ||
        number < previous)
      return false;
    previous = uint64_t{number} + 1;
  }
  // The rows are read in order here; the texts they name are checked when
  // they are read (TextAt), so that loading does not touch every text.
  for (uint32_t i = 0; i < rowCount; ++i) {
    const uint8_t* row = parts[4] + size_t{8} * i;
    const uint32_t key = ReadU32(row);
    // Find's binary search needs strictly ascending keys, which also rule out two rows for the
    // same field of a record.
    if ((i > 0 && key <= ReadU32(row - 8)) || key / 4 >= records) return false;
  }
  blocks_ = parts[0];
  chainRules_ = parts[1];
  rules_ = parts[2];
  codes_ = parts[3];
  rows_ = parts[4];
  texts_ = texts;
  recordCount_ = records;
  tokenBytes_ = tokenBytes;
  ruleCount_ = ruleCount;
  chainRuleCount_ = chainRuleCount;
  rowCount_ = rowCount;
  textBytes_ = textBytes;
  return true;
}

// Offset 530 lies in block 2; if that block's entry says start 4 and number 9, the walk begins at
// 516. A record there with a 7-byte header, 5 mora codes and 2 rule bytes ends at 530, so the
// answer is record 10.
bool WordTextTable::RecordAt(const uint8_t* tokenArea, size_t offset, uint32_t* record) const {
  if (!present() || offset >= tokenBytes_) return false;
  const size_t block = offset / kBlockBytes;
  const uint32_t entry = ReadU32(blocks_ + 4 * block);
  if (entry == kNoRecord) return false;
  size_t at = block * kBlockBytes + (entry & 0xFF);
  uint32_t number = entry >> 8;
  // A record before offset has its 7 header bytes before offset too (less
  // room means a damaged record, and no record starts at offset), so the
  // walk reads inside the area; every step moves 7 bytes at least, so it
  // ends within the block.
  while (at < offset) {
    if (offset - at < kSmallestRecord) return false;
    const TokenRecord walked(tokenArea + at);
    at += (walked.hasExtendedHeader() ? 10 : 7) + walked.moraCount() + walked.ruleByteCount();
    ++number;
  }
  // Stepping past offset means that it points into the middle of a record. The number is checked
  // too, because the walk counts whatever records it meets, without regard to the table's count.
  if (at != offset || number >= recordCount_) return false;
  *record = number;
  return true;
}

uint8_t WordTextTable::CodeOf(uint32_t record) const {
  const uint8_t pair = codes_[record / 2];
  // Record 5 is the high half of byte 2, record 4 its low half.
  return record % 2 == 0 ? pair & 0x0F : pair >> 4;
}

std::string_view WordTextTable::TextAt(uint32_t position) const {
  if (!TextInside(texts_, textBytes_, position)) return {};
  return std::string_view(reinterpret_cast<const char*>(texts_ + position + 1), texts_[position]);
}

WordTextTable::Entry WordTextTable::Find(uint32_t record) const {
  Entry entry;
  if (record >= recordCount_) return entry;
  const uint8_t code = CodeOf(record);
  const uint8_t chain = code & 7;
  // A code from chainRuleCount_ to 6 names no listed rule, and the chain rule stays empty.
  if (chain < chainRuleCount_) entry.chainRule = TextAt(ReadU32(chainRules_ + size_t{4} * chain));
  const bool storedTexts = (code & kStoredTextBit) != 0;
  // Nothing is stored for such a record, so the search of the rows is spared.
  if (!storedTexts && chain != kStoredChainRule) return entry;
  // The first row at or after the record's first key.
  const uint32_t first = RowKey(record, WordTextField::kBaseForm);
  uint32_t low = 0;
  uint32_t high = rowCount_;
  // Narrows to the lowest row whose key is not below first; low ends at rowCount_ when there is
  // none, and the loop after it does not run.
  while (low < high) {
    const uint32_t middle = low + (high - low) / 2;
    if (ReadU32(rows_ + size_t{8} * middle) < first) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  for (uint32_t i = low; i < rowCount_; ++i) {
    const uint8_t* row = rows_ + size_t{8} * i;
    const uint32_t key = ReadU32(row);
    if (key / 4 != record) break;
    const auto field = static_cast<WordTextField>(key % 4);
    // A row counts only if the record's code announces it. The flag is set even when the text
    // position is bad, so a caller can see a stored but empty text.
    if (field == WordTextField::kBaseForm && storedTexts) {
      entry.hasBaseForm = true;
      entry.baseForm = TextAt(ReadU32(row + 4));
    } else if (field == WordTextField::kReading && storedTexts) {
      entry.hasReading = true;
      entry.reading = TextAt(ReadU32(row + 4));
    } else if (field == WordTextField::kChainRule && chain == kStoredChainRule) {
      entry.hasStoredChainRule = true;
      entry.chainRule = TextAt(ReadU32(row + 4));
    }
  }
  return entry;
}

// The text is filled in even when the result is false: for kChainRule it is then the rule named by
// the code, or empty.
bool WordTextTable::Stored(uint32_t record, WordTextField field, std::string_view* text) const {
  const Entry entry = Find(record);
  switch (field) {
    case WordTextField::kBaseForm:
      *text = entry.baseForm;
      return entry.hasBaseForm;
    case WordTextField::kReading:
      *text = entry.reading;
      return entry.hasReading;
    case WordTextField::kChainRule:
      *text = entry.chainRule;
      return entry.hasStoredChainRule;
  }
  return false;
}

std::string_view WordTextTable::ChainRule(uint32_t record) const { return Find(record).chainRule; }

BaseFormRule WordTextTable::BaseFormRuleOf(uint16_t id) const {
  if (id >= ruleCount_) return {};
  const uint8_t* rule = rules_ + size_t{8} * id;
  return BaseFormRule{ReadU32(rule), TextAt(ReadU32(rule + 4))};
}

bool EncodeWordTextTable(std::vector<WordTextRecord> records, size_t tokenAreaSize,
                         const std::vector<BaseFormRuleText>& rules, std::string* body,
                         std::string* error) {
  // A record's number is its index after this sort. RecordAt counts records in the order they lie
  // in the token area, so the two numberings agree only with ascending offsets.
  std::sort(records.begin(), records.end(),
            [](const WordTextRecord& a, const WordTextRecord& b) { return a.offset < b.offset; });
  // The commonest chain rules get codes of their own.
  std::map<std::string, size_t> uses;
  // The empty rule is counted like the others, so it may take one of the codes.
  for (const WordTextRecord& record : records) ++uses[record.chainRule];
  std::vector<std::pair<size_t, std::string>> byUse;
  for (const auto& [rule, count] : uses) byUse.emplace_back(count, rule);
  // Ties keep the map's string order, so the codes do not depend on the order in which records
  // were passed.
  std::stable_sort(byUse.begin(), byUse.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  if (byUse.size() > kMaxChainRuleCodes) byUse.resize(kMaxChainRuleCodes);
  std::map<std::string, uint8_t> codeOf;
  for (size_t i = 0; i < byUse.size(); ++i) codeOf[byUse[i].second] = static_cast<uint8_t>(i);

  TextPool pool;
  std::string chainRules;
  // Positions go out in the order of byUse, the same order that gave codeOf its indexes; Find uses
  // the code as an index into this list.
  for (const auto& [count, rule] : byUse) {
    uint32_t position;
    if (!pool.Add(rule, &position, error)) return false;
    AppendU32(&chainRules, position);
  }
  std::string ruleBytes;
  for (const BaseFormRuleText& rule : rules) {
    uint32_t position;
    if (!pool.Add(rule.append, &position, error)) return false;
    AppendU32(&ruleBytes, rule.cut);
    AppendU32(&ruleBytes, position);
  }
  // The number has to fit in the upper 24 bits of a block entry.
  if (records.size() >= kMaxRecords) {
    *error = "too many records for the word texts: " + std::to_string(records.size());
    return false;
  }
  const auto recordCount = static_cast<uint32_t>(records.size());
  std::vector<uint32_t> blocks(BlockCount(static_cast<uint32_t>(tokenAreaSize)), kNoRecord);
  std::string codes((recordCount + 1) / 2, '\0');
  std::string rows;
  uint32_t rowCount = 0;
  auto addRow = [&](uint32_t record, WordTextField field, const std::string& text) {
    uint32_t position;
    if (!pool.Add(text, &position, error)) return false;
    AppendU32(&rows, RowKey(record, field));
    AppendU32(&rows, position);
    ++rowCount;
    return true;
  };
  for (uint32_t i = 0; i < recordCount; ++i) {
    const WordTextRecord& record = records[i];
    const size_t block = record.offset / kBlockBytes;
    // Offsets ascend, so the first record to reach a block is the first that starts in it. Record
    // 3 at offset 516 gives block 2 the entry 3 * 256 + 4 = 772.
    if (block < blocks.size() && blocks[block] == kNoRecord)
      blocks[block] = (i << 8) | (record.offset % kBlockBytes);
    const auto found = codeOf.find(record.chainRule);
    uint8_t code = found != codeOf.end() ? found->second : kStoredChainRule;
    if (!record.baseForm.empty() || !record.reading.empty()) code |= kStoredTextBit;
    // The bytes start as zero, so OR can fill each half in turn: code 9 for record 3 adds 0x90 to
    // byte 1.
    codes[i / 2] = static_cast<char>(codes[i / 2] | (i % 2 == 0 ? code : code << 4));
    // The three calls follow the field values 0, 1 and 2, which keeps the row keys ascending
    // without a sort.
    if (!record.baseForm.empty() && !addRow(i, WordTextField::kBaseForm, record.baseForm))
      return false;
    if (!record.reading.empty() && !addRow(i, WordTextField::kReading, record.reading))
      return false;
    if ((code & 7) == kStoredChainRule &&
        !addRow(i, WordTextField::kChainRule, record.chainRule))
      return false;
  }
  // The header can be written only now, since rows and texts were still growing in the loop above.
  std::string out = kMagic;
  AppendU32(&out, recordCount);
  AppendU32(&out, static_cast<uint32_t>(tokenAreaSize));
  AppendU32(&out, static_cast<uint32_t>(rules.size()));
  AppendU32(&out, static_cast<uint32_t>(byUse.size()));
  AppendU32(&out, rowCount);
  AppendU32(&out, static_cast<uint32_t>(pool.bytes().size()));
  for (uint32_t entry : blocks) AppendU32(&out, entry);
  out += chainRules;
  out += ruleBytes;
  out += codes;
  out += rows;
  out += pool.bytes();
  // The caller's body changes only here, so a failed call leaves it as it was.
  body->swap(out);
  return true;
}

}  // namespace yomiran
