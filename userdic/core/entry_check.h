// The check every word passes before it is stored or compiled, and the
// surface it is stored under.
#ifndef YOMIRAN_USERDIC_CORE_ENTRY_CHECK_H_
#define YOMIRAN_USERDIC_CORE_ENTRY_CHECK_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace yomiran {

// A surface holds at most this many UTF-16 units.
constexpr size_t kMaxSurfaceUnits = 31;

// The surface as the converter sees text (NormalizeText): half-width ASCII
// and kana widened, an ASCII space as U+3000, runs of three or more Latin
// letters in upper case. A word is compiled under this form, so that it
// matches the texts that look like what the user wrote: "AtCoder" and
// "ＡｔＣｏｄｅｒ" are stored as "ＡＴＣＯＤＥＲ", as the converter folds
// "AtCoder" in a text. Control characters are dropped.
std::u16string StoredSurface(std::u16string_view surface);

// The spelling an export writes a stored surface in, which StoredSurface
// turns back into it. The converter's normalization widens an ASCII tilde or
// hyphen-minus after kana into U+FF5E or U+FF0D, but makes a long vowel of
// either full-width dash after kana; such a dash in a stored surface came
// from ASCII and is written so.
std::u16string ExportedSurface(std::u16string_view stored);

// Checks one entry; the first failing test decides, in this order: 301 empty
// surface, 303 reading without a mora (empty, or accent marks alone), 312 a
// control character (U+0000-U+001F, U+007F-U+009F) or an invisible mark in
// the surface, then on the stored surface: 315 longer than kMaxSurfaceUnits,
// then for each unit in turn 312 (U+00A5, U+203E, which the converter keeps
// half-width) or 313 (U+3000, an ASCII space included), 310 or 311 from the
// reading conversion, 314 posNumber outside 0..27. Returns 0 when all pass.
int CheckEntry(std::u16string_view surface, std::u16string_view reading,
               int32_t posNumber);

}  // namespace yomiran

#endif  // YOMIRAN_USERDIC_CORE_ENTRY_CHECK_H_
