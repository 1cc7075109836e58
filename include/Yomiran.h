/*
 * Yomiran: Japanese text to phonetic symbol string.
 *
 * A converter instance is created from a dictionary folder (or from
 * dictionary images the caller holds in memory), converts any number of
 * texts, and is released:
 *
 *   int code;
 *   ConverterHandle *h = Yomiran_Create("/usr/local/share/yomiran", &code);
 *   if (h != NULL) {
 *     char out[4096];  // ample here; see "Output size" below
 *     if (Yomiran_Convert_utf8(h, "今日は良い天気です。", out, sizeof out) == 0)
 *       puts(out);
 *     Yomiran_Release(h);
 *   }
 *
 * The result is a line of katakana morae with "'" after the accented mora of
 * each accent phrase, "/" and "+" between accent phrases, "、" "," "。" "？"
 * for pauses and sentence ends, and number tags (the whole grammar, with
 * examples: docs/notation.md).
 *
 * Threads: the library starts no thread and takes no lock. One instance runs
 * one conversion at a time (its lattice lives in the instance), so calls on
 * one instance must be serialized by the caller. Distinct instances share
 * nothing mutable and may convert on different threads at once; images given
 * to Yomiran_Create_Ptr are only read and may back several instances.
 *
 * Memory: an instance keeps the working memory of a conversion for the next
 * one to reuse. After a text whose conversion needed more than 32 MB (in
 * ordinary prose some 80,000 characters) it gives all of that memory back
 * before the convert function returns.
 *
 * Output size: ordinary text gives some 3 bytes of UTF-8 (1 unit of UTF-16)
 * for each byte (unit) of input. No result is longer than 320 bytes for
 * each byte of input plus 16 (UTF-8 and ANSI variants, terminator included)
 * or 128 units for each unit of input plus 16 (UTF-16 variant): a buffer of
 * that size holds every result, so that 105 then means that the text has
 * no path. The bound comes from the longest readings a dictionary may hold
 * (31 morae of up to 3 characters for one character of text).
 *
 * Standard error: Yomiran_Create writes one line there for a dictionary file
 * that exists but cannot be read, and nothing else does:
 *   "can not alloc memory(file_load)"  no memory for the file's bytes;
 *   "can not read data (file_load)"    the file delivered fewer bytes than
 *                                      its size;
 *   "PATH: REASON"                     the file does not open (REASON is
 *                                      the system's text, such as
 *                                      "Permission denied"), is no regular
 *                                      file ("not a regular file": a folder,
 *                                      a FIFO, a device) or is larger than
 *                                      1 GiB ("larger than such a file may
 *                                      be").
 * A missing file writes nothing. The line is written whatever the outcome:
 * for ym_user.dic it comes with a successful creation without user words.
 *
 * Every function but Yomiran_Release reports its outcome as an int result
 * code (0 for success, the YOMIRAN_* constants below); no C++ exception ever
 * leaves the library.
 */
#ifndef YOMIRAN_H_
#define YOMIRAN_H_

#ifdef __cplusplus
#include <cstdint>
#else
#include <stdint.h>
#include <uchar.h>
#endif

#if defined(_WIN32)
#if defined(YOMIRAN_BUILDING_LIBRARY)
#define YOMIRAN_API __declspec(dllexport)
#else
#define YOMIRAN_API __declspec(dllimport)
#endif
#else
#define YOMIRAN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes. */
enum {
  YOMIRAN_OK = 0,
  /* Conversion: the trie library failed during word analysis; UTF-8 and
   * UTF-16 variants also: an unexpected internal failure such as exhaustion
   * of memory; ANSI variant also: the result could not be converted into the
   * output buffer, including a buffer too small for it and its terminator. */
  YOMIRAN_ERR_INTERNAL = 100,
  /* A required pointer is null (folder, system image, handle, input,
   * output) or the output size is 0. */
  YOMIRAN_ERR_ARGUMENT = 101,
  /* The word analysis found no path through the text; UTF-8 variant also:
   * the result needs size bytes or more; ANSI variant also: the result and
   * its terminator take exactly size bytes (they are in the buffer). */
  YOMIRAN_ERR_NO_PATH_OR_SIZE = 105,
  /* ANSI variant: the input could not be converted from the code page. */
  YOMIRAN_ERR_CODE_PAGE = 107,

