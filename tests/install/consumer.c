/* A program built against an installed Yomiran: converts a sentence with the
 * installed dictionary and checks a user-dictionary word. */
#include <Goiroku.h>
#include <Yomiran.h>
#include <stdio.h>

int main(void) {
  int code;
  ConverterHandle *converter = Yomiran_Create(YOMIRAN_DICTIONARY_DIR, &code);
  char phonetic[1024];
  if (converter == NULL) return 1;
  code = Yomiran_Convert_utf8(converter, "今日は良い天気です。", phonetic, sizeof phonetic);
  Yomiran_Release(converter);
  if (code != YOMIRAN_OK) return 1;
  puts(phonetic);
  return Goiroku_Check("東京", "トーキョー", 0) == GOIROKU_OK ? 0 : 1;
}
