// The check of an HTS voice file (.htsvoice) before HTS Engine loads it.
// HTS Engine trusts the file's header: a damaged count or position in it
// makes the engine allocate wildly or read outside the file. The header is
// therefore read here first and every figure the engine relies on is
// checked against the file. The check keeps no state: calls may run on any
// thread.
#ifndef YOMIRAN_SPEECH_VOICE_CHECK_H_
#define YOMIRAN_SPEECH_VOICE_CHECK_H_

#include <string>
#include <string_view>

namespace yomiran {

// Whether file (the whole voice file) has a header HTS Engine can load
// safely: the [GLOBAL], [STREAM] and [POSITION] sections with every key the
// engine reads and no other, counts in their ranges, a [STREAM] entry for
// every stream, and every position inside the data after "[DATA]". On
// failure says what is wrong in *error.
bool CheckVoiceFile(std::string_view file, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_SPEECH_VOICE_CHECK_H_
