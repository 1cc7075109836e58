/*
 * Builds a lexicon image in memory from a list of entries. The keys go into a trie first, because
 * the ids it assigns decide the order of the key map and the values; then the four frame bodies
 * are completed, their total length is checked, and the frames are joined.
 */
#include "converter/core/lexicon_image_writer.h"

#include <marisa.h>

#include <cstdint>
#include <sstream>

#include "converter/core/byte_writer.h"
#include "converter/core/frame.h"
#include "converter/core/token_record.h"

namespace yomiran {
namespace {

void PadToFour(std::string* bytes) {
  bytes->append((4 - bytes->size() % 4) % 4, '\0');
}

std::string KeyBytes(const std::u16string& key) {
  std::string bytes;
  bytes.reserve(key.size() * 2);
  for (char16_t unit : key) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// Sets or clears the one bit and keeps the rest of the byte, so a flag already present in an
// entry's value does not matter.
void SetLastRecordFlag(char* record, bool last) {
  uint8_t& high = reinterpret_cast<uint8_t&>(record[1]);
  high = last ? (high | (kLastRecordBit >> 8)) : (high & ~(kLastRecordBit >> 8));
}

}  // namespace

std::string UserDictionaryHeader() {
  std::string header = "YMRAN Ver.3 user dic. KOGANE Corp.";
  header.resize(80, '\0');
  return header;
}

bool WriteLexiconImage(const std::vector<LexiconEntry>& entries,
                       const std::string& header, LexiconValueKind kind,
                       std::string* image, int trieConfig) {
  try {
    std::vector<std::string> keyBytes;
    keyBytes.reserve(entries.size());
    marisa::Keyset keyset;
    for (const LexiconEntry& entry : entries) {
      keyBytes.push_back(KeyBytes(entry.key));
      keyset.push_back(keyBytes.back().data(), keyBytes.back().size(), 1.0F);
    }
    marisa::Trie trie;
    trie.build(keyset, trieConfig);

    // The entries of each key id, in entry order.
    const size_t keyCount = trie.num_keys();
    std::vector<std::vector<size_t>> entriesOfKey(keyCount);
    marisa::Agent agent;
    // Going through the entries in order keeps equal keys' values in the order given.
    for (size_t i = 0; i < entries.size(); ++i) {
      agent.set_query(keyBytes[i].data(), keyBytes[i].size());
      if (!trie.lookup(agent)) return false;
      entriesOfKey[agent.key().id()].push_back(i);
    }

    std::string keyMap;
    std::string tokens;
    keyMap.reserve(keyCount * 4);
    // The loop index is the key id, so the offset of id n lies at byte 4 * n of the key map.
    for (const std::vector<size_t>& ofKey : entriesOfKey) {
      if (tokens.size() > UINT32_MAX) return false;
      AppendU32(&keyMap, static_cast<uint32_t>(tokens.size()));
      for (size_t n = 0; n < ofKey.size(); ++n) {
        const size_t at = tokens.size();
        tokens.append(entries[ofKey[n]].value);
        // A value under two bytes has no flag byte and is left as it is. A key's only record
        // counts as its last.
        if (kind == LexiconValueKind::kTokenRecords && tokens.size() >= at + 2)
          SetLastRecordFlag(&tokens[at], n + 1 == ofKey.size());
      }
    }
    // Padding follows the last value, so the offsets already written stay right.
    PadToFour(&tokens);

    std::ostringstream trieStream;
    marisa::write(trieStream, trie);
    std::string trieBody;
    AppendU32(&trieBody, static_cast<uint32_t>(trie.io_size()));
    trieBody.append(trieStream.str());
    PadToFour(&trieBody);

    const size_t total = 4 * 8 + header.size() + trieBody.size() +
                         keyMap.size() + tokens.size();
    // Checking the sum, with 8 bytes for each of the four frame headers, also proves that every
    // single body length fits 32 bits.
    if (total > UINT32_MAX) return false;
    std::string out;
    out.reserve(total);
    AppendFrame(&out, "HDR1", header);
    AppendFrame(&out, "TRI1", trieBody);
    AppendFrame(&out, "MAP1", keyMap);
    AppendFrame(&out, "TOK1", tokens);
    image->swap(out);
    return true;
  } catch (const marisa::Exception&) {
    // Only the trie library's exceptions become false; others, such as std::bad_alloc, reach the
    // caller.
    return false;
  }
}

}  // namespace yomiran
