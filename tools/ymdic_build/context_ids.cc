/*
 * Keeps the source's context ids with their classes and makes further ids for words that no single
 * source id describes. Load comes first, since derived ids are numbered after the source ids and
 * remember the left and right source ids they stand for. Cost changes are only collected as they
 * arrive; MatrixCells applies them to a matrix widened to all ids, so it and EncodePosSection
 * belong after the last id has been derived.
 */
#include "tools/ymdic_build/context_ids.h"

#include <algorithm>

#include "dictionary/pos_table.h"
#include "dictionary/token_record.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The one run of ids whose part of speech is pos, as {first, last}.
Status FindRun(const std::vector<std::vector<std::string>>& idFields, const std::string& pos,
               std::array<uint16_t, 2>* run) {
  // These starting values suit the minimum search but are no valid range, so the empty case must
  // be refused before last - first is computed.
  size_t first = idFields.size();
  size_t last = 0;
  size_t count = 0;
  for (size_t id = 0; id < idFields.size(); ++id) {
    if (idFields[id][0] != pos) continue;
    first = std::min(first, id);
    last = id;
    ++count;
  }
  if (count == 0) return Status::Error("no id is a " + pos);
  // Ids 5, 6 and 8 span four numbers but count three, so they are refused: a first and last id
  // alone could not tell that 7 is something else.
  if (last - first + 1 != count)
    return Status::Error("the " + pos + " ids " + std::to_string(first) + "-" +
                         std::to_string(last) + " are not one run");
  *run = {static_cast<uint16_t>(first), static_cast<uint16_t>(last)};
  return Status::Ok();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

Status ContextIds::Load(const std::vector<std::vector<std::string>>& idFields,
                        const std::map<std::string, int>& posIds, const WordRules& rules) {
  source_.clear();
  derived_.clear();
  derivedIds_.clear();
  // Reserves room for the derived ids, so that even with kMaxPairIds of them every id stays below
  // kPosIdMask.
  if (idFields.size() > kPosIdMask - kMaxPairIds) return Status::Error("too many context ids");
  for (int c = 0; c < kOtherNounClass; ++c) {
    const std::string name(PosClassName(static_cast<PosClass>(c)));
    if (posIds.count(name) == 0)
      return Status::Error("pos-id.def lacks " + name + ", a part of speech the converter's " +
                           "rules test (class " + std::to_string(c) + ")");
  }
  for (size_t id = 0; id < idFields.size(); ++id) {
    const std::vector<std::string>& f = idFields[id];
    IdInfo info;
    info.fields = f;
    // The word rules decide first, then the name made of the first four fields; only an id that
    // neither settles gets a general class from its top field. Each row needs at least six fields,
    // as f[5] is read below.
    PosClass posClass = rules.IdClass(f);
    if (posClass == kNoPosClass) posClass = PosClassNamed(f[0] + "," + f[1] + "," + f[2] + "," + f[3]);
    if (posClass != kNoPosClass) {
      info.posClass = static_cast<uint8_t>(posClass);
    } else if (id == 0) {
      info.posClass = 0;  // the sentence boundary: no record ever has it
    } else if (f[0] == "副詞") {
      info.posClass = kAdverbClass;
    } else if (f[0] == "名詞") {
      info.posClass = kOtherNounClass;
    } else {
      return Status::Error("context id " + std::to_string(id) + " (" + f[0] + "," + f[1] +
                           ") has no part-of-speech class");
    }
    // A prefix test, so that every form beginning with 連用 counts, such as 連用形 and 連用タ接続.
    info.continuative = (f[0] == "動詞" || f[0] == "助動詞") && StartsWith(f[5], "連用");
    info.joinMark = f[4] == "サ変・スル" ? kSuruFormMark : kNoJoinMark;
    source_.push_back(std::move(info));
  }
  // Only entries 0 and 2 are filled here; entry 1 keeps its zeros.
  ranges_ = {};
  if (Status status = FindRun(idFields, "助詞", &ranges_[0]); !status.ok()) return status;
  return FindRun(idFields, "助動詞", &ranges_[2]);
}

// A record with equal left and right ids keeps that source id and uses up no derived one. The -1
// means that no class replaces the usual one.
bool ContextIds::IdFor(uint16_t leftId, uint16_t rightId, uint16_t* id) {
  if (leftId == rightId) {
    *id = leftId;
    return true;
  }
  return Derive({leftId, rightId, -1}, id);
}

bool ContextIds::ClassVariant(uint16_t id, PosClass posClass, uint16_t* variant) {
  if (ClassOf(id) == posClass) {
    *variant = id;
    return true;
  }
  // A derived id is traced back to its source pair first, so a variant of a variant holds source
  // ids again and equal requests share one id.
  const DerivedId base = id < source_.size() ? DerivedId{id, id, -1} : derived_[id - source_.size()];
  return Derive({base.left, base.right, posClass}, variant);
}

bool ContextIds::OwnContext(uint16_t id, uint16_t* own) {
  DerivedId base = id < source_.size() ? DerivedId{id, id, -1} : derived_[id - source_.size()];
  // The new number makes the key differ from those of earlier calls, so Derive finds no existing
  // entry and costs changed for this id touch no other word. Each successful call therefore uses
  // one of the kMaxPairIds places.
  base.context = ++ownContexts_;
  return Derive(base, own);
}

// The following id must be a source id, because MatrixCells compares it with left source ids.
// Repeated calls for a pair add up.
void ContextIds::ChangeCostBefore(uint16_t own, uint16_t following, int change) {
  costChangesBefore_[{own, following}] += change;
}

void ContextIds::ChangeCostAfter(uint16_t own, uint16_t preceding, int change) {
  costChangesAfter_[{own, preceding}] += change;
}

void ContextIds::ChangeCostBetween(uint16_t preceding, uint16_t following, int change) {
  costChangesBetween_[{preceding, following}] += change;
}

bool ContextIds::Derive(const DerivedId& derived, uint16_t* id) {
  const auto found = derivedIds_.find(derived);
  if (found != derivedIds_.end()) {
    *id = found->second;
    return true;
  }
  // Tested after the lookup, so a combination already known still succeeds when the table is full.
  // On false, *id is left unset.
  if (derived_.size() >= kMaxPairIds) return false;
  *id = static_cast<uint16_t>(size());
  // The number must be taken before push_back raises the size: with 1000 source and 2 derived ids,
  // the new one is 1002, found again at derived_[2].
  derivedIds_.emplace(derived, *id);
  derived_.push_back(derived);
  return true;
}

std::string ContextIds::EncodePosSection() const {
  std::vector<uint8_t> classes;
  classes.reserve(size());
  for (size_t id = 0; id < size(); ++id) classes.push_back(ClassOf(static_cast<uint16_t>(id)));
  return EncodePosTable(ranges_, classes);
}

// A row holds one following id and a column one preceding id: with n = 3, following 2 and
// preceding 1 share cell 7. The word before contributes its right id and the word after its left
// id.
std::vector<int16_t> ContextIds::MatrixCells(const MecabMatrix& matrix) const {
  const size_t n = size();
  const size_t sourceCount = source_.size();
  auto leftOf = [&](size_t id) { return id < sourceCount ? id : derived_[id - sourceCount].left; };
  auto rightOf = [&](size_t id) { return id < sourceCount ? id : derived_[id - sourceCount].right; };
  std::vector<int16_t> cells(n * n);
  for (size_t following = 0; following < n; ++following) {
    for (size_t preceding = 0; preceding < n; ++preceding) {
      cells[following * n + preceding] =
          matrix.Cost(static_cast<uint16_t>(rightOf(preceding)),
                      static_cast<uint16_t>(leftOf(following)));
    }
  }
  // The sum is made in int and clamped at each change, so 32000 + 1000 stays at 32767 instead of
  // wrapping to a negative, cheap cost.
  auto add = [](int change, int16_t* cell) {
    *cell = static_cast<int16_t>(std::clamp(*cell + change, INT16_MIN, INT16_MAX));
  };
  // The own id picks exactly one column, while the other side reaches every id with that left
  // source id, derived ones included.
  for (const auto& [ids, change] : costChangesBefore_) {
    for (size_t following = 0; following < n; ++following)
      if (leftOf(following) == ids.second) add(change, &cells[following * n + ids.first]);
  }
  for (const auto& [ids, change] : costChangesAfter_) {
    for (size_t preceding = 0; preceding < n; ++preceding)
      if (rightOf(preceding) == ids.second) add(change, &cells[ids.first * n + preceding]);
  }
  // Here both sides are compared by source id, so the change also reaches class variants and own
  // contexts made from the pair.
  for (const auto& [ids, change] : costChangesBetween_) {
    for (size_t following = 0; following < n; ++following) {
      if (leftOf(following) != ids.second) continue;
      for (size_t preceding = 0; preceding < n; ++preceding)
        if (rightOf(preceding) == ids.first) add(change, &cells[following * n + preceding]);
    }
  }
  return cells;
}

}  // namespace dicbuild
}  // namespace yomiran
