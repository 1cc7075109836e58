/*
 * Turns one source word into a lexicon key, record fields and source texts, or gives the reason it
 * is dropped. WordMapper::Map settles the context id first, because the class variant, the
 * continuative flag and the join mark depend on it. It then reads the pronunciation into mora
 * codes, whose number bounds the accent, and the final accent feeds the rule bytes. A drop returns
 * at once and leaves the output word partly filled. The counters in counts_ add up over the calls.
 */
#include "tools/ymdic_build/word_mapping.h"

#include <algorithm>

#include "base/utf8.h"
#include "converter/analysis/normalizer.h"
#include "converter/numbers/number_char_table.h"
#include "tools/ymdic_build/feature_fields.h"
#include "tools/ymdic_build/long_vowels.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr size_t kFieldCount = 11;
constexpr size_t kMaxCodes = 31;


// A katakana letter (not ・ or the iteration marks, which symbols use as
// their pronunciation).
bool IsKatakanaLetter(char16_t c) { return c >= u'ァ' && c <= u'ヺ'; }

// The accent of the first part of "n/m[:n/m...]"; 0 for "*" or no number.
int FirstAccent(const std::string& field) {
  int accent = 0;
  for (char c : field) {
    // Stopping once the value passes 99 keeps it at 999 or less, so a long run of digits cannot
    // overflow. "2/4:1/3" gives 2, as the "/" ends the loop.
    if (c < '0' || c > '9' || accent > 99) break;
    accent = accent * 10 + (c - '0');
  }
  return accent;
}

}  // namespace

const char* DropReasonText(DropReason reason) {
  switch (reason) {
    case DropReason::kMalformedFeature: return "malformed feature (fewer than 11 fields)";
    case DropReason::kNumberCompound: return "number words of several characters";
    case DropReason::kUnreadablePronunciation: return "pronunciation with unknown kana";
    case DropReason::kTooManyMorae: return "more than 31 morae";
    case DropReason::kEmptyKey: return "empty key after normalization";
    case DropReason::kTooManyIdPairs: return "ids of their own beyond the limit";
    case DropReason::kDuplicate: return "duplicates of a record with the same key";
  }
  // Reached only for a value outside the enumerators. Map itself never gives kDuplicate, which
  // takes two records to compare.
  return "";
}

bool IsNumberCompound(const std::u16string& surface, const std::vector<std::string>& fields) {
  // The size test comes first, so surface[0] exists when it is read. The caller must have checked
  // the number of fields.
  return surface.size() > 1 && fields[kPos] == "名詞" && fields[kPos1] == "数" &&
         FindNumberChar(surface[0]) != nullptr;
}

bool WordMapper::Map(const std::u16string& text, const MecabToken& token,
                     const std::vector<std::string>& fields, MappedWord* word,
                     DropReason* reason) {
  // Must come before everything else: the steps below index the fields without checking.
  if (fields.size() < kFieldCount) {
    *reason = DropReason::kMalformedFeature;
    return false;
  }
  if (IsNumberCompound(text, fields)) {
    *reason = DropReason::kNumberCompound;
    return false;
  }
  TokenFields& out = word->fields;
  out = TokenFields();
  if (!ids_->IdFor(token.leftId, token.rightId, &out.posId)) {
    *reason = DropReason::kTooManyIdPairs;
    return false;
  }
  const PosClass variant = rules_->WordClass(fields);
  // The variant is made from the id just found and replaces it, so this needs IdFor's result.
  if (variant != kNoPosClass && !ids_->ClassVariant(out.posId, variant, &out.posId)) {
    *reason = DropReason::kTooManyIdPairs;
    return false;
  }
  out.wordCost = token.cost;

  const std::u16string* reading = rules_->Reading(fields);
  const std::u16string pronunciation = reading != nullptr ? *reading : Utf16(fields[kPronunciation]);
  if (!reader_->Read(pronunciation, &out.moraCodes)) {
    // Drops whatever the failed read left, so that a symbol starts with no codes.
    out.moraCodes.clear();
    if (std::any_of(pronunciation.begin(), pronunciation.end(), IsKatakanaLetter)) {
      *reason = DropReason::kUnreadablePronunciation;
      return false;
    }
    if (const uint8_t code = rules_->MarkCode(fields); code != 0) {
      out.moraCodes.push_back(code);
      ++counts_.punctuationCodes;
    }
  }
  MarkLongVowels(&out.moraCodes, CompoundJoins(text, pronunciation, *reader_));
  if (out.moraCodes.size() > kMaxCodes) {
    *reason = DropReason::kTooManyMorae;
    return false;
  }
  if (out.moraCodes.empty()) ++counts_.withoutReading;

  int accent = nounAccents_->Accent(text, fields, FirstAccent(fields[kAccent]));
  if (accent > static_cast<int>(out.moraCodes.size())) {
    accent = static_cast<int>(out.moraCodes.size());
    ++counts_.accentsClamped;
  }
  // Runs after the clamp, so the rule is compared with an accent that already fits. A rule equal
  // to it is not counted.
  if (int ruled; rules_->Accent(fields, &ruled) && ruled != accent) {
    accent = std::min(ruled, static_cast<int>(out.moraCodes.size()));
    ++counts_.accentsByRule;
  }
  accent = verbAccents_->Accent(fields, accent, static_cast<int>(out.moraCodes.size()));
  out.accent = static_cast<uint8_t>(accent);
  // The bytes depend on the accent, so every accent step has to be finished here. The accent_rule
  // row then edits the encoded bytes.
  out.ruleBytes = EncodeChainRule(fields[kChainRule], accent, &counts_.rules);
  rules_->ApplyAccentRule(fields, accent, &out.ruleBytes);
  out.continuative = ids_->IsContinuative(out.posId);
  out.joinMark = rules_->JoinMark(fields, ids_->JoinMark(out.posId));

  word->key.clear();
  NormalizeText(text.c_str(), &word->key);
  if (word->key.empty()) {
    *reason = DropReason::kEmptyKey;
    return false;
  }
  // A compound entry's parts are one word here: its base form and reading
  // are the parts' joined.
  auto joined = [](std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
    return text;
  };
  // The chain rule keeps its ":" because only the base form and the reading are joined.
  word->texts = SourceTexts{joined(fields[kBase]), joined(fields[kReading]), fields[kChainRule]};
  return true;
}

}  // namespace dicbuild
}  // namespace yomiran
