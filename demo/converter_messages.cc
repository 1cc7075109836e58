/*
 * Turns a result code into a Japanese explanation followed by the code in decimal; a code that no
 * test in Explanation covers gets the internal-error text.
 */
#include "demo/converter_messages.h"

#include <string_view>

#include "Yomiran.h"

namespace yomiran {
namespace demo {
namespace {

std::u16string_view Explanation(int code) {
  if (code == YOMIRAN_ERR_NO_PATH_OR_SIZE)
    return u"この文は変換できません（解析できないか、結果が長すぎます）。";
  if (code == YOMIRAN_ERR_ARGUMENT || code == YOMIRAN_ERR_CODE_PAGE)
    return u"この文は変換できません。";
  if (code == YOMIRAN_ERR_SYSTEM_DIC_LOAD)
    return u"システム辞書 ymdic.bin を読み込めません。参照ボタンで ymdic.bin を選び直してください。";
  // The single codes are tested before the ranges. This range stops just short of the first
  // user-dictionary code, where the next one begins.
  if (code >= YOMIRAN_ERR_NO_UNKD && code < YOMIRAN_ERR_USER_LEXICON_HDR)
    return u"システム辞書 ymdic.bin が壊れています。配布された ymdic.bin を選び直してください。";
  if (code >= YOMIRAN_ERR_USER_LEXICON_HDR && code <= YOMIRAN_ERR_USER_LEXICON_TOK)
    return u"ユーザ辞書 ym_user.dic が壊れています。ユーザ辞書編集で保存し直すか、"
           u"ym_user.dic を取り除いてください。";
  return u"変換ライブラリの内部エラーです。";
}

}  // namespace

std::u16string ConverterFailureText(int code) {
  std::u16string text(Explanation(code));
  text += u"（コード ";
  for (char digit : std::to_string(code)) text.push_back(static_cast<char16_t>(digit));
  text += u"）";
  return text;
}

}  // namespace demo
}  // namespace yomiran
