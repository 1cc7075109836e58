/*
 * Builds compound words from the quotative particle と followed by an end form of いう. Offer has to
 * see all words first and sets aside the tokens that can be either part. AppendTo then joins each
 * particle with each verb into one word that stands in the lattice like the pair, at a slightly
 * lower cost.
 */
#include "tools/ymdic_build/quotative_compounds.h"

#include <algorithm>
#include <cstdint>

#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The same limit on mora codes that CheckWordRecord sets for a word.
constexpr size_t kMaxCodes = 31;

bool IsQuotativeTo(const std::vector<std::string>& fields, const std::u16string& key) {
  return fields[kPos] == "助詞" && fields[kPos1] == "格助詞" && fields[kPos2] == "引用" && key == u"と";
}

// The end form of the verb いう (言う), spelled イウ.
bool IsEndFormOfIu(const std::vector<std::string>& fields) {
  return fields[kPos] == "動詞" && fields[kConjugationForm] == "基本形" &&
         fields[kPronunciation] == "イウ";
}

}  // namespace

void QuotativeCompounds::Offer(const MecabToken& token, const std::vector<std::string>& fields,
                               const MappedWord& word) {
  if (IsQuotativeTo(fields, word.key)) {
    particles_.push_back({token, word});
  } else if (IsEndFormOfIu(fields)) {
    verbs_.push_back({token, word});
  }
}

bool QuotativeCompounds::AppendTo(const MecabMatrix& matrix, ContextIds* ids,
                                  std::vector<MappedWord>* words) const {
  for (const Part& to : particles_) {
    for (const Part& iu : verbs_) {
      const TokenFields& first = to.word.fields;
      const TokenFields& second = iu.word.fields;
      MappedWord compound;
      compound.key = to.word.key + iu.word.key;
      TokenFields& out = compound.fields;
      // The compound meets its left neighbour as the particle does and its right neighbour as the
      // verb does.
      if (!ids->IdFor(to.token.leftId, iu.token.rightId, &out.posId)) return false;
      if (!ids->ClassVariant(out.posId, kVerbSuffixClass, &out.posId)) return false;
      // The cost of the two words in sequence, less 1 so that the compound wins against them: 100
      // + 50 + 200 - 1 = 349.
      const int cost = to.token.cost + matrix.Cost(to.token.rightId, iu.token.leftId) +
                       iu.token.cost - 1;
      // The sum is made in int and can leave the 16-bit range, so it is clamped, not wrapped.
      out.wordCost = static_cast<int16_t>(std::clamp<int>(cost, INT16_MIN, INT16_MAX));
      out.moraCodes = first.moraCodes;
      out.moraCodes.insert(out.moraCodes.end(), second.moraCodes.begin(), second.moraCodes.end());
      // A pair that is too long is left out without failing the build, unlike a refused id.
      if (out.moraCodes.size() > kMaxCodes) continue;
      out.accent = first.accent;
      // The particle's own accent wins. Otherwise the verb's accent moves by the codes before it:
      // one code and accent 1 give 2. If both are 0, the compound stays at 0.
      if (out.accent == 0 && second.accent != 0)
        out.accent = static_cast<uint8_t>(first.moraCodes.size() + second.accent);
      // What concerns the phrase before comes from the particle.
      out.ruleBytes = first.ruleBytes;
      out.continuative = second.continuative;
      out.joinMark = second.joinMark;
      compound.texts.baseForm = to.word.texts.baseForm + iu.word.texts.baseForm;
      compound.texts.reading = to.word.texts.reading + iu.word.texts.reading;
      compound.texts.chainRule = to.word.texts.chainRule;
      words->push_back(std::move(compound));
    }
  }
  return true;
}

}  // namespace dicbuild
}  // namespace yomiran
