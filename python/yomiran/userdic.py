"""User dictionaries: word lists compiled into ym_user.dic and back.

A word list (ym_user.csv) is UTF-8 text, one word a line:
surface,reading,part-of-speech number, as in "東京,トーキョー,0". The reading
is katakana or hiragana with an optional "'" after the accented mora; the
number is 0 to 27 (0 名詞, 2 人名, 5 固有名詞, 15 形容詞, 16 副詞, ...).

A compiled dictionary is a file named ym_user.dic; give its folder, or
the file, to yomiran.Converter. Compiling and exporting map the numbers
with the part-of-speech table of a system dictionary: the ymdic.bin beside
the compiled dictionary when there is one, else the one a converter uses
(that of dic_dir, default yomiran.default_dic_dir()).

Every function raises yomiran.UserDictionaryError with the result code and
the library's message when it fails (the number in front of a word-list
message is the 0-based line); an existing file is replaced only when the new
one is complete. Calls from several threads take turns.
"""

import os
import shutil
import tempfile

from . import _yomiran
from ._converter import default_dic_dir
from ._errors import UserDictionaryError
from ._paths import native_path

__all__ = ["compile", "export", "check", "UserDictionaryError"]

_INT32 = range(-2**31, 2**31)
_USER_NAME = b"ym_user.dic"
_SYSTEM_NAME = b"ymdic.bin"


def _place(source, target):
    """Makes target stand for the file source: a link, else a copy."""
    try:
        os.symlink(os.path.abspath(source), target)
    except OSError:
        shutil.copyfile(source, target)


def _with_system_dictionary(call, dic, dic_dir, keep=None):
    """Runs call(dic path) with a ymdic.bin beside the path. When dic has none,
    call gets a ym_user.dic in a folder of its own beside dic, with dic_dir's
    ymdic.bin; keep(that path) then takes what call left there."""
    if not dic.endswith(_USER_NAME):
        call(dic)  # the library names what is wrong
        return
    if os.path.exists(dic[:-len(_USER_NAME)] + _SYSTEM_NAME):
        call(dic)
        return
    system = os.path.join(native_path(default_dic_dir() if dic_dir is None else dic_dir),
                          _SYSTEM_NAME)
    if not os.path.isfile(system):
        raise FileNotFoundError(f"no system dictionary ymdic.bin beside {os.fsdecode(dic)} "
                                f"nor in {os.fsdecode(os.path.dirname(system))}")
    with tempfile.TemporaryDirectory(dir=os.path.dirname(dic) or b".",
                                     prefix=b".ym_user.") as folder:
        _place(system, os.path.join(folder, _SYSTEM_NAME))
        inner = os.path.join(folder, _USER_NAME)
        if keep is None:
            _place(dic, inner)
        call(inner)
        if keep is not None:
            keep(inner)


def compile(dic_path, csv_path, *, dic_dir=None):  # pylint: disable=redefined-builtin
    """Checks every word of the word list csv_path and writes the compiled
    dictionary dic_path (a path ending in ym_user.dic), in the order of
    goiroku import DIC CSV."""
    dic, csv = native_path(dic_path), native_path(csv_path)
    if not dic.endswith(_USER_NAME) and csv.endswith(_USER_NAME):
        raise TypeError("compile(dic_path, csv_path): the dictionary comes first, "
                        "as in goiroku import DIC CSV; the arguments look swapped")
    _with_system_dictionary(lambda path: _yomiran.import_word_list(path, csv), dic, dic_dir,
                            keep=lambda path: os.replace(path, dic))


def export(dic_path, csv_path, *, dic_dir=None):
    """Writes the words of the compiled dictionary dic_path to the word list
    csv_path."""
    dic, csv = native_path(dic_path), native_path(csv_path)
    _with_system_dictionary(lambda path: _yomiran.export_word_list(path, csv), dic, dic_dir)


def _utf8(text, what):
    if "\0" in text:
        raise ValueError(f"the {what} contains a NUL character")
    try:
        return text.encode("utf-8")
    except UnicodeEncodeError as error:
        raise ValueError(f"the {what} contains a lone surrogate "
                         f"(U+{ord(text[error.start]):04X}), which is no character") from None


def check(surface, reading, pos):
    """Checks one word: surface and reading (str) and the part-of-speech
    number pos. Returns None when the word may go into a word list."""
    surface, reading = _utf8(surface, "surface"), _utf8(reading, "reading")
    if pos not in _INT32:
        pos = -1  # out of range like any other number outside 0..27
    _yomiran.check_entry(surface, reading, pos)
