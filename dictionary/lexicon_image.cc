/*
 * Maps lexicon images for use in place and builds new ones. An image is four frames in fixed
 * order: header, trie, key map and values. The trie turns a key into an id, the key map turns the
 * id into an offset, and the offset leads to the key's first value. A mapped Lexicon points into
 * the image, which must therefore outlive it.
 */
#include "dictionary/lexicon_image.h"

#include <algorithm>
#include <sstream>

#include "base/byte_writer.h"
#include "dictionary/frame.h"
#include "dictionary/token_record.h"
#include "dictionary/trie_image_check.h"

namespace yomiran {
namespace {

// The frames of an image, in their order.
constexpr char kHeaderFrame[] = "HDR1";
constexpr char kTrieFrame[] = "TRI1";
constexpr char kKeyMapFrame[] = "MAP1";
constexpr char kValueFrame[] = "TOK1";

// A size of 5 gains 3 zero bytes, and a size of 8 gains none.
void PadToFour(std::string* bytes) {
  bytes->append((4 - bytes->size() % 4) % 4, '\0');
}

// The flag sits in the high byte of the record's first little-endian 16-bit field, hence
// record[1]. It is cleared as well as set, so a flag already present in an entry's value has no
// effect.
void SetLastRecordFlag(char* record, bool last) {
  uint8_t& high = reinterpret_cast<uint8_t&>(record[1]);
  high = last ? (high | (kLastRecordBit >> 8)) : (high & ~(kLastRecordBit >> 8));
}

}  // namespace

int MapLexicon(ByteView image, Lexicon* lexicon, TrieUse use) {
  // Stays null until each check has passed, so after a failure ForEachWord skips this lexicon when
  // it is the user one. Other fields may by then point into the rejected image.
  lexicon->tokenArea = nullptr;
  lexicon->trie.clear();
  lexicon->index = LexiconIndex();

  Frame frame;
  if (!ReadFrame(image, &frame) || !frame.Is(kHeaderFrame)) return kLexiconNoHeader;
  lexicon->header = frame.body.data;
  const ByteView headerBody = frame.body;

  if (!ReadFrame(frame.rest, &frame) || !frame.Is(kTrieFrame)) return kLexiconNoTrie;
  const ByteView trieBody = frame.body;
  if (!trieBody.Has(0, 4)) return kLexiconBadTrie;
  // The trie's own length comes first because the frame body may end in padding that is not part
  // of the trie.
  const size_t trieSize = ReadU32(trieBody.data);
  if (!trieBody.Has(4, trieSize)) return kLexiconBadTrie;

  if (!ReadFrame(frame.rest, &frame) || !frame.Is(kKeyMapFrame)) return kLexiconNoKeyMap;
  lexicon->keyMap = frame.body.data;
  const ByteView keyMapBody = frame.body;
  // Four bytes make one entry and a partial one at the end is ignored: a 10-byte body has 2
  // entries.
  lexicon->keyCount = static_cast<uint32_t>(
      std::min<size_t>(frame.body.size / 4, UINT32_MAX));

  if (!ReadFrame(frame.rest, &frame) || !frame.Is(kValueFrame)) return kLexiconNoTokens;
  const ByteView tokenBody = frame.body;

  // Frame bodies are at most 32 bits long.
  lexicon->fingerprint.trieBytes = static_cast<uint32_t>(trieBody.size);
  lexicon->fingerprint.keyMapBytes = static_cast<uint32_t>(keyMapBody.size);
  lexicon->fingerprint.tokenBytes = static_cast<uint32_t>(tokenBody.size);
  lexicon->fingerprint.keyCount = lexicon->keyCount;
  // The index is sought in the header body and is handed the sizes of the other three frames, so
  // the fingerprint has to be complete before this call.
  lexicon->index.Map(headerBody, lexicon->fingerprint);

  // A lexicon with an index is searched through it alone: its trie is
  // neither checked nor mapped, which spares the creation of a converter
  // the check of every trie node.
  if (use == TrieUse::kAlways || lexicon->index.empty()) {
    // The trie library trusts the indexes inside a mapped image; images
    // from outside are checked first.
    if (image.size != ByteView::kUnbounded && !CheckTrieImage(trieBody.data + 4, trieSize))
      return kLexiconBadTrie;
    try {
      lexicon->trie.map(trieBody.data + 4, trieSize);
    } catch (const marisa::Exception&) {
      return kLexiconBadTrie;
    }
    // Trie ids run from 0 to num_keys() - 1, and each needs a key map entry.
    if (lexicon->keyCount < lexicon->trie.num_keys()) return kLexiconNoKeyMap;
  }
  lexicon->tokenAreaSize = tokenBody.size;
  lexicon->tokenArea = tokenBody.data;
  return kLexiconOk;
}

bool SetLexiconHeader(const std::string& header, std::string* image) {
  const ByteView view{reinterpret_cast<const uint8_t*>(image->data()), image->size()};
  Frame frame;
  if (!ReadFrame(view, &frame) || !frame.Is(kHeaderFrame)) return false;
  // Whatever follows the header frame is carried over byte for byte; offsets in the key map count
  // from the token area, so a header of another length leaves them valid.
  const size_t restAt = static_cast<size_t>(frame.rest.data - view.data);
  const size_t rest = image->size() - restAt;
  // The first test keeps the subtraction in the second from wrapping below zero.
  if (header.size() > UINT32_MAX - kFrameHeaderSize ||
      rest > UINT32_MAX - kFrameHeaderSize - header.size())
    return false;
  std::string out;
  out.reserve(kFrameHeaderSize + header.size() + rest);
  AppendFrame(&out, kHeaderFrame, header);
  out.append(*image, restAt, rest);
  image->swap(out);
  return true;
}

std::string LexiconKeyBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    // Low byte first: U+3042 becomes 42 30.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::u16string LexiconKeyText(const char* bytes, size_t length) {
  // An odd last byte is dropped, so 5 bytes give 2 units.
  std::u16string text(length / 2, u'\0');
  const auto* units = reinterpret_cast<const uint8_t*>(bytes);
  for (size_t i = 0; i < text.size(); ++i) text[i] = ReadU16(units + 2 * i);
  return text;
}

