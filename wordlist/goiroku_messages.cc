/*
 * Maps result codes to fixed texts through one switch. A leading colon marks the messages that
 * belong to a word-list line, where a line number can stand in front. LineMessageText builds on
 * MessageText and uses that colon as its only sign of such a message, so a new line-related text
 * needs one and other texts must not begin with one.
 */
#include "wordlist/goiroku_messages.h"

#include "Goiroku.h"

namespace yomiran {

const char* MessageText(int code) {
  switch (code) {
    case GOIROKU_ERR_DIC_PATH:
      return "ym_user.dic以外のユーザ辞書のファイル名が指定された";
    case GOIROKU_ERR_SYSTEM_DIC_OPEN:
      return "システム辞書(ymdic.bin)が無いかOpen出来ない";
    case GOIROKU_ERR_SYSTEM_DIC_LOAD:
      return "ymdic.bin ファイルのロードエラー";
    case GOIROKU_ERR_SYSTEM_DIC_POS:
      return "ymdic.bin ファイルが不正(posIDが見つからない)";
    case GOIROKU_ERR_NO_COMMA_AFTER_SURFACE:
      return ":表記の後に ',' が無い";
    case GOIROKU_ERR_NO_SURFACE:
      return ":表記がない";
    case GOIROKU_ERR_NO_COMMA_AFTER_READING:
      return ":読みの後に ',' が無い";
    case GOIROKU_ERR_NO_READING:
      return ":読みがない";
    case GOIROKU_ERR_LINE_TOO_LONG:
      // The figure repeats kMaxWordListLineBytes by hand, so the two must change together.
      return ":行が長すぎる(1022バイトまで)";
    case GOIROKU_ERR_NO_POS:
      return ":品詞がない";
    case GOIROKU_ERR_READING_CHARACTER:
      return ":読みに定義外の文字が指定されている";
    case GOIROKU_ERR_READING_TOO_LONG:
      return ":読みが長すぎる (32音節未満)";
    case GOIROKU_ERR_SURFACE_HALF_WIDTH:
      return ":表記に半角文字が使われている";
    case GOIROKU_ERR_SURFACE_SPACE:
      return ":表記に空白が含まれている";
    case GOIROKU_ERR_POS_NUMBER:
      return ":品詞コードの不正";
    case GOIROKU_ERR_SURFACE_TOO_LONG:
      return ":表記が長すぎる(32文字未満)";
    case GOIROKU_ERR_USER_DIC_READ:
      return "ym_user.dic ファイルが読めない";
    case GOIROKU_ERR_USER_DIC_BROKEN:
      return "ym_user.dic が壊れている";
    case GOIROKU_ERR_USER_DIC_SAVE:
      return "ym_user.dic に保存できない(データが多すぎる？）";
    case GOIROKU_ERR_USER_DIC_CREATE:
      return "ym_user.dic がOpen(w)出来ない";
    case GOIROKU_ERR_WORD_LIST_WRITE:
      return "ym_user.csv がOpen(w)できない";
    case GOIROKU_ERR_WORD_LIST_OPEN:
      return "ym_user.csv がOpen(r)できない";
    default:
      // The internal-error codes have no case of their own and end here, as does GOIROKU_OK, so
      // callers should ask for a text only after a failure.
      return "内部エラー";
  }
}

const char* LineMessageText(int code) {
  const char* text = MessageText(code);
  // Skipping the colon just moves the pointer within the same literal, so nothing is allocated and
  // the result stays valid as long as the full text.
  return text[0] == ':' ? text + 1 : text;
}

}  // namespace yomiran
