/*
 * Goiroku: the user dictionary of Yomiran.
 *
 * A user dictionary is edited as a word list, "ym_user.csv": UTF-8 text, one
 * word a line, "surface,reading,part-of-speech number"; lines end in LF,
 * on Windows too, and are read ending in LF, CR LF or CR. The reading is kana
 * (katakana or hiragana) with an optional accent mark "'" after the accented
 * mora; ヴ, ヂ, ヅ, クァ and the like are stored respelled, as the system
 * dictionary stores them (ブ, ジ, ズ, カ). The number is a whole number 0-27
 * (see the table below) and the last field. A byte-order mark at the start
 * is skipped; lines end in LF, CR LF or CR; blank lines and lines that begin
 * with '#' are skipped; a line holds at most 1022 bytes. Goiroku_Import
 * compiles a word list into "ym_user.dic", which Yomiran_Create loads beside
 * the system dictionary; Goiroku_Export turns a compiled dictionary back
 * into a word list; Goiroku_Check checks one word before a program stores
 * it:
 *
 *   if (Goiroku_Import("/srv/dic/ym_user.dic", "/srv/dic/ym_user.csv") != 0)
 *     fprintf(stderr, "%s\n", Goiroku_GetLastError());
 *
 * Both Import and Export read the part-of-speech table of "ymdic.bin" from
 * the folder of the user dictionary: dicPath must end in the 11 bytes
 * "ym_user.dic", and the system dictionary is dicPath with those 11 bytes
 * replaced by "ymdic.bin". Paths are NUL-terminated narrow strings (the ANSI
 * code page on Windows) handed unchanged to the C library's file functions.
 *
 * Saving ym_user.dic or a word list: a regular file is replaced by a
 * complete new file written beside it (the name with "." in front and
 * ".saving" after, shortened where the name is already as long as the
 * folder takes) and renamed over it, keeping its permission bits (and its
 * owner and group where the process may set them); on any failure the old
 * file is left as it was. A leftover of an interrupted save under that name
 * is removed by the next save. A symbolic link is followed and stays a
 * link. The standard streams and descriptors (/dev/stdout, /dev/fd/N,
 * /proc/self/fd/N) are written where they stand (appended to after ">>"),
 * whatever they lead to; a device or FIFO (such as /dev/null) is written in
 * place, never replaced. A file the process may not write is not touched
 * (404 or 500), nor is one of the files the call reads (the word list or
 * ym_user.dic it was given, the folder's ymdic.bin), whatever name or link
 * leads to it (404 or 500). A writable file in a folder that takes no new
 * file is overwritten in place once the new contents are complete in memory
 * and the room for them is reserved on the disk (403 or 500, the file
 * untouched, when there is none).
 *
 * Part-of-speech numbers: 0 名詞, 1 名詞(サ変), 2 人名, 3 人名(姓), 4 人名(名),
 * 5 固有名詞, 6 固有名詞(組織), 7 固有名詞(地域), 8 固有名詞(国), 9 代名詞,
 * 10 代名詞(縮約), 11 名詞(副詞可能), 12 名詞(接続詞的), 13 名詞(形容動詞語幹),
 * 14 名詞(ナイ形容詞語幹), 15 形容詞, 16 副詞, 17 副詞(助詞類接続),
 * 18 接頭詞(名詞接続), 19 接頭詞(動詞接続), 20 接頭詞(数接続),
 * 21 接頭詞(形容詞接続), 22 接続詞, 23 連体詞, 24 記号, 25 記号(アルファベット),
 * 26 感動詞, 27 間投詞.
 *
 * Threads: the library starts no thread and takes no lock. Its only state is
 * the last-error text, one global, so calls must not overlap anywhere in the
 * process. Every function returns its result code (0 for success, the
 * GOIROKU_* constants below); no C++ exception ever leaves the library.
 */
#ifndef GOIROKU_H_
#define GOIROKU_H_

