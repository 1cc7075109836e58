// The part-of-speech ids of the built dictionary and what the dictionary
// says about each: class byte, the two boundary flags, the id ranges and the
// connection costs.
//
// A MeCab word has two context ids, one seen by the word before it (left)
// and one seen by the word after it (right); a token record has one. The
// source gives nearly every word equal ids, and those keep their number, so
// the matrix cells carry over unchanged. Each other (left, right) pair gets
// an id of its own after the source ids, whose matrix row is the left id's
// and whose column is the right id's. So does a source id whose words need
// another class than the id's (ClassVariant): same row and column, own class.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_CONTEXT_IDS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_CONTEXT_IDS_H_

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/ymdic_build/mecab_matrix.h"
#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// The noun class for nouns outside the part-of-speech list.
constexpr uint8_t kOtherNounClass = 69;

// Every pair id adds a row and a column to the matrix; the source needs one,
// and a damaged source must not make the matrix explode.
constexpr size_t kMaxPairIds = 256;

class ContextIds {
 public:
  // Takes the fields of every source id (left-id.def) and the class numbers
  // (pos-id.def). The class of an id is the number of its first four fields
  // (adverbial dependent nouns take the adverbial suffixes' class and the
  // dependent なる of obligation the independent verbs'); an adverb without
  // a subclass is a common adverb, a noun without one is kOtherNounClass,
  // the sentence boundary (id 0) is class 0. The ids of
  // particles, and of auxiliaries, must each be one run of ids: they become
  // ranges A and C1 (B and C2 are left empty at 0..0, which no word has).
  Status Load(const std::vector<std::vector<std::string>>& idFields,
              const std::map<std::string, int>& classNumbers);

  size_t sourceCount() const { return source_.size(); }
  // All ids: the source ids, then the ids made by IdFor and ClassVariant.
  size_t size() const { return source_.size() + derived_.size(); }
  size_t pairCount() const { return derived_.size(); }

  // The id of a word with these source ids (both below sourceCount()) in
  // *id; false when it would be a pair id beyond kMaxPairIds.
  bool IdFor(uint16_t leftId, uint16_t rightId, uint16_t* id);

  // The id that connects like id but has the class posClass, in *id; false
  // when it would be a new id beyond kMaxPairIds.
  bool ClassVariant(uint16_t id, uint8_t posClass, uint16_t* variant);

  // The class number of a part of speech ("名詞,接尾,特殊,*"), or -1.
  int ClassNumber(const std::string& pos) const;

  uint8_t ClassOf(uint16_t id) const {
    if (id >= source_.size() && derived_[id - source_.size()].posClass >= 0)
      return static_cast<uint8_t>(derived_[id - source_.size()].posClass);
    return Info(id).posClass;
  }
  // Verbs and auxiliaries in a continuative form (連用…): a verb after one
  // joins its phrase, and the pause scores differ after one.
  bool CountByteFlag(uint16_t id) const { return Info(id).countByteFlag; }
  // 1 for the forms of する: after a サ変 noun they join it or stand behind
  // "+".
  uint8_t AccentByteMark(uint16_t id) const { return Info(id).accentByteMark; }
  // The source fields of an id (a pair id has its right id's fields).
  const std::vector<std::string>& Fields(uint16_t id) const { return Info(id).fields; }

  // The POSD body: ranges and one class byte per id.
  std::string EncodePosSection() const;
  // The MTXD cells over size() ids, row r holding the costs of every
  // preceding id for following id r. The matrix must have
  // sourceCount() x sourceCount() cells.
  std::vector<int16_t> MatrixCells(const MecabMatrix& matrix) const;

  const std::array<std::array<uint16_t, 2>, 4>& ranges() const { return ranges_; }

 private:
  struct IdInfo {
    std::vector<std::string> fields;
    uint8_t posClass = 0;
    bool countByteFlag = false;
    uint8_t accentByteMark = 0;
  };
  // An id after the source ids: its matrix row and column come from source
  // ids, its class from the right one unless posClass says otherwise.
  struct DerivedId {
    uint16_t left;
    uint16_t right;
    int posClass;  // -1: the right id's
    bool operator<(const DerivedId& other) const {
      return std::tie(left, right, posClass) < std::tie(other.left, other.right, other.posClass);
    }
  };
  const IdInfo& Info(uint16_t id) const {
    return id < source_.size() ? source_[id] : source_[derived_[id - source_.size()].right];
  }
  bool Derive(const DerivedId& derived, uint16_t* id);

  std::vector<IdInfo> source_;
  std::map<std::string, int> classNumbers_;
  std::vector<DerivedId> derived_;
  std::map<DerivedId, uint16_t> derivedIds_;
  std::array<std::array<uint16_t, 2>, 4> ranges_ = {};
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_CONTEXT_IDS_H_
