/*
 * Makes the input for the accent tests: kana becomes mora codes, codes and attributes become token
 * fields, and tokens become linked lattice nodes that MakeRecords can walk. A SentenceWord is
 * filled through setters that return the word itself, and WordChain then encodes its token and
 * places its text after the words before it. BuilderContext supplies the part-of-speech table and,
 * on request, a fragment lexicon. Nodes and context point into buffers held by these objects, so
 * the objects must stay alive while they are used. Input that cannot be encoded throws instead of
 * giving a wrong fixture.
 */
#include "tests/accent/builder_fixture.h"

#include <stdexcept>

#include "base/utf8.h"
#include "converter/core/sentence_composer.h"
#include "dictionary/accent_rule.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/pos_table.h"
#include "notation/mora_code_table.h"
#include "notation/renderers.h"

namespace yomiran {
namespace testing {

// Scans the whole table at each position and keeps the longest text that matches, so キ゜ is taken
// as one mora and not as キ with a stray mark left over. An empty string gives no codes; a
// character that no entry matches throws.
std::vector<uint8_t> Codes(std::u16string_view kana) {
  std::vector<uint8_t> codes;
  size_t position = 0;
  while (position < kana.size()) {
    int best = -1;
    size_t bestLength = 0;
    for (int code = 0; code <= kLastMoraCode; ++code) {
      const std::u16string_view text = MoraText(static_cast<uint8_t>(code));
      // The comparison with bestLength comes first and is strict, so an entry with empty text
      // cannot be chosen and position moves on with every code found.
      if (text.size() > bestLength && kana.substr(position, text.size()) == text) {
        best = code;
        bestLength = text.size();
      }
    }
    if (best < 0) throw std::invalid_argument("not in the mora table");
    codes.push_back(static_cast<uint8_t>(best));
    position += bestLength;
  }
  return codes;
}

// The condition is stored plus 2 in three bits, hence the limits -2 and 5. It is checked first, so
// RuleByteHolds is asked only about conditions in that range.
uint8_t Rule(int condition, int code) {
  if (condition < -2 || condition > 5 || !RuleByteHolds(condition, code))
    throw std::invalid_argument("no such rule byte");
  return EncodeRuleByte(condition, code);
}

TokenFields Word(uint16_t posId, std::u16string_view kana, uint8_t accent,
                 std::vector<uint8_t> ruleBytes) {
  TokenFields token;
  token.posId = posId;
  token.moraCodes = Codes(kana);
  token.accent = accent;
  token.ruleBytes = std::move(ruleBytes);
  return token;
}

// Reading, Codes and Morae replace these default morae, so the last of them called decides. Rule
// instead appends, and its order of calls is the order of the attributes.
SentenceWord::SentenceWord(uint16_t posId) {
  token.posId = posId;
  token.moraCodes.assign(3, kMoraA);
}

SentenceWord& SentenceWord::Reading(std::u16string_view kana) {
  // The qualifier is needed because the member Codes hides the free function of the same name; the
  // call to testing::Rule below needs it for the same reason.
  token.moraCodes = testing::Codes(kana);
  return *this;
}

SentenceWord& SentenceWord::Codes(std::vector<uint8_t> codes) {
  token.moraCodes = std::move(codes);
  return *this;
}

SentenceWord& SentenceWord::Morae(int count) {
  token.moraCodes.assign(static_cast<size_t>(count), kMoraA);
  return *this;
}

SentenceWord& SentenceWord::Accent(uint8_t accent) {
  token.accent = accent;
  return *this;
}

SentenceWord& SentenceWord::Rule(int condition, int code) {
  token.ruleBytes.push_back(testing::Rule(condition, code));
  return *this;
}

SentenceWord& SentenceWord::Continuative() {
  token.continuative = true;
  return *this;
}

SentenceWord& SentenceWord::JoinMark(uint8_t mark) {
  token.joinMark = mark;
  return *this;
}

SentenceWord& SentenceWord::Text(std::u16string value) {
  text = std::move(value);
  return *this;
}

SentenceWord& SentenceWord::Separator(uint16_t value) {
  separator = value;
  return *this;
}

BuilderContext::BuilderContext(bool withPosTable) {
  if (!withPosTable) return;
  // Entries for ids 0 to 74. The verb-like range below reaches 300, so ids such as 200 lie in that
  // range without having a class entry.
  std::vector<uint8_t> classes(kIdOfUnlistedClass + 1);
  for (uint8_t id = 0; id < kPosClassCount; ++id) classes[id] = id;
  for (uint16_t id = kAuxiliaryInParticleRange; id <= kAuxiliaryInVerbLikeRange; ++id)
    classes[id] = kAuxiliaryClass;
  classes[kIdOfUnlistedClass] = 200;
  posBody_ = EncodePosTable({{{kAuxiliaryInParticleRange, kAuxiliaryInParticleRange},
                              {kAuxiliaryInAdjectiveLikeRange, kAuxiliaryInAdjectiveLikeRange},
                              {kAuxiliaryInAuxiliaryRange, kAuxiliaryInAuxiliaryRange},
                              {kAuxiliaryInVerbLikeRange, 300}}},
                            classes);
  // The table is a view of posBody_, which is why the body is a member and why the context cannot
  // be copied.
  context_.posTable = PosTable(ViewOf(posBody_));
}

void BuilderContext::Fragments(
    const std::vector<std::pair<std::u16string, std::u16string>>& fragments) {
  std::vector<LexiconEntry> entries;
  for (const auto& [key, kana] : fragments) {
    const std::vector<uint8_t> codes = Codes(kana);
    std::string value(codes.begin(), codes.end());
    // The value of a fragment is its mora codes closed by a zero byte.
    value.push_back('\0');
    entries.push_back(LexiconEntry{key, value});
  }
  if (!WriteLexiconImage(entries, std::string(), LexiconValueKind::kPlain, &fragmentImage_))
    throw std::runtime_error("fragment lexicon");
  // The mapped lexicon reads from fragmentImage_, so the string must stay unchanged while the
  // context is in use.
  const ByteView image = ViewOf(fragmentImage_);
  if (MapLexicon(image, &context_.readingLexicon) != kLexiconOk)
    throw std::runtime_error("fragment lexicon");
}

WordChain& WordChain::Add(const TokenFields& token, uint32_t start, uint16_t length,
                          int64_t pathCost) {
  tokens_.push_back(EncodeTokenRecord(token));
  LatticeNode node;
  // Points into the string just stored. A deque does not move its elements when more are added at
  // the end, so earlier nodes keep valid token pointers; a vector could move the strings and break
  // them.
  node.token = reinterpret_cast<const uint8_t*>(tokens_.back().data());
  node.start = start;
  node.length = length;
  node.pathCost = pathCost;
  nodes_.push_back(node);
  separators_.push_back(kSeparatorNone);
  return *this;
}

WordChain& WordChain::Add(const SentenceWord& word) {
  // The start is the length of the text so far, so text_ may grow only after this call. For 漢字 and
  // then 読む the starts are 0 and 2.
  Add(word.token, static_cast<uint32_t>(text_.size()), static_cast<uint16_t>(word.text.size()));
  text_ += word.text;
  separators_.back() = word.separator;
  return *this;
}

// Links all words afresh on every call, so words added after an earlier call are included.
const LatticeNode* WordChain::First() {
  LatticeNode* previous = &start_;
  for (LatticeNode& node : nodes_) {
    previous->next = &node;
    node.prev = previous;
    previous = &node;
  }
  previous->next = &end_;
  end_.prev = previous;
  return &start_;
}

AccentPhraseRecords WordChain::Records() {
  AccentPhraseRecords records;
  AccentPhraseRecords spare;
  MakeRecords(First(), &records, &spare);
  // Matching by index holds because MakeRecords gives one record per word, in order.
  for (size_t i = 0; i < records.size(); ++i) records[i]->separator = separators_[i];
  return records;
}

std::string Phonetic(const AccentPhraseRecords& records) {
  PhoneticSentence sentence;
  ComposeSentence(records, nullptr, &sentence);
  return Utf8(RenderPhonetic(sentence));
}

}  // namespace testing
}  // namespace yomiran
