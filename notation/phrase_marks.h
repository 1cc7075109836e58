// The marks of the phonetic string around accent phrases: the boundary
// that opens one and the pause or sentence mark that closes one. The
// reader, the renderers and the converter all map marks through these.
#ifndef YOMIRAN_NOTATION_PHRASE_MARKS_H_
#define YOMIRAN_NOTATION_PHRASE_MARKS_H_

#include "notation/phonetic_sentence.h"

namespace yomiran {

struct PhraseMark {
  char16_t mark;
  bool isBoundary;  // opens a phrase (boundary) rather than closing one (pause)
  PhraseBoundary boundary;
  PhrasePause pause;
};

constexpr PhraseMark kPhraseMarks[] = {
    {u'/', true, PhraseBoundary::kPhrase, PhrasePause::kNone},
    {u'+', true, PhraseBoundary::kWeak, PhrasePause::kNone},
    {u'、', false, PhraseBoundary::kNone, PhrasePause::kComma},
    {u',', false, PhraseBoundary::kNone, PhrasePause::kPause},
    {u'。', false, PhraseBoundary::kNone, PhrasePause::kPeriod},
    {u'？', false, PhraseBoundary::kNone, PhrasePause::kQuestion},
};

// The entry of mark c, or null when c is no phrase mark.
inline const PhraseMark* FindPhraseMark(char16_t c) {
  for (const PhraseMark& entry : kPhraseMarks)
    if (entry.mark == c) return &entry;
  return nullptr;
}

// The mark of a boundary or a pause; 0 for kNone, which is written as
// nothing.
inline char16_t BoundaryMark(PhraseBoundary boundary) {
  for (const PhraseMark& entry : kPhraseMarks)
    if (entry.isBoundary && entry.boundary == boundary) return entry.mark;
  return 0;
}
inline char16_t PauseMark(PhrasePause pause) {
  for (const PhraseMark& entry : kPhraseMarks)
    if (!entry.isBoundary && entry.pause == pause) return entry.mark;
  return 0;
}

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHRASE_MARKS_H_
