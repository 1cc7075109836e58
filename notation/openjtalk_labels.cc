#include "notation/openjtalk_labels.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "notation/openjtalk_label_codes.h"

namespace yomiran {
namespace {

constexpr std::string_view kPauseMark = "、";
constexpr std::string_view kQuestionMark = "？";
constexpr std::string_view kLongVowelMark = "ー";
constexpr std::string_view kDevoicedMark = "’";
constexpr std::string_view kPause = "pau";

// OpenJTalk's bounds of the counts it writes.
constexpr int kMaxBreathGroups = 19;
constexpr int kMaxInPhrase = 49;      // morae of a phrase, phrases of a group or utterance
constexpr int kMaxInGroup = 99;       // morae of a breath group
constexpr int kMaxInUtterance = 199;  // morae of the utterance

// The utterance as the labels see it: phonemes, morae, words, accent
// phrases and breath groups, each a run of the level below (by index).
struct Phoneme {
  std::string name;
  int mora = -1;  // -1 for a pause
};
struct Mora {
  int word = 0;
  int firstPhoneme = 0;
  int lastPhoneme = 0;
};
struct Word {
  std::string_view pos, ctype, cform;
  int firstMora = 0;
  int lastMora = 0;
  int phrase = 0;
};
struct Phrase {
  int accent = 0;
  bool question = false;
  int firstWord = 0;
  int lastWord = 0;
  int group = 0;
};
struct BreathGroup {
  int firstPhrase = 0;
  int lastPhrase = 0;
};

struct Utterance {
  std::vector<Phoneme> phonemes;
  std::vector<Mora> morae;
  std::vector<Word> words;
  std::vector<Phrase> phrases;
  std::vector<BreathGroup> groups;
  bool pausePending = false;

  // Writes the pause a pron of "、" or "？" asked for, before the mora
  // about to be written; one before the first mora is dropped.
  void WritePendingPause() {
    if (!pausePending) return;
    pausePending = false;
    if (!phonemes.empty()) phonemes.push_back({std::string(kPause), -1});
  }

  void AddPhoneme(std::string_view name) {
    phonemes.push_back({std::string(name), static_cast<int>(morae.size()) - 1});
    morae.back().lastPhoneme = static_cast<int>(phonemes.size()) - 1;
  }

  void AddMora(int word) {
    const int first = static_cast<int>(phonemes.size());
    morae.push_back({word, first, first});
    words[static_cast<size_t>(word)].lastMora = static_cast<int>(morae.size()) - 1;
  }

  // Reads one feature. False, for a pron that is no morae.
  bool Add(const OpenJTalkFeature& feature);
  // Puts the word just read into an accent phrase and a breath group.
  void Join(const OpenJTalkFeature& feature);
};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

void Devoice(std::string* phoneme) {
  if (phoneme->size() == 1 && std::string_view("aiueo").find((*phoneme)[0]) != std::string_view::npos)
    (*phoneme)[0] = static_cast<char>((*phoneme)[0] - 'a' + 'A');
}

bool Utterance::Add(const OpenJTalkFeature& feature) {
  std::string_view pron = feature.pron;
  if (pron == kPauseMark) {
    pausePending = true;
    return true;
  }
  if (pron == kQuestionMark) {
    if (!phonemes.empty()) {
      const Phoneme& last = phonemes.back();
      const int word = morae[static_cast<size_t>(last.mora)].word;
      phrases[static_cast<size_t>(words[static_cast<size_t>(word)].phrase)].question = true;
    }
    pausePending = true;
    return true;
  }
  if (pron == "*") return true;
  int word = -1;  // the word of this feature, once it has a mora
  while (!pron.empty()) {
    if (StartsWith(pron, kLongVowelMark)) {
      // The mark repeats the phoneme before it, as a mora of the word
      // that phoneme is in; after a pause it has nothing to repeat.
      if (!phonemes.empty() && !pausePending) {
        const std::string repeated = phonemes.back().name;
        AddMora(morae.back().word);
        AddPhoneme(repeated);
      }
      pron.remove_prefix(kLongVowelMark.size());
      continue;
    }
    if (StartsWith(pron, kDevoicedMark)) {
      if (word >= 0) Devoice(&phonemes.back().name);
      pron.remove_prefix(kDevoicedMark.size());
      continue;
    }
    const PronMora mora = MatchPronMora(pron);
    if (mora.length == 0) return false;
    WritePendingPause();
    if (word < 0) {
      word = static_cast<int>(words.size());
      words.push_back({OpenJTalkPosCode(feature.pos, feature.posGroup1, feature.posGroup2,
                                        feature.posGroup3),
                       OpenJTalkCtypeCode(feature.ctype), OpenJTalkCformCode(feature.cform),
                       static_cast<int>(morae.size()), 0, 0});
    }
    AddMora(word);
    AddPhoneme(mora.first);
    if (!mora.vowel.empty()) AddPhoneme(mora.vowel);
    pron.remove_prefix(mora.length);
  }
  if (word >= 0) Join(feature);
  return true;
}

void Utterance::Join(const OpenJTalkFeature& feature) {
  const int word = static_cast<int>(words.size()) - 1;
  Word& current = words.back();
  if (word > 0 && feature.chainFlag == 1) {
    current.phrase = static_cast<int>(phrases.size()) - 1;
    phrases.back().lastWord = word;
    return;
  }
  const int firstPhoneme = morae[static_cast<size_t>(current.firstMora)].firstPhoneme;
  const bool afterPause =
      word > 0 && phonemes[static_cast<size_t>(firstPhoneme) - 1].mora < 0;
  if (word == 0 || afterPause)
    groups.push_back({static_cast<int>(phrases.size()), static_cast<int>(phrases.size())});
  current.phrase = static_cast<int>(phrases.size());
  phrases.push_back(
      {feature.acc, false, word, word, static_cast<int>(groups.size()) - 1});
  groups.back().lastPhrase = current.phrase;
}

// The label text of one phoneme, gathered in a buffer of its own and added
// to the line in large pieces (a label is some hundred short pieces).
class LabelLine {
 public:
  explicit LabelLine(std::string* line) : line_(line) {}
  ~LabelLine() { Flush(); }
  LabelLine(const LabelLine&) = delete;
  LabelLine& operator=(const LabelLine&) = delete;

