// What the written-forms stage does with a character that is no letter of
// a word: keep it for the analysis, drop it unseen (zero-width characters,
// variation selectors, byte-order marks), turn it into a pause between the
// words around it (emoji, dingbats, decorative marks), or write its name.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_SYMBOL_TABLE_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_SYMBOL_TABLE_H_

#include <cstdint>
#include <string_view>

namespace yomiran {

enum class SymbolKind : uint8_t {
  kKeep,        // passed on as written
  kInvisible,   // removed; the text reads as if it were not there
  kDecorative,  // removed; a pause where it stood between two words
  kNamed,       // replaced by its name (SymbolName)
};

// The kind of a code point (a whole one: surrogate pairs decoded).
SymbolKind KindOfSymbol(char32_t codePoint);

// The words a named symbol is read as (kanji or katakana, for the analysis
// to read), or empty when it has no name.
std::u16string_view SymbolName(char32_t codePoint);

// The name people say for a mark that stands on its own, in a text with
// nothing else to say (★ 星, ／ スラッシュ, ※ 米印), or empty when it has
// none (most emoji). Inside a text the same marks are decorations or are
// left to the analysis.
std::u16string_view NameAlone(char32_t codePoint);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_SYMBOL_TABLE_H_
