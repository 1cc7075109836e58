#include "notation/openjtalk_features.h"

#include <algorithm>

#include "notation/sentence_words.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

constexpr char kUnknown[] = "*";

bool IsQuestionMark(std::string_view text) { return text == "？" || text == "?"; }

// A symbol that stands for a pause by itself: a comma or period, or the
// marks that end a sentence.
bool IsPauseMark(const WordText& text) {
  const std::string_view group = text.features[1];
  return group == "読点" || group == "句点" || IsQuestionMark(text.surface) ||
         text.surface == "！" || text.surface == "!";
}

// The morae a word speaks: its own for a word, its number's for a number,
// none for a symbol or a pause.
size_t MoraeOf(const SentenceWord& word, const std::vector<SpokenPhrase>& phrases) {
  switch (word.kind) {
    case WordKind::kWord:
      return word.moraCodes.size();
    case WordKind::kNumber:
      if (word.phrase < 0 || static_cast<size_t>(word.phrase) >= phrases.size()) return 0;
      if (word.number < 0 ||
          static_cast<size_t>(word.number) >= phrases[word.phrase].numbers.size())
        return 0;
      return phrases[word.phrase].numbers[word.number].moraCount;
    case WordKind::kSymbol:
    case WordKind::kPause:
      return 0;
  }
  return 0;
}

// Which word carries each pause of the sentence: carrier[i] is the pause of
// word i (kNone for most); a pause no word carries goes into orphans[i],
// to be written after word i (i = -1: before the first word, kept at
// orphans' last element).
struct PausePlaces {
  std::vector<PhrasePause> carrier;
  std::vector<std::vector<PhrasePause>> orphans;  // size words + 1; [words] = before all
};

PausePlaces PlacePauses(const PhoneticSentence& sentence, const std::vector<WordText>& texts,
                        const std::vector<size_t>& morae) {
  const size_t count = texts.size();
  PausePlaces places;
  places.carrier.assign(count, PhrasePause::kNone);
  places.orphans.resize(count + 1);
  // For each phrase, one past its last spoken word and one past its last
  // word (or the words before it): its pause goes to a word in between.
  const size_t phraseCount = sentence.phrases.size();
  std::vector<size_t> spokenEnd(phraseCount, 0);
  std::vector<size_t> wordsEnd(phraseCount, 0);
  for (size_t i = 0; i < count; ++i) {
    const int32_t phrase = texts[i].word->phrase;
    if (phrase < 0 || static_cast<size_t>(phrase) >= phraseCount) continue;
    wordsEnd[phrase] = i + 1;
    if (morae[i] > 0) spokenEnd[phrase] = i + 1;
  }
  size_t before = 0;  // one past the last word of the phrases before p
  for (size_t p = 0; p < phraseCount; ++p) {
    const size_t runStart = std::max(before, spokenEnd[p]);
    const size_t runEnd = std::max(before, wordsEnd[p]);
    before = runEnd;
    const PhrasePause pause = sentence.phrases[p].pause;
    if (pause == PhrasePause::kNone) continue;
    size_t chosen = count;
    for (size_t i = runStart; i < runEnd && chosen == count; ++i)
      if (texts[i].word->kind == WordKind::kPause && pause == PhrasePause::kPause) chosen = i;
    for (size_t i = runStart; i < runEnd && chosen == count; ++i)
      if (pause == PhrasePause::kQuestion && IsQuestionMark(texts[i].surface)) chosen = i;
    for (size_t i = runStart; i < runEnd && chosen == count; ++i)
      if (places.carrier[i] == PhrasePause::kNone && IsPauseMark(texts[i])) chosen = i;
    for (size_t i = runStart; i < runEnd && chosen == count; ++i)
      if (places.carrier[i] == PhrasePause::kNone && morae[i] == 0) chosen = i;
    if (chosen < count) {
      places.carrier[chosen] = pause;
    } else if (p + 1 < phraseCount) {
      // The end of the last phrase is the end of the text: no pause there.
      places.orphans[runEnd == 0 ? count : runEnd - 1].push_back(pause);
    }
  }
  return places;
}

OpenJTalkFeatureView PauseFeature(std::string_view string, PhrasePause pause) {
  OpenJTalkFeatureView feature;
  feature.string = string;
  feature.pos = "記号";
  feature.posGroup1 = "読点";
  feature.posGroup2 = feature.posGroup3 = feature.ctype = feature.cform = kUnknown;
  feature.orig = feature.string.empty() ? kUnknown : feature.string;
  feature.read = feature.pron =
      pause == PhrasePause::kQuestion ? kOpenJTalkQuestionPron : kOpenJTalkPausePron;
  feature.chainRule = kUnknown;
  feature.chainFlag = 0;
  return feature;
}

}  // namespace

