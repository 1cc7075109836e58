#include "converter/core/sentence_composer.h"

#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// The phrase mark a separator writes, or 0.
char16_t SeparatorMark(uint16_t separator) {
  switch (separator) {
    case kSeparatorWeak: return u'+';
    case kSeparatorPhrase: return u'/';
    case kSeparatorComma: return u'、';
    case kSeparatorPause: return u',';
    case kSeparatorPeriod: return u'。';
    case kSeparatorQuestion: return u'？';
    default: return 0;
  }
}

bool IsMoraCode(uint8_t code) { return code >= kFirstMoraCode && code <= kLastMoraCode; }

void AddCodes(const AccentPhraseRecord& record, int64_t remaining,
              PhoneticSentenceBuilder* builder) {
  const int32_t count = record.moraCount();
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t code = record.moraCodes[i];
    if (IsMoraCode(code)) {
      builder->AddMora(UndevoicedCode(code), code >= kFirstDevoicedCode);
      if (i == remaining - 1) builder->AddAccent();
    } else {
      const std::u16string_view text = MoraText(code);
      if (!text.empty()) builder->AddMark(text[0]);
    }
  }
}

// Makes the words while the records are composed: Record for each record
// in turn (before its pieces are added), Finish at the end.
class WordMaker {
 public:
  WordMaker(WordSource source, PhoneticSentence* sentence)
      : source_(source), words_(sentence->words), node_(source.firstNode) {}

  void Record(const AccentPhraseRecord& record, bool opensPhrase, int32_t phrase) {
    AddNodesBefore(record.node, phrase);
    EndPause(phrase);
    const TokenRecord token(record.node->token);
    SentenceWord& word = Add(*record.node, record.hasNumber ? WordKind::kNumber
                                           : IsSymbol(token)  ? WordKind::kSymbol
                                                              : WordKind::kWord,
                             phrase);
    word.opensPhrase = opensPhrase;
    if (!record.hasNumber) {
      word.moraCodes.reserve(record.moraCodes.size());
      for (uint8_t code : record.moraCodes)
        if (IsMoraCode(code)) word.moraCodes.push_back(code);
    }
    node_ = Next(record.node);
    // The other words of a number run are the number's.
    for (int32_t k = 1; k < record.numberWordCount && node_ != nullptr; ++k) {
      Extend(*node_);
      node_ = Next(node_);
    }
    pauseAfter_ = record.separator == kSeparatorPause;
  }

  // The number of a number word: its index in its phrase's numbers.
  void SetNumber(int32_t number) { words_.back().number = number; }

  void Finish(int32_t phrase) {
    AddNodesBefore(nullptr, phrase);
    EndPause(phrase);
  }

 private:
  static bool IsSymbol(const TokenRecord& token) {
    return token.moraCount() > 0 && token.moraCodes()[0] <= kLastSymbolCode;
  }

  // A token read as nothing (a bracket, a quotation mark): a word of its
  // own, never the end of the word before.
  static bool IsSilent(const TokenRecord& token) { return token.moraCount() == 0; }

  // A node that begins on the second half of a surrogate pair (the analysis
  // may take a character outside the BMP unit by unit): it belongs to the
  // word its first half is in, so that no word's span cuts a character.
  bool StartsMidCharacter(const LatticeNode& node) const {
    if (words_.empty() || words_.back().kind == WordKind::kPause) return false;
    if (node.start >= source_.text.size()) return false;
    const char16_t unit = source_.text[node.start];
    return unit >= 0xDC00 && unit <= 0xDFFF;
  }

  static const LatticeNode* Next(const LatticeNode* node) {
    node = node->next;
    while (node != nullptr && TokenRecord(node->token).isBoundary()) node = node->next;
    return node;
  }

