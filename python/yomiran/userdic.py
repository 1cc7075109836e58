"""User dictionaries: word lists compiled into ym_user.dic and back.

A word list (ym_user.csv) is UTF-8 text, one word a line:
surface,reading,part-of-speech number, as in "東京,トーキョー,0". The reading
is katakana or hiragana with an optional "'" after the accented mora; the
number is 0 to 27 (0 名詞, 2 人名, 5 固有名詞, 15 形容詞, 16 副詞, ...).

A compiled dictionary is a file named ym_user.dic with ymdic.bin in the
same folder (its part-of-speech table maps the numbers). Give the folder, or
the file, to yomiran.Converter.

Every function raises yomiran.UserDictionaryError with the result code and
the library's message when it fails; an existing file is replaced only when
the new one is complete. Calls from several threads take turns.
"""

from . import _yomiran
from ._errors import UserDictionaryError
from ._paths import native_path

__all__ = ["compile", "export", "check", "UserDictionaryError"]

_INT32 = range(-2**31, 2**31)


def compile(csv_path, dic_path):  # pylint: disable=redefined-builtin
    """Checks every word of the word list csv_path and writes the compiled
    dictionary dic_path (a path ending in ym_user.dic)."""
    _yomiran.import_word_list(native_path(dic_path), native_path(csv_path))


def export(dic_path, csv_path):
    """Writes the words of the compiled dictionary dic_path to the word list
    csv_path."""
    _yomiran.export_word_list(native_path(dic_path), native_path(csv_path))


def check(surface, reading, pos):
    """Checks one word: surface and reading (str) and the part-of-speech
    number pos. Returns None when the word may go into a word list."""
    for text in (surface, reading):
        if "\0" in text:
            raise ValueError("the word contains a NUL character")
    if pos not in _INT32:
        pos = -1  # out of range like any other number outside 0..27
    _yomiran.check_entry(surface, reading, pos)
