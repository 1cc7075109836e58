#include "tools/ymdic_build/verb_accents.h"

#include <algorithm>

#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The reading without its last kana (one UTF-8 katakana is 3 bytes).
std::string Stem(const std::string& reading) {
  return reading.size() >= 3 ? reading.substr(0, reading.size() - 3) : std::string();
}

}  // namespace

void VerbAccents::Offer(const std::vector<std::string>& fields) {
  if (fields[kPos] != "動詞" || fields[kConjugationForm] != "基本形") return;
  const int accent = LeadingNumber(fields[kAccent]);
  if (accent < 0) return;
  const Key key{fields[kPos], fields[kPos1], fields[kConjugationType], fields[kBase],
                Stem(fields[kReading])};
  const auto [entry, added] = baseAccents_.emplace(key, accent);
  // Once -1, an entry stays so, since any accent that gets here is at least 0 and differs from it.
  if (!added && entry->second != accent) entry->second = -1;
}

int VerbAccents::Accent(const std::vector<std::string>& fields, int accent,
                        int moraCount) const {
  if (fields[kPos] != "動詞" || fields[kConjugationForm] == "基本形") return accent;
  const std::string& form = fields[kConjugationForm];
  // The volitional stem, whatever its verb, falls on its last mora, before
  // the う that lengthens it (イコ'ー, アルコ'ー, シヨ'ー).
  if (form == "未然ウ接続") return moraCount;
  const bool continuative = form == "連用形" || form == "連用タ接続";
  if (!continuative && form != "仮定形") return accent;
  // The verb of the form: the base form whose reading stem begins the
  // form's reading.
  const std::string& reading = fields[kReading];
  for (size_t length = reading.size(); length >= 3; length -= 3) {
    const Key key{fields[kPos], fields[kPos1], fields[kConjugationType], fields[kBase],
                  reading.substr(0, length)};
    const auto found = baseAccents_.find(key);
    if (found == baseAccents_.end()) continue;
    const int base = found->second;
    if (base < 0) return accent;
    if (base == 0) return 0;
    return std::max(1, std::min(base, moraCount - 1));
  }
  return accent;
}

}  // namespace dicbuild
}  // namespace yomiran