  SentenceWord& Add(const LatticeNode& node, WordKind kind, int32_t phrase) {
    const TokenRecord token(node.token);
    SentenceWord& word = words_.emplace_back();
    word.kind = kind;
    word.start = source_.offset + node.start;
    word.length = node.length;
    if (source_.features != nullptr) word.features = source_.features->FeaturesOf(token.posId());
    if (kind != WordKind::kNumber && node.start <= source_.text.size()) {
      DescribeWordTexts(source_.texts, node.token, source_.text.substr(node.start, node.length),
                        &word);
    }
    // A symbol's code is no mora of its own.
    if (kind != WordKind::kSymbol) {
      word.accent = token.accent();
      word.moraCount = token.moraCount();
    }
    word.phrase = phrase;
    return word;
  }

  void Extend(const LatticeNode& node) {
    SentenceWord& word = words_.back();
    word.length = source_.offset + node.start + node.length - word.start;
  }

  // The words of the chain before stop that have no record: punctuation a
  // word of its own, in the phrase of the word before (whose phrase its
  // mark closes), and so is a token read as nothing; anything else is the
  // end of the word before.
  void AddNodesBefore(const LatticeNode* stop, int32_t phrase) {
    if (!words_.empty()) phrase = words_.back().phrase;
    if (node_ != nullptr && TokenRecord(node_->token).isBoundary()) node_ = Next(node_);
    while (node_ != nullptr && node_ != stop) {
      const TokenRecord token(node_->token);
      const bool symbol = IsSymbol(token) || IsSilent(token);
      if (StartsMidCharacter(*node_)) {
        Extend(*node_);
      } else if (symbol || words_.empty() || words_.back().kind == WordKind::kPause) {
        Add(*node_, symbol ? WordKind::kSymbol : WordKind::kWord, phrase);
      } else {
        Extend(*node_);
      }
      node_ = Next(node_);
    }
  }

  void EndPause(int32_t phrase) {
    if (!pauseAfter_ || words_.empty()) return;
    pauseAfter_ = false;
    // Where the word before ends, read before the new word may move it.
    const uint32_t start = words_.back().start + words_.back().length;
    SentenceWord& pause = words_.emplace_back();
    pause.kind = WordKind::kPause;
    pause.start = start;
    pause.phrase = phrase > 0 ? phrase - 1 : 0;
  }

  const WordSource source_;
  std::vector<SentenceWord>& words_;
  const LatticeNode* node_;
  bool pauseAfter_ = false;
};

}  // namespace

void ComposeSentence(const AccentPhraseRecords& records, const WordSource* words,
                     PhoneticSentence* sentence) {
  sentence->words.clear();
  PhoneticSentenceBuilder builder(sentence);
  AddToSentence(records, words, &builder, sentence);
  builder.Finish();
}

void AddToSentence(const AccentPhraseRecords& records, const WordSource* words,
                   PhoneticSentenceBuilder* builder, PhoneticSentence* sentence) {
  sentence->hasWords = words != nullptr;
  WordMaker* maker = nullptr;
  WordMaker wordMaker(words != nullptr ? *words : WordSource(), sentence);
  if (words != nullptr) maker = &wordMaker;
  // The accent counts down over the morae of a phrase; a record after
  // separator 0 continues the phrase of the record before it.
  int64_t remaining = 0;
  uint16_t previousSeparator = kSeparatorPeriod;
  for (const std::unique_ptr<AccentPhraseRecord>& record : records) {
    const bool opensPhrase = previousSeparator != kSeparatorNone;
    if (opensPhrase) remaining = record->accent;
    if (maker != nullptr) maker->Record(*record, opensPhrase, builder->NextItemPhrase());
    if (record->hasNumber) {
      const int32_t phrase = builder->NextItemPhrase();
      builder->AddNumber(NumberTag(record->number));
      if (maker != nullptr)
        maker->SetNumber(static_cast<int32_t>(sentence->phrases[phrase].numbers.size()) - 1);
      if (record->numberAccented) builder->AddAccent();
    } else {
      AddCodes(*record, remaining, builder);
    }
    if (const char16_t mark = SeparatorMark(record->separator)) builder->AddMark(mark);
    remaining -= record->moraCount();
    previousSeparator = record->separator;
  }
  if (maker != nullptr) maker->Finish(builder->NextItemPhrase());
}

}  // namespace yomiran