  LabelLine& operator<<(std::string_view text) {
    if (text.size() > sizeof buffer_ - used_) {
      Flush();
      if (text.size() > sizeof buffer_) {
        line_->append(text);
        return *this;
      }
    }
    text.copy(buffer_ + used_, text.size());
    used_ += text.size();
    return *this;
  }
  LabelLine& operator<<(int number) {
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    return *this << std::string_view(digits, static_cast<size_t>(end.ptr - digits));
  }

 private:
  void Flush() {
    line_->append(buffer_, used_);
    used_ = 0;
  }

  std::string* line_;
  char buffer_[256];
  size_t used_ = 0;
};

int Limit(int value, int low, int high) { return std::min(std::max(value, low), high); }

// The labels of an utterance with at least one phoneme.
class LabelWriter {
 public:
  explicit LabelWriter(const Utterance& u) : u_(u) {}

  void Write(std::vector<std::string>* labels) const {
    const int count = static_cast<int>(u_.phonemes.size()) + 2;
    labels->resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      // The phoneme the label describes: the first one for the opening
      // silence, the last one for the closing one.
      const int p = std::clamp(i - 1, 0, count - 3);
      Write(i, p, i == 0 || i == count - 1, &(*labels)[static_cast<size_t>(i)]);
    }
  }

 private:
  const Phoneme& phoneme(int p) const { return u_.phonemes[static_cast<size_t>(p)]; }
  const Mora& mora(int m) const { return u_.morae[static_cast<size_t>(m)]; }
  const Word& word(int w) const { return u_.words[static_cast<size_t>(w)]; }
  const Phrase& phrase(int a) const { return u_.phrases[static_cast<size_t>(a)]; }
  const BreathGroup& group(int b) const { return u_.groups[static_cast<size_t>(b)]; }

  int WordOf(int p) const { return mora(phoneme(p).mora).word; }
  int PhraseOf(int p) const { return word(WordOf(p)).phrase; }
  int GroupOf(int p) const { return phrase(PhraseOf(p)).group; }
  bool IsPause(int p) const { return phoneme(p).mora < 0; }

  int PhraseFirstMora(int a) const { return word(phrase(a).firstWord).firstMora; }
  int PhraseLastMora(int a) const { return word(phrase(a).lastWord).lastMora; }
  int PhraseMorae(int a) const { return PhraseLastMora(a) - PhraseFirstMora(a) + 1; }
  // The nucleus as the labels count it: a flat phrase's is its last mora.
  int PhraseNucleus(int a) const {
    return phrase(a).accent == 0 ? PhraseMorae(a) : phrase(a).accent;
  }
  int GroupFirstMora(int b) const { return PhraseFirstMora(group(b).firstPhrase); }
  int GroupMorae(int b) const {
    return PhraseLastMora(group(b).lastPhrase) - GroupFirstMora(b) + 1;
  }
  int GroupPhrases(int b) const { return group(b).lastPhrase - group(b).firstPhrase + 1; }

