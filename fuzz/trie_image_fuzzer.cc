// Arbitrary bytes as a marisa-trie image. The check must read only inside
// them; an image it accepts must map, and its lookups, common-prefix
// searches, predictive search from the empty key and reverse lookups must
// stay inside the image, end, and agree with each other.
//
// The bytes lie right before a guard page: the trie library is not built
// with the sanitizers, so the page is what catches its reads past the end.
#include <marisa.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "dictionary/trie_image_check.h"
#include "tests/support/guarded_bytes.h"

namespace {

constexpr size_t kMaxKeys = 4096;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Lookup and common-prefix search of the bytes [begin, begin + length) of
// the input, clipped to it.
void Search(const marisa::Trie& trie, const uint8_t* data, size_t size,
            size_t begin, size_t length) {
  if (begin > size) begin = size;
  if (length > size - begin) length = size - begin;
  const char* query = reinterpret_cast<const char*>(data + begin);
  marisa::Agent agent;
  agent.set_query(query, length);
  if (trie.lookup(agent)) Require(agent.key().id() < trie.num_keys());
  agent.set_query(query, length);
  while (trie.common_prefix_search(agent)) {
    Require(agent.key().id() < trie.num_keys());
    Require(agent.key().length() <= length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  yomiran::testing::GuardedBytes bytes(data, size);
  if (!yomiran::CheckTrieImage(bytes.data(), bytes.size())) return 0;

  marisa::Trie trie;
  trie.map(bytes.data(), bytes.size());  // an exception here is a finding
  Search(trie, data, size, 0, 8);
  Search(trie, data, size, size / 2, 16);
  Search(trie, data, size, size >= 12 ? size - 12 : 0, 12);

  marisa::Agent search;
  search.set_query("", 0);
  marisa::Agent agent;
  for (size_t count = 0; count < kMaxKeys && trie.predictive_search(search); ++count) {
    const std::string key(search.key().ptr(), search.key().length());
    const size_t id = search.key().id();
    Require(id < trie.num_keys());
    agent.set_query(id);
    trie.reverse_lookup(agent);
    Require(std::string(agent.key().ptr(), agent.key().length()) == key);
    agent.set_query(key.data(), key.size());
    Require(trie.lookup(agent) && agent.key().id() == id);
  }
  return 0;
}