bool DescribeOpenJTalkFeatureViews(std::u16string_view input, const PhoneticSentence& sentence,
                                   std::vector<WordText>* describedTexts,
                                   std::vector<OpenJTalkFeatureView>* out, std::string* error) {
  out->clear();
  describedTexts->clear();
  std::vector<SpokenPhrase> phrases;
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  *describedTexts = DescribeWords(input, sentence, phrases);
  const std::vector<WordText>& texts = *describedTexts;
  std::vector<size_t> morae(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) morae[i] = MoraeOf(*texts[i].word, phrases);
  const PausePlaces pauses = PlacePauses(sentence, texts, morae);
  out->reserve(texts.size() + 2);

  auto addOrphans = [&](const std::vector<PhrasePause>& orphans) {
    for (PhrasePause pause : orphans) out->push_back(PauseFeature("", pause));
  };
  addOrphans(pauses.orphans[texts.size()]);
  int32_t toppedPhrase = -1;  // the last phrase whose first spoken word is written
  for (size_t i = 0; i < texts.size(); ++i) {
    const WordText& text = texts[i];
    const SentenceWord& word = *text.word;
    if (word.kind == WordKind::kPause || pauses.carrier[i] != PhrasePause::kNone) {
      const PhrasePause pause =
          pauses.carrier[i] == PhrasePause::kNone ? PhrasePause::kPause : pauses.carrier[i];
      OpenJTalkFeatureView feature = PauseFeature(text.surface, pause);
      // A pause is a symbol, whatever the analysis took the mark for (、
      // read as a number's separator): a symbol keeps its own names.
      if (word.kind != WordKind::kPause && text.features[0] == "記号") {
        feature.pos = text.features[0];
        feature.posGroup1 = text.features[1];
        feature.posGroup2 = text.features[2];
        feature.posGroup3 = text.features[3];
      }
      out->push_back(feature);
      addOrphans(pauses.orphans[i]);
      continue;
    }
    OpenJTalkFeatureView& feature = out->emplace_back();
    feature.string = text.surface;
    feature.pos = text.features[0];
    feature.posGroup1 = text.features[1];
    feature.posGroup2 = text.features[2];
    feature.posGroup3 = text.features[3];
    feature.ctype = text.features[4];
    feature.cform = text.features[5];
    // Without the dictionary's base form, a word that does not conjugate is
    // its own.
    feature.orig = !word.baseForm.empty()       ? std::string_view(word.baseForm)
                   : feature.ctype == kUnknown ? std::string_view(text.surface)
                                               : std::string_view(kUnknown);
    feature.chainRule = text.chainRule;
    if (morae[i] == 0) {
      // Read as nothing: it joins whatever phrase is open.
      feature.read = feature.pron = kUnknown;
      feature.chainFlag = 1;
    } else {
      feature.read = word.dictionaryReading.empty() ? std::string_view(text.reading)
                                                    : std::string_view(word.dictionaryReading);
      feature.pron = text.pron;
      feature.moraSize = static_cast<int32_t>(morae[i]);
      const bool top = word.phrase != toppedPhrase;
      const SpokenPhrase* phrase = word.phrase >= 0 && static_cast<size_t>(word.phrase) < phrases.size()
                                       ? &phrases[word.phrase]
                                       : nullptr;
      if (top) {
        toppedPhrase = word.phrase;
        feature.acc = phrase != nullptr ? phrase->accent : 0;
        feature.chainFlag = 0;
      } else {
        feature.chainFlag = 1;
        if (word.kind == WordKind::kNumber && phrase != nullptr) {
          // A number joining a phrase: the nucleus, when it is one of its morae.
          const SpokenNumberPlace& place = phrase->numbers[word.number];
          const int32_t nucleus = phrase->accent - static_cast<int32_t>(place.firstMora);
          feature.acc = nucleus >= 1 && nucleus <= feature.moraSize ? nucleus : 0;
        } else {
          feature.acc = std::clamp(word.accent, 0, feature.moraSize);
        }
      }
    }
    addOrphans(pauses.orphans[i]);
  }
  if (!out->empty()) out->front().chainFlag = -1;
  return true;
}

bool DescribeOpenJTalkFeatures(std::u16string_view input, const PhoneticSentence& sentence,
                               std::vector<OpenJTalkFeature>* out, std::string* error) {
  out->clear();
  std::vector<WordText> texts;
  std::vector<OpenJTalkFeatureView> views;
  if (!DescribeOpenJTalkFeatureViews(input, sentence, &texts, &views, error)) return false;
  out->reserve(views.size());
  for (const OpenJTalkFeatureView& view : views) {
    OpenJTalkFeature& feature = out->emplace_back();
    feature.string = view.string;
    feature.pos = view.pos;
    feature.posGroup1 = view.posGroup1;
    feature.posGroup2 = view.posGroup2;
    feature.posGroup3 = view.posGroup3;
    feature.ctype = view.ctype;
    feature.cform = view.cform;
    feature.orig = view.orig;
    feature.read = view.read;
    feature.pron = view.pron;
    feature.acc = view.acc;
    feature.moraSize = view.moraSize;
    feature.chainRule = view.chainRule;
    feature.chainFlag = view.chainFlag;
  }
  return true;
}

}  // namespace yomiran
