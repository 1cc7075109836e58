// The message text of each Goiroku result code: the library's last-error
// texts, which the goiroku command and the demonstration program show too.
#ifndef YOMIRAN_WORDLIST_GOIROKU_MESSAGES_H_
#define YOMIRAN_WORDLIST_GOIROKU_MESSAGES_H_

namespace yomiran {

// The message text of a code (UTF-8, static). The texts of 300-315 begin
// with a colon; a code without a text of its own has "内部エラー".
const char* MessageText(int code);

// The same text without the colon in front of the texts of 300-315, for a
// program that names the line itself.
const char* LineMessageText(int code);

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_GOIROKU_MESSAGES_H_
