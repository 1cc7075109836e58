#include "notation/openjtalk_labels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "notation/openjtalk_label_codes.h"

namespace yomiran {
namespace {

constexpr std::string_view kLongVowelMark = "ー";
constexpr std::string_view kPause = "pau";

// OpenJTalk's bounds of the counts it writes.
constexpr int kMaxBreathGroups = 19;
constexpr int kMaxInPhrase = 49;      // morae of a phrase, phrases of a group or utterance
constexpr int kMaxInGroup = 99;       // morae of a breath group
constexpr int kMaxInUtterance = 199;  // morae of the utterance

// A phoneme's name or a code (at most four letters: "sil", "ky", "xx",
// "02") kept in four bytes, to be copied whole.
struct ShortName {
  std::array<char, 4> text{};
  size_t size = 0;
};

ShortName ShortNameOf(std::string_view name) {
  if (name.size() > 4) std::abort();  // the tables have no longer name
  ShortName shortName;
  std::memcpy(shortName.text.data(), name.data(), name.size());
  shortName.size = name.size();
  return shortName;
}

// The utterance as the labels see it: phonemes, morae, words, accent
// phrases and breath groups, each a run of the level below (by index).
struct Phoneme {
  std::string_view name;  // into static tables
  int mora = -1;          // -1 for a pause
};
struct Mora {
  int word = 0;
  int firstPhoneme = 0;
  int lastPhoneme = 0;
};
struct Word {
  ShortName pos, ctype, cform;  // the codes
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
    if (!phonemes.empty()) phonemes.push_back({kPause, -1});
  }

  void AddPhoneme(std::string_view name) {
    phonemes.push_back({name, static_cast<int>(morae.size()) - 1});
    morae.back().lastPhoneme = static_cast<int>(phonemes.size()) - 1;
  }

  void AddMora(int word) {
    const int first = static_cast<int>(phonemes.size());
    morae.push_back({word, first, first});
    words[static_cast<size_t>(word)].lastMora = static_cast<int>(morae.size()) - 1;
  }

