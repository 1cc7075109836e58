// Hand-made word chains and builder contexts for the tests of the accent
// phrase builder's steps.
#ifndef YOMIRAN_TESTS_ACCENT_BUILDER_FIXTURE_H_
#define YOMIRAN_TESTS_ACCENT_BUILDER_FIXTURE_H_

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "converter/core/accent_phrase_builder.h"
#include "dictionary/dictionary_writer.h"

namespace yomiran {
namespace testing {

// The part-of-speech ids of the test POS table: an id below 70 has the class
// of the same number; ids 70, 71, 72 and 73 are auxiliaries (class 25) lying
// in the particle, adjective-like, auxiliary and verb-like range
// respectively; the verb-like range runs on to id 300, but ids from 74 on
// have no class.
constexpr uint16_t kAuxiliaryInParticleRange = 70;
constexpr uint16_t kAuxiliaryInAdjectiveLikeRange = 71;
constexpr uint16_t kAuxiliaryInAuxiliaryRange = 72;
constexpr uint16_t kAuxiliaryInVerbLikeRange = 73;
constexpr uint16_t kIdWithoutClass = 200;
// Id 74 has the class byte 200, which is in no class list.
constexpr uint16_t kIdOfUnlistedClass = 74;

// The mora codes of a kana text written in the notation of the mora table
// ("キ゜", "_ス", "、"...), matched longest first.
std::vector<uint8_t> Codes(std::u16string_view kana);

// A rule byte: the condition kind (-2 to 5) and the rule code (0-31 for
// condition 0, 20-51 for the others).
uint8_t Rule(int condition, int code);

// A token of the given id (its class, see above), reading and accent.
TokenFields Word(uint16_t posId, std::u16string_view kana, uint8_t accent = 0,
                 std::vector<uint8_t> ruleBytes = {});

// A word of a hand-made sentence as the analysis and the builder's earlier
// steps hand it over: its token (the class of its id, its reading, accent
// and accent-combination attributes), the text it covers and the separator
// left after it. Unless told otherwise: three morae ア, flat, no attributes,
// no text and no separator.
struct SentenceWord {
  explicit SentenceWord(uint16_t posId);

  SentenceWord& Reading(std::u16string_view kana);  // in the notation of Codes
  SentenceWord& Codes(std::vector<uint8_t> codes);
  SentenceWord& Morae(int count);  // that many ア
  SentenceWord& Accent(uint8_t accent);
  SentenceWord& Rule(int condition, int code);  // one more attribute
  SentenceWord& Continuative();
  SentenceWord& JoinMark(uint8_t mark);
  SentenceWord& Text(std::u16string text);
  SentenceWord& Separator(uint16_t separator);

  TokenFields token;
  std::u16string text;
  uint16_t separator = kSeparatorNone;
};

// A builder context over the test POS table (or none) and an optional
// reading-fragment lexicon.
class BuilderContext {
 public:
  explicit BuilderContext(bool withPosTable = true);
  BuilderContext(const BuilderContext&) = delete;
  BuilderContext& operator=(const BuilderContext&) = delete;

  // Maps a reading-fragment lexicon of the given keys and kana values.
  void Fragments(const std::vector<std::pair<std::u16string, std::u16string>>& fragments);

  PhraseBuilderContext& get() { return context_; }

 private:
  std::string posBody_;
  std::string fragmentImage_;
  PhraseBuilderContext context_;
};

// A chain of words between the two sentence boundary nodes, as the analysis
// hands it over. Tokens and nodes live as long as the chain.
class WordChain {
 public:
  // Appends a word covering length code units from start, reached at the
  // given path cost.
  WordChain& Add(const TokenFields& token, uint32_t start = 0, uint16_t length = 0,
                 int64_t pathCost = 0);
  // Appends a word covering its text, after the text of the words before.
  WordChain& Add(const SentenceWord& word);

  // The sentence-start node, linked through the words to the sentence end.
  const LatticeNode* First();

  // The records of step 1, with the separators of the sentence words.
  AccentPhraseRecords Records();

  // The texts of the sentence words, one after the other.
  const std::u16string& text() const { return text_; }

 private:
  std::deque<std::string> tokens_;
  std::vector<uint16_t> separators_;  // by word
  std::u16string text_;
  std::deque<LatticeNode> nodes_;
  LatticeNode start_;  // the sentence boundaries
  LatticeNode end_;
};

// The records written as the phonetic string.
std::string Phonetic(const AccentPhraseRecords& records);

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_ACCENT_BUILDER_FIXTURE_H_
