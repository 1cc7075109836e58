// The check of a full-context label before HTS Engine reads it. HTS Engine
// takes any line and some malformed ones make it read outside its memory,
// so every line is checked to be a label of OpenJTalk's format first. The
// check keeps no state: calls may run on any thread.
#ifndef YOMIRAN_SPEECH_LABEL_CHECK_H_
#define YOMIRAN_SPEECH_LABEL_CHECK_H_

#include <string>
#include <string_view>

namespace yomiran {

// Whether line is one full-context label of OpenJTalk's Japanese format
// (p1^p2-p3+p4=p5/A:a1+a2+a3/B:…/K:k1+k2-k3), optionally behind a start
// and an end time (whole numbers of 100 ns, separated by spaces): the five
// phonemes letters, every other field "xx" or a whole number. On failure
// says what is wrong in *error.
bool CheckFullContextLabel(std::string_view line, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_SPEECH_LABEL_CHECK_H_