#ifdef __cplusplus
#include <cstdint>
#else
#include <stdint.h>
#endif

#if defined(_WIN32)
#if defined(GOIROKU_BUILDING_LIBRARY)
#define GOIROKU_API __declspec(dllexport)
#else
#define GOIROKU_API __declspec(dllimport)
#endif
#else
#define GOIROKU_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes, each with its message (the last-error text). The messages of
 * 300-315 are preceded by a number: for Goiroku_Import the 0-based index of
 * the word-list line refused (the first line is 0), whether the reader or the
 * entry check refused it; 0 for Goiroku_Check. */
enum {
  GOIROKU_OK = 0,
  /* "ym_user.dic以外のユーザ辞書のファイル名が指定された": dicPath is null,
   * empty or does not end in "ym_user.dic" (case matters). */
  GOIROKU_ERR_DIC_PATH = 100,
  /* "システム辞書(ymdic.bin)が無いかOpen出来ない": missing, unreadable, or
   * no regular file (a FIFO is not waited on; a line "PATH: not a regular
   * file" goes to standard error). */
  GOIROKU_ERR_SYSTEM_DIC_OPEN = 201,
  /* "ymdic.bin ファイルのロードエラー": ymdic.bin does not begin with its
   * "UNKD" and "POSD" sections, or its part-of-speech table is cut short. */
  GOIROKU_ERR_SYSTEM_DIC_LOAD = 211,
  /* "ymdic.bin ファイルが不正(posIDが見つからない)": one of the 28
   * part-of-speech numbers finds no part-of-speech id. */
  GOIROKU_ERR_SYSTEM_DIC_POS = 212,
  /* Word-list lines. */
  GOIROKU_ERR_NO_COMMA_AFTER_SURFACE = 300, /* ":表記の後に ',' が無い" */
  GOIROKU_ERR_NO_SURFACE = 301,             /* ":表記がない" (also the check) */
  GOIROKU_ERR_NO_COMMA_AFTER_READING = 302, /* ":読みの後に ',' が無い" */
  GOIROKU_ERR_NO_READING = 303,             /* ":読みがない" (also the check) */
  /* ":行が長すぎる(1022バイトまで)": a line longer than 1022 bytes. */
  GOIROKU_ERR_LINE_TOO_LONG = 304,
  /* ":品詞がない": nothing but blanks after the second comma. */
  GOIROKU_ERR_NO_POS = 305,
  /* The entry check, in this order: 301, 303, 312 for a control character,
   * then on the surface as stored: 315, 312 or 313 (the first offending
   * character decides), 310 or 311, 314. A surface is stored as the
   * converter sees text: half-width ASCII and kana widened (a space becomes
   * U+3000), runs of three or more Latin letters in upper case; so
   * "AtCoder" matches AtCoder, ＡｔＣｏｄｅｒ and ATCODER in a text. */
  GOIROKU_ERR_READING_CHARACTER = 310, /* ":読みに定義外の文字が指定されている" */
  GOIROKU_ERR_READING_TOO_LONG = 311,  /* ":読みが長すぎる (32音節未満)" */
  /* ":表記に半角文字が使われている": a control character (U+0000-U+001F,
   * U+007F-U+009F), U+00A5 or U+203E; an invisible mark no text carries to
   * the converter (U+200B-U+200D, U+2060, U+FEFF); U+FFFD, which the
   * word-list reader puts for each byte that begins no UTF-8 sequence. */
  GOIROKU_ERR_SURFACE_HALF_WIDTH = 312,
  GOIROKU_ERR_SURFACE_SPACE = 313,     /* ":表記に空白が含まれている" (U+3000) */
  /* ":品詞コードの不正": not 0..27; from the reader: a number field that is
   * no whole number in the int32 range, or has a fourth column after it. */
  GOIROKU_ERR_POS_NUMBER = 314,
  GOIROKU_ERR_SURFACE_TOO_LONG = 315,  /* ":表記が長すぎる(32文字未満)" */
  /* "ym_user.dic ファイルが読めない": missing or unreadable, no regular file
   * (a FIFO, a link to a device) or larger than 1 GiB (Export); the last
   * two, and a file that does not open, write a line "PATH: REASON" to
   * standard error. */
  GOIROKU_ERR_USER_DIC_READ = 401,
  /* "ym_user.dic が壊れている": a section, the trie, a key's offset or a
   * record is malformed or lies outside the file, or the file is empty
   * (Export). */
  GOIROKU_ERR_USER_DIC_BROKEN = 402,
  /* "ym_user.dic に保存できない(データが多すぎる？）": the dictionary could
   * not be built, or reserving room for it, writing, flushing or renaming
   * the new file failed (Import). The old ym_user.dic is kept as it was. */
  GOIROKU_ERR_USER_DIC_SAVE = 403,
  /* "ym_user.dic がOpen(w)出来ない": ym_user.dic cannot be opened for
   * writing, or, when missing, cannot be created in its folder, or it is
   * the word list or the ymdic.bin being read (Import). Nothing is
   * written. */
  GOIROKU_ERR_USER_DIC_CREATE = 404,
  /* "内部エラー": an unexpected failure (memory) while reading the user
   * dictionary (Export). */
  GOIROKU_ERR_USER_DIC_INTERNAL = 405,
  /* "ym_user.csv がOpen(w)できない": the word list cannot be opened or
   * created for writing, is the ym_user.dic or the ymdic.bin being read, or
   * reserving room for it, writing, flushing or renaming it failed (Export).
   * The old word list is kept as it was. */
  GOIROKU_ERR_WORD_LIST_WRITE = 500,
  /* "ym_user.csv がOpen(r)できない": csvPath is null or cannot be opened
   * (Import). */
  GOIROKU_ERR_WORD_LIST_OPEN = 501,
  /* "内部エラー": an unexpected failure (memory, a read error) while reading
   * the word list or the texts (Import, Check). */
  GOIROKU_ERR_WORD_LIST_INTERNAL = 502
};

