// A full check of a serialized marisa-trie image before it is mapped.
//
// marisa's map() checks only the sizes of an image; its lookups then trust
// every rank and select index, node id, link, cache entry and tail offset in
// it. A damaged or hostile image would make them read outside the image or
// loop. CheckTrieImage parses the image the way marisa 0.2.x writes it (64-bit
// words) and checks everything those lookups rely on, so that on an accepted
// image map, lookup, common_prefix_search, predictive_search and
// reverse_lookup stay inside the image and terminate, for any query bytes.
#ifndef YOMIRAN_DICTIONARY_TRIE_IMAGE_CHECK_H_
#define YOMIRAN_DICTIONARY_TRIE_IMAGE_CHECK_H_

#include <cstddef>

namespace yomiran {

// True when the size bytes at data are exactly one trie image whose
// structures are mutually consistent; every image that marisa's build and
// write produce passes. Reads only inside [data, data + size), needs no
// alignment, and takes time linear in size.
bool CheckTrieImage(const void* data, size_t size);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_TRIE_IMAGE_CHECK_H_