std::string LexiconHeader(const char* text) {
  std::string header = text;
  // Shorter text is filled with zeros and longer text is cut, so the header is 80 bytes either
  // way.
  header.resize(80, '\0');
  return header;
}

std::string UserDictionaryHeader() {
  return LexiconHeader("YMRAN Ver.3 user dic. KOGANE Corp.");
}

bool WriteLexiconImage(const std::vector<LexiconEntry>& entries,
                       const std::string& header, LexiconValueKind kind,
                       std::string* image, int trieConfig,
                       std::vector<uint32_t>* valueOffsets) {
  try {
    std::vector<std::string> keyBytes;
    keyBytes.reserve(entries.size());
    marisa::Keyset keyset;
    for (const LexiconEntry& entry : entries) {
      keyBytes.push_back(LexiconKeyBytes(entry.key));
      keyset.push_back(keyBytes.back().data(), keyBytes.back().size(), 1.0F);
    }
    marisa::Trie trie;
    trie.build(keyset, trieConfig);

    // The entries of each key id, in entry order.
    const size_t keyCount = trie.num_keys();
    // The trie assigns its own ids, and equal keys share one. For keys A, B, A there are two
    // lists, and A's holds entries 0 and 2.
    std::vector<std::vector<size_t>> entriesOfKey(keyCount);
    marisa::Agent agent;
    for (size_t i = 0; i < entries.size(); ++i) {
      agent.set_query(keyBytes[i].data(), keyBytes[i].size());
      if (!trie.lookup(agent)) return false;
      entriesOfKey[agent.key().id()].push_back(i);
    }

    std::string keyMap;
    std::string tokens;
    std::vector<uint32_t> offsets(valueOffsets != nullptr ? entries.size() : 0);
    keyMap.reserve(keyCount * 4);
    // Lists are visited by ascending id, which makes the nth key map entry belong to id n.
    for (const std::vector<size_t>& ofKey : entriesOfKey) {
      if (tokens.size() > UINT32_MAX) return false;
      AppendU32(&keyMap, static_cast<uint32_t>(tokens.size()));
      for (size_t n = 0; n < ofKey.size(); ++n) {
        const size_t at = tokens.size();
        // Stored under the entry's own position, since values are written in id order. An offset
        // too large for 32 bits never reaches the caller, because the total size check below then
        // fails.
        if (valueOffsets != nullptr) offsets[ofKey[n]] = static_cast<uint32_t>(at);
        tokens.append(entries[ofKey[n]].value);
        // Readers walk from record to record until the flag, so only the key's last record may
        // carry it. A value under 2 bytes has no room for it.
        if (kind == LexiconValueKind::kTokenRecords && tokens.size() >= at + 2)
          SetLastRecordFlag(&tokens[at], n + 1 == ofKey.size());
      }
    }
    PadToFour(&tokens);

    std::ostringstream trieStream;
    marisa::write(trieStream, trie);
    std::string trieBody;
    // The length is taken without the padding added below, as MapLexicon passes exactly this many
    // bytes to the trie.
    AppendU32(&trieBody, static_cast<uint32_t>(trie.io_size()));
    trieBody.append(trieStream.str());
    PadToFour(&trieBody);

    // The 4 * 8 covers the four frame headers.
    const size_t total = 4 * 8 + header.size() + trieBody.size() +
                         keyMap.size() + tokens.size();
    if (total > UINT32_MAX) return false;
    std::string out;
    out.reserve(total);
    AppendFrame(&out, kHeaderFrame, header);
    AppendFrame(&out, kTrieFrame, trieBody);
    AppendFrame(&out, kKeyMapFrame, keyMap);
    AppendFrame(&out, kValueFrame, tokens);
    // Both outputs are replaced only here, so a failed build leaves the caller's image and offsets
    // as they were.
    image->swap(out);
    if (valueOffsets != nullptr) valueOffsets->swap(offsets);
    return true;
  } catch (const marisa::Exception&) {
    return false;
  }
}

}  // namespace yomiran