/*
 * Reads the word list csvPath, checks every entry, and writes the compiled
 * dictionary dicPath (replacing an existing one). Stops at the first
 * failure: 100; 201, 211, 212; 501, 502 while reading the list; 300-305 or
 * 314 for the first line the reader refuses; 301-315 for the first entry
 * that fails the check; 403, 404. Nothing is
 * written unless every entry passed. A word list without lines gives a
 * dictionary without words.
 */
GOIROKU_API int Goiroku_Import(const char *dicPath, const char *csvPath);

/*
 * Reads the compiled dictionary dicPath and writes its words to the word
 * list csvPath (replacing an existing one): one line a record, readings in
 * katakana with "'" for the accent, a part-of-speech id that no number maps
 * to written as -1. Lines follow the trie's order of the surfaces; the
 * records of one surface keep their order. Stops at the first failure: 100;
 * 201, 211, 212; 401, 402, 405; 500. The word list is written only after
 * the dictionary was read in full.
 */
GOIROKU_API int Goiroku_Export(const char *dicPath, const char *csvPath);

/*
 * Checks one entry: surface and reading are NUL-terminated UTF-8 (NULL is the
 * empty text), posNumber a part-of-speech number. Reads no file, so any
 * number 0..27 passes. Returns 0 or 301, 303, 310-315 (502 on exhaustion of
 * memory); the message carries the number 0 in front.
 */
GOIROKU_API int Goiroku_Check(const char *surface, const char *reading,
                              int32_t posNumber);

/*
 * The message of the last failing call, NUL-terminated UTF-8; the empty text
 * before any failure. Successful calls leave it unchanged. Owned by the
 * library: valid until the next failing call; never free it.
 */
GOIROKU_API const char *Goiroku_GetLastError(void);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // GOIROKU_H_