  /* Yomiran_Create: ymdic.bin could not be loaded (absent, unreadable, or
   * no memory for it); also any unexpected failure during creation. */
  YOMIRAN_ERR_SYSTEM_DIC_LOAD = 200,
  /* A section of the system dictionary is missing, does not carry its magic,
   * or (files only) does not lie inside the file. */
  YOMIRAN_ERR_NO_UNKD = 210,
  YOMIRAN_ERR_NO_POSD = 211,
  YOMIRAN_ERR_NO_MCGD = 212,
  YOMIRAN_ERR_NO_MTXD = 213,
  YOMIRAN_ERR_NO_MSTD = 214,
  /* The MSTD body is not a valid lexicon image: 220 + lexicon code
   * (1 no "HDR1", 2 no "TRI1", 3 trie image rejected, 4 no "MAP1" or a key
   * map that does not cover the trie's keys or points outside the token
   * area, 5 no "TOK1"). A part that does not lie inside its section gives
   * the code of that part. */
  YOMIRAN_ERR_SYSTEM_LEXICON_HDR = 221,
  YOMIRAN_ERR_SYSTEM_LEXICON_TRIE = 222,
  YOMIRAN_ERR_SYSTEM_LEXICON_TRIE_IMAGE = 223,
  YOMIRAN_ERR_SYSTEM_LEXICON_MAP = 224,
  YOMIRAN_ERR_SYSTEM_LEXICON_TOK = 225,
  /* The MTXD body does not begin with "MTX1" (or is too short for its
   * header). */
  YOMIRAN_ERR_MATRIX_MAGIC = 232,
  /* The matrix cell data is smaller than columns x rows x 2 bytes, or
   * (files only) runs past the MTXD section. */
  YOMIRAN_ERR_MATRIX_SIZE = 233,
  /* The UNKD body does not begin with "UNK1", or (files only) its entries
   * run past the section. */
  YOMIRAN_ERR_UNKNOWN_TABLE = 240,
  /* The MCGD body is not a valid lexicon image (any lexicon code). */
  YOMIRAN_ERR_READING_LEXICON = 242,
  /* (files only) The word-feature section after the word lexicon is
   * damaged. A dictionary without that section loads. */
  YOMIRAN_ERR_WORD_FEATURES = 243,
  /* (files only) The word-text section after the word lexicon is damaged
   * or belongs to another word lexicon. A dictionary without that section
   * loads. */
  YOMIRAN_ERR_WORD_TEXTS = 244,
  /* ym_user.dic is present but not a valid lexicon image: 320 + lexicon
   * code, as for the system lexicon. */
  YOMIRAN_ERR_USER_LEXICON_HDR = 321,
  YOMIRAN_ERR_USER_LEXICON_TRIE = 322,
  YOMIRAN_ERR_USER_LEXICON_TRIE_IMAGE = 323,
  YOMIRAN_ERR_USER_LEXICON_MAP = 324,
  YOMIRAN_ERR_USER_LEXICON_TOK = 325
};

/* A converter instance. Opaque: created by Yomiran_Create or
 * Yomiran_Create_Ptr, released by Yomiran_Release. */
typedef struct ConverterHandle ConverterHandle;

/*
 * Creates an instance from the folder that holds "ymdic.bin" and, optionally,
 * "ym_user.dic". The folder is a NUL-terminated byte string in the ANSI code
 * page (UTF-8 on Linux). The file name is joined to it with one separator
 * unless the folder already ends in one ("/" on POSIX, "\" on Windows).
 *
 * Both files are read whole into memory, owned by the instance, and checked
 * so that no later use reads outside them. Conversions read all over the
 * system dictionary, so from 2 MB up an image's memory is aligned to 2 MB and
 * the system is asked to back it with large pages where it gives them on
 * request (Linux; ordinary memory elsewhere). Only regular files of at most
 * 1 GiB are read: anything else under either name (a FIFO, a link to a
 * device) is not waited on nor read, and counts as unreadable. An absent or
 * unreadable ym_user.dic leaves the instance without user words (with a
 * line on standard error, see above); a damaged one, an empty file
 * included, makes the creation fail (321-325).
 *
 * code must not be null; it receives the result code on every path. Returns
 * the new instance, or NULL exactly when *code is not 0.
 */
YOMIRAN_API ConverterHandle *Yomiran_Create(const char *folder, int *code);

/*
 * Creates an instance over dictionary images the caller holds: the bytes of
 * a ymdic.bin and, or NULL, of a ym_user.dic. No sizes are passed, so the
 * images are trusted to be well formed; use Yomiran_Create for files from
 * outside. The caller keeps ownership of the images and must keep them alive
 * and unchanged until every instance made over them is released; one image
 * may back any number of instances.
 *
 * code must not be null; it receives the result code on every path. Returns
 * the new instance, or NULL exactly when *code is not 0.
 */
YOMIRAN_API ConverterHandle *Yomiran_Create_Ptr(const void *system_image,
                                                const void *user_image,
                                                int *code);

/* Releases an instance and every image it owns. NULL is allowed and does
 * nothing. The handle must not be used afterwards. */
YOMIRAN_API void Yomiran_Release(ConverterHandle *handle);

/*
 * Converts NUL-terminated UTF-8 input into the NUL-terminated UTF-8 phonetic
 * string in output, whose capacity is size bytes.
 *   101: handle, input or output null, or size 0 (output untouched).
 *   105: no path through the text, or the result needs size bytes or more
 *        (output left empty).
 *   100: the analysis failed internally (output left empty).
 * An empty input gives 0 and an empty output.
 */
YOMIRAN_API int Yomiran_Convert_utf8(ConverterHandle *handle, const char *input,
                                     char *output, uint32_t size);

/*
 * Converts NUL-terminated UTF-16 input into the phonetic string in output,
 * whose capacity is size 16-bit code units. A result longer than size - 1
 * units is cut to size - 1 units without notice (the cut may split a
 * surrogate pair), and the code is still 0: a result of exactly size - 1
 * units may have been cut. A size of 128 units for each unit of input plus
 * 16 never cuts (see "Output size" above).
 *   101: handle, input or output null, or size 0 (output untouched).
 *   105: no path through the text; 100: internal failure (output empty).
 */
YOMIRAN_API int Yomiran_Convert_utf16(ConverterHandle *handle,
                                      const char16_t *input, char16_t *output,
                                      uint32_t size);

/*
 * Converts NUL-terminated text in the ANSI code page (the process code page
 * on Windows, Shift_JIS as code page 932 elsewhere) into output of size
 * bytes. Malformed input bytes are replaced, not rejected; a character the
 * code page lacks is written as "?".
 *   101: handle, input or output null, or size 0 (output untouched).
 *   107: the input converts to no characters.
 *   105: the result and its terminator take exactly size bytes (they are in
 *        the buffer all the same), or no path through the text.
 *   100: the result and its terminator do not fit in size bytes, or an
 *        internal failure.
 */
YOMIRAN_API int Yomiran_Convert_sjis(ConverterHandle *handle, const char *input,
                                     char *output, int32_t size);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // YOMIRAN_H_
