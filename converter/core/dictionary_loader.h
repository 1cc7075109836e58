// Finding and attaching the dictionary images of an instance: ymdic.bin
// (system_dictionary.h) and ym_user.dic, one lexicon image.
#ifndef YOMIRAN_CONVERTER_CORE_DICTIONARY_LOADER_H_
#define YOMIRAN_CONVERTER_CORE_DICTIONARY_LOADER_H_

#include <cstddef>
#include <string>

#include "base/byte_view.h"
#include "converter/core/conversion_engine.h"

namespace yomiran {

// Checks the images and fills engine with views into them; returns 0 or a
// creation code. user.data may be null (no user dictionary). Views with an
// unbounded size are trusted; otherwise nothing outside them is ever read.
int AttachImages(ConversionEngine* engine, ByteView system, ByteView user);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_DICTIONARY_LOADER_H_