  // Reads one feature. False, for a pron that is no morae.
  bool Add(const OpenJTalkFeatureView& feature);
  // Puts the word just read into an accent phrase and a breath group.
  void Join(const OpenJTalkFeatureView& feature);
};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A vowel devoiced (in capitals); any other phoneme stays as it is.
std::string_view Devoiced(std::string_view phoneme) {
  constexpr std::string_view kVoiced[] = {"a", "i", "u", "e", "o"};
  constexpr std::string_view kDevoiced[] = {"A", "I", "U", "E", "O"};
  for (size_t v = 0; v < 5; ++v) {
    if (phoneme == kVoiced[v]) return kDevoiced[v];
  }
  return phoneme;
}

bool Utterance::Add(const OpenJTalkFeatureView& feature) {
  std::string_view pron = feature.pron;
  if (pron == kOpenJTalkPausePron) {
    pausePending = true;
    return true;
  }
  if (pron == kOpenJTalkQuestionPron) {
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
        const std::string_view repeated = phonemes.back().name;
        AddMora(morae.back().word);
        AddPhoneme(repeated);
      }
      pron.remove_prefix(kLongVowelMark.size());
      continue;
    }
    if (StartsWith(pron, kDevoicedPronMark)) {
      if (word >= 0) phonemes.back().name = Devoiced(phonemes.back().name);
      pron.remove_prefix(kDevoicedPronMark.size());
      continue;
    }
    const PronMora mora = MatchPronMora(pron);
    if (mora.length == 0) return false;
    WritePendingPause();
    if (word < 0) {
      word = static_cast<int>(words.size());
      words.push_back({ShortNameOf(OpenJTalkPosCode(feature.pos, feature.posGroup1,
                                                    feature.posGroup2, feature.posGroup3)),
                       ShortNameOf(OpenJTalkCtypeCode(feature.ctype)),
                       ShortNameOf(OpenJTalkCformCode(feature.cform)),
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

void Utterance::Join(const OpenJTalkFeatureView& feature) {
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

// A label being written, in a buffer of its own. The longest label is far
// shorter than the buffer: five phonemes of at most three letters, codes
// of two letters and at most 28 counts of at most three digits and a sign
// between fixed field names.
class LabelText {
 public:
  LabelText& operator<<(std::string_view text) {
    if (text.size() > data_.size() - size_) std::abort();  // past the bound above: a bug
    char* at = data_.data() + size_;
    if (text.size() <= 8) {
      // Most pieces are a name or a separator of a few letters, which a
      // loop copies faster than a call.
      for (char c : text) *at++ = c;
    } else {
      std::memcpy(at, text.data(), text.size());
    }
    size_ += text.size();
    return *this;
  }
  // A field name or separator: its length known where it is written, it is
  // copied without a loop or a call.
  template <size_t N>
  LabelText& operator<<(const char (&text)[N]) {
    constexpr size_t kLength = N - 1;
    if (kLength > data_.size() - size_) std::abort();
    std::memcpy(data_.data() + size_, text, kLength);
    size_ += kLength;
    return *this;
  }
  LabelText& operator<<(const ShortName& name) {
    if (data_.size() - size_ < name.text.size()) std::abort();
    std::memcpy(data_.data() + size_, name.text.data(), name.text.size());
    size_ += name.size;
    return *this;
  }
  LabelText& operator<<(int number) {
    // The counts are mostly below 1000 and not negative: written digit by
    // digit without the general conversion.
    if (number >= 0 && number < 1000) {
      if (data_.size() - size_ < 3) std::abort();
      char* at = data_.data() + size_;
      if (number >= 100) *at++ = static_cast<char>('0' + number / 100);
      if (number >= 10) *at++ = static_cast<char>('0' + number / 10 % 10);
      *at++ = static_cast<char>('0' + number % 10);
      size_ = static_cast<size_t>(at - data_.data());
      return *this;
    }
    char digits[12];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    return *this << std::string_view(digits, static_cast<size_t>(end.ptr - digits));
  }
  std::string_view view() const { return std::string_view(data_.data(), size_); }
  void clear() { size_ = 0; }

 private:
  std::array<char, 1024> data_;
  size_t size_ = 0;
};

int Limit(int value, int low, int high) { return std::min(std::max(value, low), high); }

// The labels of an utterance with at least one phoneme. Label i describes
// phoneme i-1; label 0 (the opening silence) looks at the first phoneme
// and the last label (the closing silence) at the last one.
class LabelWriter {
 public:
  explicit LabelWriter(const Utterance& u)
      : u_(u),
        count_(static_cast<int>(u.phonemes.size()) + 2),
        lastWord_(static_cast<int>(u.words.size()) - 1),
        lastPhrase_(static_cast<int>(u.phrases.size()) - 1),
        lastGroup_(static_cast<int>(u.groups.size()) - 1) {
    names_.reserve(static_cast<size_t>(count_) + 4);
    for (int at = -2; at < count_ + 2; ++at) names_.push_back(ShortNameOf(Name(at)));
  }

  // Hands each label to take(std::string_view), in order, each after the
  // first with a '\n' before it when lines is true; the view lasts until
  // the next label.
  template <typename Take>
  void Write(bool lines, Take take) const {
    // Inside a phrase, E to K are the same on every phoneme; inside a word
    // (which lies in one phrase) B to K; inside a mora A to K. Each is
    // written once for the last phrase, word and mora met and copied into
    // the labels of their phonemes.
    LabelText phraseText;
    LabelText wordText;
    LabelText moraText;
    int phraseOf = -1;
    int wordOf = -1;
    int moraOf = -1;
    LabelText line;
    for (int i = 0; i < count_; ++i) {
      const int p = std::clamp(i - 1, 0, count_ - 3);
      const bool edge = i == 0 || i == count_ - 1;
      const bool pause = !edge && IsPause(p);
      line.clear();
      if (lines && i > 0) line << "\n";
      AppendPhonemes(i, line);
      if (edge || pause) {
        AppendA(true, p, line);
        AppendWordFields(i, p, edge, pause, line);
        AppendPhraseFields(i, p, edge, pause, line);
      } else {
        const int m = phoneme(p).mora;
        if (m != moraOf) {
          const int w = WordOf(p);
          if (w != wordOf) {
            const int a = PhraseOf(p);
            if (a != phraseOf) {
              phraseText.clear();
              AppendPhraseFields(i, p, false, false, phraseText);
              phraseOf = a;
            }
            wordText.clear();
            AppendWordFields(i, p, false, false, wordText);
            wordText << phraseText.view();
            wordOf = w;
          }
          moraText.clear();
          AppendA(false, p, moraText);
          moraText << wordText.view();
          moraOf = m;
        }
        line << moraText.view();
      }
      take(line.view());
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

  // The name of the phoneme at position at of the utterance framed by its
  // silences (0 the opening one), "xx" past them.
  std::string_view Name(int at) const {
    if (at < 0 || at > count_ - 1) return "xx";
    if (at == 0 || at == count_ - 1) return "sil";
    return phoneme(at - 1).name;
  }

  using UnitOf = int (LabelWriter::*)(int) const;

  // The word, phrase or breath group (by unitOf) before label i's, -1 for
  // none: the one before a pause; at the closing silence the last one
  // itself, though a first word has none before it even there; else the
  // one before the phoneme's own.
  int Before(int i, int p, bool pause, UnitOf unitOf, bool words) const {
    if (pause) return (this->*unitOf)(p - 1);
    const int own = (this->*unitOf)(p);
    if (words && own == 0) return -1;
    return i == count_ - 1 ? own : own - 1;
  }

  // Likewise the one after: the one after a pause; at the opening silence
  // the first one itself, though a last word has none after it even there;
  // else the one after the phoneme's own.
  int After(int i, int p, bool pause, UnitOf unitOf, int last, bool words) const {
    if (pause) return (this->*unitOf)(p + 1);
    const int own = (this->*unitOf)(p);
    if (own == last) return words || i != 0 ? -1 : own;
    return i == 0 ? own : own + 1;
  }

  // p1^p2-p3+p4=p5: the phonemes two before to two after.
  void AppendPhonemes(int i, LabelText& out) const {
    const ShortName* at = &names_[static_cast<size_t>(i)];  // names_[i] is Name(i - 2)
    out << at[0] << "^" << at[1] << "-" << at[2] << "+" << at[3] << "=" << at[4];
  }

  // A: the mora's place in its phrase against the nucleus.
  void AppendA(bool none, int p, LabelText& out) const {
    if (none) {
      out << "/A:xx+xx+xx";
      return;
    }
    const int a = PhraseOf(p);
    const int index = phoneme(p).mora - PhraseFirstMora(a) + 1;
    // acc is the caller's: any int, so the difference is taken wide.
    const int64_t fromNucleus = static_cast<int64_t>(index) - PhraseNucleus(a);
    out << "/A:" << static_cast<int>(std::clamp<int64_t>(fromNucleus, -kMaxInPhrase, kMaxInPhrase))
        << "+"
        << Limit(index, 1, kMaxInPhrase) << "+"
        << Limit(PhraseMorae(a) - index + 1, 1, kMaxInPhrase);
  }

  // B, C, D: the codes of the word before, this word and the word after.
  void AppendWordFields(int i, int p, bool edge, bool pause, LabelText& out) const {
    auto codes = [&](int w, const auto& name, const auto& sep1, const auto& sep2) {
      out << name;
      if (w < 0) {
        out << "xx" << sep1 << "xx" << sep2 << "xx";
      } else {
        out << word(w).pos << sep1 << word(w).ctype << sep2 << word(w).cform;
      }
    };
    int w = Before(i, p, pause, &LabelWriter::WordOf, true);
    codes(w, "/B:", "-", "_");
    codes(edge || pause ? -1 : WordOf(p), "/C:", "_", "+");
    w = After(i, p, pause, &LabelWriter::WordOf, lastWord_, true);
    codes(w, "/D:", "+", "_");
  }

  // E to K: the phrases before, at and after, the breath groups likewise,
  // and the utterance.
  void AppendPhraseFields(int i, int p, bool edge, bool pause, LabelText& out) const {
    const bool none = edge || pause;
    // e1_e2!e3_xx, g1_g2%g3_xx: a neighbouring phrase's morae, nucleus
    // and question flag.
    auto shape = [&](int a, const auto& name, const auto& sep) {
      out << name;
      if (a < 0) {
        out << "xx_xx" << sep << "xx_xx";
      } else {
        out << Limit(PhraseMorae(a), 1, kMaxInPhrase) << "_"
            << Limit(PhraseNucleus(a), 1, kMaxInPhrase) << sep
            << (phrase(a).question ? "1" : "0") << "_xx";
      }
    };

    // E: the phrase before, and whether a pause parts it from this one.
    int a = Before(i, p, pause, &LabelWriter::PhraseOf, false);
    shape(a, "/E:", "!");
    if (none || a < 0) {
      out << "-xx";
    } else {
      out << "-" << (IsPause(mora(PhraseLastMora(a)).lastPhoneme + 1) ? 0 : 1);
    }

    // F: this phrase and its place in its breath group.
    if (none) {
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
    a = After(i, p, pause, &LabelWriter::PhraseOf, lastPhrase_, false);
    shape(a, "/G:", "%");
    if (none || a < 0) {
      out << "_xx";
    } else {
      out << "_" << (IsPause(mora(PhraseFirstMora(a)).firstPhoneme - 1) ? 0 : 1);
    }

    auto groupShape = [&](int b, const auto& name) {
      out << name;
      if (b < 0) {
        out << "xx_xx";
      } else {
        out << Limit(GroupPhrases(b), 1, kMaxInPhrase) << "_"
            << Limit(GroupMorae(b), 1, kMaxInGroup);
      }
    };

    // H: the breath group before.
    int b = Before(i, p, pause, &LabelWriter::GroupOf, false);
    groupShape(b, "/H:");

    // I: this breath group and its place in the utterance.
    if (none) {
      out << "/I:xx-xx@xx+xx&xx-xx|xx+xx";
    } else {
      b = GroupOf(p);
      const int phraseIndex = group(b).firstPhrase + 1;
      const int moraIndex = GroupFirstMora(b) + 1;
      out << "/I:" << Limit(GroupPhrases(b), 1, kMaxInPhrase) << "-"
          << Limit(GroupMorae(b), 1, kMaxInGroup) << "@" << Limit(b + 1, 1, kMaxBreathGroups)
          << "+" << Limit(lastGroup_ - b + 1, 1, kMaxBreathGroups) << "&"
          << Limit(phraseIndex, 1, kMaxInPhrase) << "-"
          << Limit(lastPhrase_ + 1 - phraseIndex + 1, 1, kMaxInPhrase) << "|"
          << Limit(moraIndex, 1, kMaxInUtterance) << "+"
          << Limit(static_cast<int>(u_.morae.size()) - moraIndex + 1, 1, kMaxInUtterance);
    }

    // J: the breath group after.
    b = After(i, p, pause, &LabelWriter::GroupOf, lastGroup_, false);
    groupShape(b, "/J:");

    // K: the utterance.
    out << "/K:" << Limit(lastGroup_ + 1, 1, kMaxBreathGroups) << "+"
        << Limit(lastPhrase_ + 1, 1, kMaxInPhrase) << "-"
        << Limit(static_cast<int>(u_.morae.size()), 1, kMaxInUtterance);
  }

  const Utterance& u_;
  const int count_;
  const int lastWord_;
  const int lastPhrase_;
  const int lastGroup_;
  std::vector<ShortName> names_;  // Name(at) for at from -2 to count_ + 1
};

// The view of a feature the caller keeps.
OpenJTalkFeatureView ViewOf(const OpenJTalkFeature& f) {
  return {f.string, f.pos,  f.posGroup1, f.posGroup2, f.posGroup3, f.ctype,     f.cform,
          f.orig,   f.read, f.pron,      f.acc,       f.moraSize,  f.chainRule, f.chainFlag};
}
const OpenJTalkFeatureView& ViewOf(const OpenJTalkFeatureView& view) { return view; }

// Reads features into *utterance; fails naming the feature whose pron is
// no katakana.
template <typename Feature>
bool ReadFeatures(const std::vector<Feature>& features, Utterance* utterance,
                  std::string* error) {
  utterance->phonemes.reserve(features.size() * 4);
  utterance->morae.reserve(features.size() * 2);
  utterance->words.reserve(features.size());
  for (size_t i = 0; i < features.size(); ++i) {
    if (utterance->Add(ViewOf(features[i]))) continue;
    *error = "feature " + std::to_string(i) + ": pron \"" + std::string(features[i].pron) +
             "\" is not OpenJTalk's katakana";
    return false;
  }
  return true;
}

// The labels of an utterance read, a string each (none without a phoneme).
void WriteLabelStrings(const Utterance& utterance, std::vector<std::string>* labels) {
  if (utterance.phonemes.empty()) return;
  labels->reserve(utterance.phonemes.size() + 2);
  LabelWriter(utterance).Write(/*lines=*/false,
                               [labels](std::string_view label) { labels->emplace_back(label); });
}

}  // namespace

bool WriteOpenJTalkLabels(const std::vector<OpenJTalkFeature>& features,
                          std::vector<std::string>* labels, std::string* error) {
  labels->clear();
  Utterance utterance;
  if (!ReadFeatures(features, &utterance, error)) return false;
  WriteLabelStrings(utterance, labels);
  return true;
}

namespace {

// Reads the sentence's features into *utterance.
bool ReadSentence(std::u16string_view input, const PhoneticSentence& sentence,
                  Utterance* utterance, std::string* error) {
  std::vector<WordText> texts;
  std::vector<OpenJTalkFeatureView> features;
  return DescribeOpenJTalkFeatureViews(input, sentence, &texts, &features, error) &&
         ReadFeatures(features, utterance, error);
}

}  // namespace

bool SentenceLabels(std::u16string_view input, const PhoneticSentence& sentence,
                    std::vector<std::string>* labels, std::string* error) {
  labels->clear();
  Utterance utterance;
  if (!ReadSentence(input, sentence, &utterance, error)) return false;
  WriteLabelStrings(utterance, labels);
  return true;
}

bool SentenceLabelText(std::u16string_view input, const PhoneticSentence& sentence,
                       std::string* out, std::string* error) {
  out->clear();
  Utterance utterance;
  if (!ReadSentence(input, sentence, &utterance, error)) return false;
  if (utterance.phonemes.empty()) return true;
  out->reserve((utterance.phonemes.size() + 2) * 256);
  LabelWriter(utterance).Write(/*lines=*/true, [out](std::string_view label) { out->append(label); });
  return true;
}

}  // namespace yomiran
