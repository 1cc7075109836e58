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
// another class than the id's (ClassVariant): same row and column, own class;
// and a word whose costs before some following words differ from its id's
// (OwnContext): a copy of the id whose cells then change.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_CONTEXT_IDS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_CONTEXT_IDS_H_

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionary/pos_class.h"
#include "tools/ymdic_build/mecab_matrix.h"
#include "tools/ymdic_build/status.h"
#include "tools/ymdic_build/word_rules.h"

namespace yomiran {
namespace dicbuild {

// Every pair id adds a row and a column to the matrix; the source needs one,
// and a damaged source must not make the matrix explode.
constexpr size_t kMaxPairIds = 256;

class ContextIds {
 public:
  // Takes the fields of every source id (left-id.def) and the parts of
  // speech of pos-id.def, which must name every class below
  // kOtherNounClass: the converter's rules test them all. The class of an
  // id is the one an id_class row of rules gives it (WordRules::IdClass),
  // else the class named by its first four fields (PosClassNamed), whatever
  // number pos-id.def gives that name; an adverb without a subclass is a
  // common adverb, a noun without one is kOtherNounClass, the sentence
  // boundary (id 0) is class 0. The ids of particles, and of auxiliaries, must each be one run
  // of ids: they become kParticleRange and kAuxiliaryRange (the other two
  // ranges are left empty at 0..0, which no word has).
  Status Load(const std::vector<std::vector<std::string>>& idFields,
              const std::map<std::string, int>& posIds, const WordRules& rules);

  size_t sourceCount() const { return source_.size(); }
  // All ids: the source ids, then the ids made by IdFor and ClassVariant.
  size_t size() const { return source_.size() + derived_.size(); }
  size_t pairCount() const { return derived_.size(); }

  // The id of a word with these source ids (both below sourceCount()) in
  // *id; false when it would be a pair id beyond kMaxPairIds.
  bool IdFor(uint16_t leftId, uint16_t rightId, uint16_t* id);

  // The id that connects like id but has the class posClass, in *id; false
  // when it would be a new id beyond kMaxPairIds.
  bool ClassVariant(uint16_t id, PosClass posClass, uint16_t* variant);

  // A new id with the row, column and class of id, whose costs next to
  // other words can then change apart from id's (ChangeCostBefore,
  // ChangeCostAfter); false beyond kMaxPairIds.
  bool OwnContext(uint16_t id, uint16_t* own);
  // Adds change to the connection cost from own (an OwnContext id) to
  // every id that connects on its left as the source id following does.
  void ChangeCostBefore(uint16_t own, uint16_t following, int change);
  // Adds change to the connection cost to own from every id that connects
  // on its right as the source id preceding does.
  void ChangeCostAfter(uint16_t own, uint16_t preceding, int change);
  // Adds change to the connection cost from every id that connects on its
  // right as the source id preceding does to every id that connects on its
  // left as the source id following does: the source pair and every id
  // made from either of them.
  void ChangeCostBetween(uint16_t preceding, uint16_t following, int change);

  uint8_t ClassOf(uint16_t id) const {
    if (id >= source_.size() && derived_[id - source_.size()].posClass >= 0)
      return static_cast<uint8_t>(derived_[id - source_.size()].posClass);
    return Info(id).posClass;
  }
  // Verbs and auxiliaries in a continuative form (連用…): a verb after one
  // joins its phrase, and the pause scores differ after one.
  bool IsContinuative(uint16_t id) const { return Info(id).continuative; }
  // kSuruFormMark for the forms of する, else kNoJoinMark.
  uint8_t JoinMark(uint16_t id) const { return Info(id).joinMark; }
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
    bool continuative = false;
    uint8_t joinMark = 0;
  };
  // An id after the source ids: its matrix row and column come from source
  // ids, its class from the right one unless posClass says otherwise.
  struct DerivedId {
    uint16_t left;
    uint16_t right;
    int posClass;  // -1: the right id's
    int context = 0;  // an OwnContext id's number from 1, else 0
    bool operator<(const DerivedId& other) const {
      return std::tie(left, right, posClass, context) <
             std::tie(other.left, other.right, other.posClass, other.context);
    }
  };
  const IdInfo& Info(uint16_t id) const {
    return id < source_.size() ? source_[id] : source_[derived_[id - source_.size()].right];
  }
  bool Derive(const DerivedId& derived, uint16_t* id);

  std::vector<IdInfo> source_;
  std::vector<DerivedId> derived_;
  std::map<DerivedId, uint16_t> derivedIds_;
  int ownContexts_ = 0;
  // (own id, following source id) -> change of the connection cost, and
  // (own id, preceding source id) -> change.
  std::map<std::pair<uint16_t, uint16_t>, int> costChangesBefore_;
  std::map<std::pair<uint16_t, uint16_t>, int> costChangesAfter_;
  std::map<std::pair<uint16_t, uint16_t>, int> costChangesBetween_;
  std::array<std::array<uint16_t, 2>, 4> ranges_ = {};
};

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_CONTEXT_IDS_H_
