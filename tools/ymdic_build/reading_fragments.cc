/*
 * Turns the readings of mapped words into a sorted table of short keys and mora codes. Offer must
 * have seen the whole dictionary before Entries is called, since the kanji readings come from
 * votes counted over the stored words. Entries fills one map kind by kind, and a key that is
 * already there stays, so the order of its steps alone decides which kind wins. The map's own
 * ordering then gives the entries in key order.
 */
#include "tools/ymdic_build/reading_fragments.h"

#include <algorithm>
#include <utility>

#include "converter/analysis/char_category.h"
#include "converter/analysis/normalizer.h"
#include "notation/hiragana.h"
#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr int kMinVotes = 2;

// Superscript and subscript digits, read as the digit they stand for.
constexpr std::pair<char16_t, char16_t> kDigitForms[] = {
    {u'⁰', u'０'}, {u'¹', u'１'}, {u'²', u'２'}, {u'³', u'３'}, {u'⁴', u'４'},
    {u'⁵', u'５'}, {u'⁶', u'６'}, {u'⁷', u'７'}, {u'⁸', u'８'}, {u'⁹', u'９'},
    {u'₀', u'０'}, {u'₁', u'１'}, {u'₂', u'２'}, {u'₃', u'３'}, {u'₄', u'４'},
    {u'₅', u'５'}, {u'₆', u'６'}, {u'₇', u'７'}, {u'₈', u'８'}, {u'₉', u'９'},
};

// A kanji that stands for itself (々 repeats the kanji before it, 〇 is a
// numeral).
bool IsKanji(char16_t c) {
  return (CharCategories(c) & kKanjiCategory) != 0 && c != u'々' && c != u'〇';
}

// A reading that fragments can carry: morae only (no marks, which would
// end the zero-terminated value or read as punctuation).
bool IsMoraReading(const std::vector<uint8_t>& codes) {
  // The empty test is needed because all_of is true for an empty range.
  return !codes.empty() &&
         std::all_of(codes.begin(), codes.end(), [](uint8_t c) { return c >= 10; });
}

bool StartsWith(const std::vector<uint8_t>& codes, const std::vector<uint8_t>& prefix) {
  // The size test comes first because equal reads as many codes as the prefix has.
  return prefix.size() <= codes.size() && std::equal(prefix.begin(), prefix.end(), codes.begin());
}

bool EndsWith(const std::vector<uint8_t>& codes, const std::vector<uint8_t>& suffix) {
  return suffix.size() <= codes.size() &&
         std::equal(suffix.rbegin(), suffix.rend(), codes.rbegin());
}

// Adds key (normalized) with codes unless a fragment has the key already.
bool AddFragment(std::map<std::u16string, std::vector<uint8_t>>* fragments,
                 const std::u16string& key, const std::vector<uint8_t>& codes) {
  std::u16string normalized;
  NormalizeText(key.c_str(), &normalized);
  if (normalized.empty()) return false;
  // Different spellings can normalize to one key; the first one added keeps it. The result tells
  // the callers whether to count, so the counts are of entries made, not of attempts.
  return fragments->emplace(normalized, codes).second;
}

}  // namespace

// Sorts a word by its length in UTF-16 units and ignores what is neither one unit nor two kanji.
// fields must reach at least kPos1, as it is indexed unchecked.
void ReadingFragments::Offer(const std::u16string& surface,
                             const std::vector<std::string>& fields, const TokenFields& token) {
  if (!IsMoraReading(token.moraCodes)) return;
  if (surface.size() == 1) {
    single_[surface[0]].push_back({token.wordCost, token.moraCodes,
                                   fields[kPos] == "記号" && fields[kPos1] == "アルファベット",
                                   fields[kPos] == "名詞" && fields[kPos1] == "数",
                                   fields[kPos] == "名詞"});
  } else if (surface.size() == 2 && IsKanji(surface[0]) && IsKanji(surface[1])) {
    // Names are kept but flagged, so that CountVotes can count with and without them.
    twoKanji_.push_back({surface[0], surface[1], token.moraCodes, fields[kPos1] == "固有名詞"});
  }
}

void ReadingFragments::AddKana(std::map<std::u16string, std::vector<uint8_t>>* fragments,
                               size_t* count) const {
  for (const auto& [spelling, codes] : reader_->spellings()) {
    if (AddFragment(fragments, spelling, codes)) ++*count;
    const std::u16string hiragana = HiraganaOf(spelling);
    if (!hiragana.empty() && AddFragment(fragments, hiragana, codes)) ++*count;
  }
}

// Splits each two-kanji word at a known reading of one kanji and credits the rest to the other.
// With the word codes {20, 31, 42} and {20} as a reading of the first kanji alone, the second
// kanji gets a vote for {31, 42}.
void ReadingFragments::CountVotes(bool names, Votes* votes) const {
  for (const TwoKanjiWord& word : twoKanji_) {
    if (word.name && !names) continue;
    // Each (kanji, reading) once per word.
    std::set<std::pair<char16_t, std::vector<uint8_t>>> cast;
    if (const auto first = single_.find(word.first); first != single_.end()) {
      for (const Reading& reading : first->second) {
        // Strictly shorter, so that the rest is never empty.
        if (reading.codes.size() < word.codes.size() && StartsWith(word.codes, reading.codes))
          cast.emplace(word.second, std::vector<uint8_t>(word.codes.begin() + reading.codes.size(),
                                                         word.codes.end()));
      }
    }
    if (const auto second = single_.find(word.second); second != single_.end()) {
      for (const Reading& reading : second->second) {
        if (reading.codes.size() < word.codes.size() && EndsWith(word.codes, reading.codes))
          cast.emplace(word.first, std::vector<uint8_t>(word.codes.begin(),
                                                        word.codes.end() - reading.codes.size()));
      }
    }
    // The set matters when a kanji is stored with the same reading at several costs, or when both
    // kanji are the same: codes {20, 20} split from either side give one vote, not two.
    for (const auto& [kanji, reading] : cast) ++(*votes)[kanji][reading];
  }
}