  // The phoneme name n places from label i's centre, "sil" and "xx" past
  // the ends.
  std::string_view Name(int i, int offset, int count) const {
    const int at = i + offset;
    if (at < 0 || at > count - 1) return "xx";
    if (at == 0 || at == count - 1) return "sil";
    return phoneme(at - 1).name;
  }

  void Write(int i, int p, bool edge, std::string* line) const;

  const Utterance& u_;
};

void LabelWriter::Write(int i, int p, bool edge, std::string* line) const {
  const int count = static_cast<int>(u_.phonemes.size()) + 2;
  const int last = count - 1;
  const bool pause = !edge && IsPause(p);
  line->clear();
  line->reserve(320);
  LabelLine out(line);
  out << Name(i, -2, count) << "^" << Name(i, -1, count) << "-" << Name(i, 0, count) << "+"
      << Name(i, 1, count) << "=" << Name(i, 2, count);

  // A: the mora's place in its phrase against the nucleus.
  if (edge || pause) {
    out << "/A:xx+xx+xx";
  } else {
    const int a = PhraseOf(p);
    const int index = phoneme(p).mora - PhraseFirstMora(a) + 1;
    out << "/A:" << Limit(index - PhraseNucleus(a), -kMaxInPhrase, kMaxInPhrase) << "+"
        << Limit(index, 1, kMaxInPhrase) << "+"
        << Limit(PhraseMorae(a) - index + 1, 1, kMaxInPhrase);
  }

  // B, C, D: the word before, this word, the word after.
  auto wordCodes = [&](int w, const char* name, const char* sep1, const char* sep2) {
    out << name;
    if (w < 0) {
      out << "xx" << sep1 << "xx" << sep2 << "xx";
    } else {
      out << word(w).pos << sep1 << word(w).ctype << sep2 << word(w).cform;
    }
  };
  const int lastWord = static_cast<int>(u_.words.size()) - 1;
  int w;
  if (pause) {
    w = WordOf(p - 1);
  } else if (WordOf(p) == 0) {
    w = -1;
  } else if (i == last) {
    w = WordOf(p);
  } else {
    w = WordOf(p) - 1;
  }
  wordCodes(w, "/B:", "-", "_");
  wordCodes(edge || pause ? -1 : WordOf(p), "/C:", "_", "+");
  if (pause) {
    w = WordOf(p + 1);
  } else if (WordOf(p) == lastWord) {
    w = -1;
  } else if (i == 0) {
    w = WordOf(p);
  } else {
    w = WordOf(p) + 1;
  }
  wordCodes(w, "/D:", "+", "_");

  auto phraseShape = [&](int a, const char* name, const char* sep) {
    out << name;
    if (a < 0) {
      out << "xx_xx" << sep << "xx_xx";
    } else {
      out << Limit(PhraseMorae(a), 1, kMaxInPhrase) << "_"
          << Limit(PhraseNucleus(a), 1, kMaxInPhrase) << sep << (phrase(a).question ? "1" : "0")
          << "_xx";
    }
  };
  const int lastPhrase = static_cast<int>(u_.phrases.size()) - 1;

  // E: the phrase before, and whether a pause parts it from this one.
  int a;
  if (pause) {
    a = PhraseOf(p - 1);
  } else if (i == last) {
    a = PhraseOf(p);
  } else {
    a = PhraseOf(p) - 1;
  }
  phraseShape(a, "/E:", "!");
  if (edge || pause || a < 0) {
    out << "-xx";
  } else {
    const int after = mora(PhraseLastMora(a)).lastPhoneme + 1;
    out << "-" << (IsPause(after) ? 0 : 1);
  }

  // F: this phrase and its place in its breath group.
  if (edge || pause) {
    out << "/F:xx_xx#xx_xx@xx_xx|xx_xx";
  } else {
    a = PhraseOf(p);
    const int b = phrase(a).group;
    const int index = a - group(b).firstPhrase + 1;
    const int moraIndex = PhraseFirstMora(a) - GroupFirstMora(b) + 1;
    out << "/F:" << Limit(PhraseMorae(a), 1, kMaxInPhrase) << "_"
        << Limit(PhraseNucleus(a), 1, kMaxInPhrase) << "#" << (phrase(a).question ? "1" : "0")
        << "_xx@" << Limit(index, 1, kMaxInPhrase) << "_"
        << Limit(GroupPhrases(b) - index + 1, 1, kMaxInPhrase) << "|"
        << Limit(moraIndex, 1, kMaxInGroup) << "_"
        << Limit(GroupMorae(b) - moraIndex + 1, 1, kMaxInGroup);
  }

  // G: the phrase after, and whether a pause parts it from this one.
  if (pause) {
    a = PhraseOf(p + 1);
  } else if (i == 0) {
    a = PhraseOf(p);
  } else {
    a = PhraseOf(p) == lastPhrase ? -1 : PhraseOf(p) + 1;
  }
  phraseShape(a, "/G:", "%");
  if (edge || pause || a < 0) {
    out << "_xx";
  } else {
    const int before = mora(PhraseFirstMora(a)).firstPhoneme - 1;
    out << "_" << (IsPause(before) ? 0 : 1);
  }

  auto groupShape = [&](int b, const char* name) {
    out << name;
    if (b < 0) {
      out << "xx_xx";
    } else {
      out << Limit(GroupPhrases(b), 1, kMaxInPhrase) << "_"
          << Limit(GroupMorae(b), 1, kMaxInGroup);
    }
  };
  const int lastGroup = static_cast<int>(u_.groups.size()) - 1;

  // H: the breath group before.
  int b;
  if (pause) {
    b = GroupOf(p - 1);
  } else if (i == last) {
    b = GroupOf(p);
  } else {
    b = GroupOf(p) - 1;
  }
  groupShape(b, "/H:");

  // I: this breath group and its place in the utterance.
  if (edge || pause) {
    out << "/I:xx-xx@xx+xx&xx-xx|xx+xx";
  } else {
    b = GroupOf(p);
    const int phraseIndex = group(b).firstPhrase + 1;
    const int moraIndex = GroupFirstMora(b) + 1;
    out << "/I:" << Limit(GroupPhrases(b), 1, kMaxInPhrase) << "-"
        << Limit(GroupMorae(b), 1, kMaxInGroup) << "@" << Limit(b + 1, 1, kMaxBreathGroups)
        << "+" << Limit(lastGroup - b + 1, 1, kMaxBreathGroups) << "&"
        << Limit(phraseIndex, 1, kMaxInPhrase) << "-"
        << Limit(lastPhrase + 1 - phraseIndex + 1, 1, kMaxInPhrase) << "|"
        << Limit(moraIndex, 1, kMaxInUtterance) << "+"
        << Limit(static_cast<int>(u_.morae.size()) - moraIndex + 1, 1, kMaxInUtterance);
  }

  // J: the breath group after.
  if (pause) {
    b = GroupOf(p + 1);
  } else if (i == 0) {
    b = GroupOf(p);
  } else {
    b = GroupOf(p) == lastGroup ? -1 : GroupOf(p) + 1;
  }
  groupShape(b, "/J:");

  // K: the utterance.
  out << "/K:" << Limit(lastGroup + 1, 1, kMaxBreathGroups) << "+"
      << Limit(lastPhrase + 1, 1, kMaxInPhrase) << "-"
      << Limit(static_cast<int>(u_.morae.size()), 1, kMaxInUtterance);
}

}  // namespace

bool WriteOpenJTalkLabels(const std::vector<OpenJTalkFeature>& features,
                          std::vector<std::string>* labels, std::string* error) {
  labels->clear();
  Utterance utterance;
  for (size_t i = 0; i < features.size(); ++i) {
    if (utterance.Add(features[i])) continue;
    *error = "feature " + std::to_string(i) + ": pron \"" + features[i].pron +
             "\" is not OpenJTalk's katakana";
    return false;
  }
  if (utterance.phonemes.empty()) return true;
  LabelWriter(utterance).Write(labels);
  return true;
}

bool SentenceLabels(std::u16string_view input, const PhoneticSentence& sentence,
                    std::vector<std::string>* labels, std::string* error) {
  labels->clear();
  std::vector<OpenJTalkFeature> features;
  return DescribeOpenJTalkFeatures(input, sentence, &features, error) &&
         WriteOpenJTalkLabels(features, labels, error);
}

}  // namespace yomiran
