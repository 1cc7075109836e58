// Where the system dictionary lies for a user dictionary path.
#ifndef YOMIRAN_WORDLIST_USER_DICTIONARY_PATH_H_
#define YOMIRAN_WORDLIST_USER_DICTIONARY_PATH_H_

#include <string>

namespace yomiran {

// A user dictionary path must end in the 11 bytes "ym_user.dic" (byte for
// byte: case matters); everything in front of them is its folder part, and
// the system dictionary is that folder part followed by "ymdic.bin"
// ("/dic/ym_user.dic" gives "/dic/ymdic.bin", "ym_user.dic" gives
// "ymdic.bin", "/dic/my_ym_user.dic" gives "/dic/my_ymdic.bin"). Returns
// false for a null, empty or otherwise named path.
bool SystemDictionaryPathFor(const char* dicPath, std::string* systemPath);

}  // namespace yomiran

#endif  // YOMIRAN_WORDLIST_USER_DICTIONARY_PATH_H_