void ReadingFragments::AddKanji(std::map<std::u16string, std::vector<uint8_t>>* fragments,
                                FragmentCounts* counts) const {
  Votes common, all;
  CountVotes(false, &common);
  CountVotes(true, &all);
  // The reading with the most votes (at least kMinVotes); the smallest
  // codes among equal counts.
  auto best = [](const Votes& votes, char16_t kanji) -> const std::vector<uint8_t>* {
    const auto found = votes.find(kanji);
    if (found == votes.end()) return nullptr;
    const std::vector<uint8_t>* chosen = nullptr;
    // Starting one below the minimum lets the strict comparison accept a count of 2 and refuse 1.
    int most = kMinVotes - 1;
    for (const auto& [reading, count] : found->second) {
      // The inner map runs in ascending order of codes, so a later reading with an equal count
      // does not replace the smaller one.
      if (count > most) {
        most = count;
        chosen = &reading;
      }
    }
    return chosen;
  };
  std::set<char16_t> kanji;
  for (const auto& [c, readings] : single_)
    if (IsKanji(c)) kanji.insert(c);
  // Adds kanji that have votes but are no word of their own. The votes with names include the
  // common ones, so one pass over them is enough.
  for (const auto& [c, readings] : all) kanji.insert(c);
  for (char16_t c : kanji) {
    const std::u16string key(1, c);
    if (const std::vector<uint8_t>* reading = best(common, c)) {
      // A reading with one vote from a common word and one from a name fails the first test and
      // passes this one with 2.
      if (AddFragment(fragments, key, *reading)) ++counts->kanjiByVote;
    } else if (const std::vector<uint8_t>* withNames = best(all, c)) {
      if (AddFragment(fragments, key, *withNames)) ++counts->kanjiByVoteWithNames;
    } else if (const auto alone = single_.find(c); alone != single_.end()) {
      // The list is not empty, since Offer creates it only by adding a reading. Among equal costs
      // the one offered first is taken.
      const auto cheapest = std::min_element(
          alone->second.begin(), alone->second.end(),
          [](const Reading& a, const Reading& b) { return a.cost < b.cost; });
      if (AddFragment(fragments, key, cheapest->codes)) ++counts->kanjiAlone;
    }
  }
}

std::vector<LexiconEntry> ReadingFragments::Entries(FragmentCounts* counts) const {
  *counts = FragmentCounts();
  std::map<std::u16string, std::vector<uint8_t>> fragments;
  AddKana(&fragments, &counts->kana);

  // The cheapest reading of a one-character word that satisfies keep.
  auto cheapest = [this](char16_t c, auto keep) -> const std::vector<uint8_t>* {
    const auto found = single_.find(c);
    if (found == single_.end()) return nullptr;
    const Reading* chosen = nullptr;
    for (const Reading& reading : found->second)
      if (keep(reading) && (chosen == nullptr || reading.cost < chosen->cost)) chosen = &reading;
    return chosen == nullptr ? nullptr : &chosen->codes;
  };

  for (const auto& [c, readings] : single_) {
    const auto* letter = cheapest(c, [](const Reading& r) { return r.alphabet; });
    if (letter != nullptr && AddFragment(&fragments, std::u16string(1, c), *letter))
      ++counts->letters;
  }
  // The fullwidth digits are looked up as the source spells them, because single_ is keyed by the
  // surface before normalization. A digit without a number reading leaves its raised and lowered
  // forms out here too.
  for (char16_t digit = u'０'; digit <= u'９'; ++digit) {
    const auto* reading = cheapest(digit, [](const Reading& r) { return r.number; });
    if (reading == nullptr) continue;
    if (AddFragment(&fragments, std::u16string(1, digit), *reading)) ++counts->digits;
    for (const auto& [form, value] : kDigitForms)
      if (value == digit && AddFragment(&fragments, std::u16string(1, form), *reading))
        ++counts->digits;
  }
  for (const auto& [c, readings] : single_) {
    // Kanji must not pass here: their cheapest reading would take the key before AddKanji could
    // offer the voted one.
    if (IsKanji(c) || (CharCategories(c) & (kHiraganaCategory | kKatakanaCategory)) != 0)
      continue;
    const auto* reading = cheapest(c, [](const Reading& r) { return r.noun; });
    if (reading == nullptr) reading = cheapest(c, [](const Reading&) { return true; });
    if (reading != nullptr && AddFragment(&fragments, std::u16string(1, c), *reading))
      ++counts->symbols;
  }
  // Runs last, so a kanji that already has a key from an earlier step keeps that reading.
  AddKanji(&fragments, counts);

  std::vector<LexiconEntry> entries;
  entries.reserve(fragments.size());
  for (const auto& [key, codes] : fragments) {
    std::string value(codes.begin(), codes.end());
    // Codes taken from words are 10 or more, so the zero can only mark their end.
    value.push_back('\0');
    entries.push_back({key, std::move(value)});
  }
  return entries;
}

}  // namespace dicbuild
}  // namespace yomiran
