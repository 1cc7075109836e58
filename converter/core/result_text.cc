/*
 * Turns a numeric result code into a fixed English sentence through one switch. Each return is a
 * string literal, so the pointer is never null, stays valid for the whole run and must not be
 * freed.
 */
#include "converter/core/result_text.h"

#include "Yomiran.h"

namespace yomiran {

const char* ResultText(int code) {
  switch (code) {
    case YOMIRAN_OK: return "success";
    case YOMIRAN_ERR_INTERNAL: return "internal failure during the conversion";
    case YOMIRAN_ERR_ARGUMENT: return "a required argument is missing";
    case YOMIRAN_ERR_NO_PATH_OR_SIZE:
      // One code covers two outcomes, so the sentence names both; the code alone cannot tell them
      // apart.
      return "no analysis of the text, or the result does not fit";
    case YOMIRAN_ERR_CODE_PAGE: return "the text is not in the code page";
    case YOMIRAN_ERR_SYSTEM_DIC_LOAD: return "ymdic.bin could not be read";
    // Codes that share a sentence differ only in their number, so a caller that needs the exact
    // section must keep the number as well.
    case YOMIRAN_ERR_NO_UNKD:
    case YOMIRAN_ERR_NO_POSD:
    case YOMIRAN_ERR_NO_MCGD:
    case YOMIRAN_ERR_NO_MTXD:
    case YOMIRAN_ERR_NO_MSTD:
      return "ymdic.bin is damaged: a section is missing or misplaced";
    case YOMIRAN_ERR_SYSTEM_LEXICON_HDR:
    case YOMIRAN_ERR_SYSTEM_LEXICON_TRIE:
    case YOMIRAN_ERR_SYSTEM_LEXICON_TRIE_IMAGE:
    case YOMIRAN_ERR_SYSTEM_LEXICON_MAP:
    case YOMIRAN_ERR_SYSTEM_LEXICON_TOK:
      return "ymdic.bin is damaged: its word lexicon is invalid";
    case YOMIRAN_ERR_MATRIX_MAGIC:
    case YOMIRAN_ERR_MATRIX_SIZE:
      return "ymdic.bin is damaged: its connection matrix is invalid";
    case YOMIRAN_ERR_UNKNOWN_TABLE:
      return "ymdic.bin is damaged: its unknown-word table is invalid";
    case YOMIRAN_ERR_READING_LEXICON:
      return "ymdic.bin is damaged: its reading-fragment lexicon is invalid";
    case YOMIRAN_ERR_WORD_FEATURES:
      return "ymdic.bin is damaged: its part-of-speech names are invalid";
    case YOMIRAN_ERR_WORD_TEXTS:
      return "ymdic.bin is damaged: its base forms and readings are invalid";
    case YOMIRAN_ERR_USER_LEXICON_HDR:
    case YOMIRAN_ERR_USER_LEXICON_TRIE:
    case YOMIRAN_ERR_USER_LEXICON_TRIE_IMAGE:
    case YOMIRAN_ERR_USER_LEXICON_MAP:
    case YOMIRAN_ERR_USER_LEXICON_TOK:
      return "the user dictionary is damaged";
    // The parameter is a plain int, so any value may arrive. A code added without a case here ends
    // up at this line.
    default: return "unknown result code";
  }
}

}  // namespace yomiran
