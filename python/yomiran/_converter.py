"""Converters: Japanese text to the phonetic string."""

import errno
import os

from . import _yomiran
from ._paths import native_path

_PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__))


def default_dic_dir():
    """The dictionary folder of a converter made without one: $YOMIRAN_DIC
    when it is set and not empty, else the package's own folder, which
    carries ymdic.bin."""
    return os.environ.get("YOMIRAN_DIC") or _PACKAGE_DIR


class Converter(_yomiran.Converter):
    """A converter over a system dictionary and, optionally, a user one.

    Converter(dic_dir=None, user_dic=None)

    dic_dir is the folder that holds ymdic.bin (default: default_dic_dir()).
    The user dictionary is the file user_dic (a compiled ym_user.dic from
    any folder) or, without it, the ym_user.dic of dic_dir if there is one.
    Both files are read into memory and checked once; later changes to them
    take effect in converters made afterwards.

    Raises ConverterError (with the library's result code) when a dictionary
    is missing or damaged, and FileNotFoundError when user_dic does not
    exist.

    Threads: the interpreter lock is released while a text converts, so
    conversions on different converters run in parallel. A converter runs
    one conversion at a time; a lock inside it makes threads that share it
    wait for each other. For speed, give each thread its own converter.
    """

    def __init__(self, dic_dir=None, user_dic=None):
        folder = native_path(default_dic_dir() if dic_dir is None else dic_dir)
        user = b""
        if user_dic is not None:
            user = native_path(user_dic)
            if not os.path.isfile(user):
                raise FileNotFoundError(errno.ENOENT, "no such user dictionary",
                                        os.fspath(user_dic))
        super().__init__(folder, user)
