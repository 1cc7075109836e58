/*
 * Checks records, fragments and the finished image against the limits of the output format, and
 * lists the kana that the analysis could not start from. The record checks return at the first
 * broken limit, with a message that gives the offending value but not the word, which the caller
 * has to add. CheckUnknownEntry builds on CheckWordRecord and narrows it. Both kana functions scan
 * the 16-bit units with the same category mask. CheckImageLoads tests the image as a whole by
 * attaching it to a real Converter.
 */
#include "tools/ymdic_build/output_checks.h"

#include "converter/analysis/char_category.h"
#include "converter/core/converter.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace dicbuild {

// The limits are inclusive except for the id, which must be below idCount: with idCount 100, id 99
// passes and id 100 fails.
Status CheckWordRecord(const TokenFields& fields, size_t idCount) {
  if (fields.posId >= idCount)
    return Status::Error("id " + std::to_string(fields.posId) + " is beyond the matrix");
  if (fields.moraCodes.size() > 31)
    return Status::Error(std::to_string(fields.moraCodes.size()) + " mora codes");
  for (uint8_t code : fields.moraCodes)
    if (code > kLastMoraCode) return Status::Error("mora code " + std::to_string(code));
  if (fields.accent > 31) return Status::Error("accent " + std::to_string(fields.accent));
  if (fields.joinMark > 3)
    return Status::Error("join mark " + std::to_string(fields.joinMark));
  if (fields.ruleBytes.size() > 3)
    return Status::Error(std::to_string(fields.ruleBytes.size()) + " rule bytes");
  return Status::Ok();
}

Status CheckUnknownEntry(const UnknownWordEntryFields& entry, size_t idCount) {
  if (Status status = CheckWordRecord(entry.token, idCount); !status.ok()) return status;
  // The mask says which categories the entry serves, so an entry with mask 0 could never apply to
  // a character.
  if (entry.categoryMask == 0) return Status::Error("an entry without category");
  if (!entry.token.moraCodes.empty() || entry.token.hasModeBytes ||
      entry.token.ruleBytes.size() > 1)
    return Status::Error("an entry whose record does not fit in 8 bytes");
  return Status::Ok();
}

Status CheckFragment(const LexiconEntry& fragment) {
  const std::string& value = fragment.value;
  // The size test comes first, so back() is not called on an empty string and a lone terminator is
  // refused.
  if (value.size() < 2 || value.back() != '\0')
    return Status::Error("a fragment without codes or terminator");
  // Stops before the terminator. A zero earlier in the value fails as a code below kFirstMoraCode.
  for (size_t i = 0; i + 1 < value.size(); ++i) {
    const auto code = static_cast<uint8_t>(value[i]);
    if (code < kFirstMoraCode || code > kLastMoraCode)
      return Status::Error("fragment code " + std::to_string(code));
  }
  return Status::Ok();
}

namespace {

constexpr uint16_t kKanaCategories = kHiraganaCategory | kKatakanaCategory;

}  // namespace

std::u16string AnalysedKana() {
  std::u16string kana;
  // The counter is wider than char16_t, which would wrap from 0xFFFF to 0 and never end the loop.
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    const auto unit = static_cast<char16_t>(c);
    const bool halfWidth = unit >= 0xFF61 && unit <= 0xFF9F;
    if ((CharCategories(unit) & kKanaCategories) != 0 && !halfWidth) kana.push_back(unit);
  }
  return kana;
}

std::u16string UncoveredKana(const std::set<char16_t>& oneCharacterKeys,
                             const std::vector<UnknownWordEntryFields>& unknown) {
  // The union of all entries' masks, so one entry of a category is enough to cover each character
  // that has it.
  uint16_t unknownCategories = 0;
  for (const UnknownWordEntryFields& entry : unknown) unknownCategories |= entry.categoryMask;
  std::u16string uncovered;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    const auto unit = static_cast<char16_t>(c);
    const uint16_t kana = CharCategories(unit) & kKanaCategories;
    // A character with both kana bits counts as covered when either category has an entry. Only
    // the remaining kana need a one-character key.
    if (kana == 0 || (kana & unknownCategories) != 0) continue;
    if (oneCharacterKeys.count(unit) == 0) uncovered.push_back(unit);
  }
  return uncovered;
}

Status CheckImageLoads(const std::string& image) {
  Converter converter;
  // The second view, which is left empty, is no part of the check; result code 0 means the image
  // was accepted.
  const int code = converter.Attach(ViewOf(image), ByteView{});
  if (code != 0)
    return Status::Error("the built image does not load (result code " + std::to_string(code) +
                         ")");
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
