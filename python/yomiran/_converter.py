"""Converters, and the pyopenjtalk-style functions on a default one."""

import errno
import os
import threading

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

    Each method converts one text (str) and gives one form of the result:
    phonetic (the phonetic string), kana, phonemes (list), prosody (list of
    phonemes and prosody symbols) and analyze (dict). Numbers are spoken in
    every form; the phonetic string writes them as number tags unless it is
    asked for numbers="spoken".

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

    __module__ = "yomiran"

    def __init__(self, dic_dir=None, user_dic=None):
        folder = native_path(default_dic_dir() if dic_dir is None else dic_dir)
        user = b""
        if user_dic is not None:
            user = native_path(user_dic)
            if not os.path.isfile(user):
                raise FileNotFoundError(errno.ENOENT, "no such user dictionary",
                                        os.fspath(user_dic))
        super().__init__(folder, user)


_default_converter = None
_default_converter_lock = threading.Lock()


def _default():
    global _default_converter  # pylint: disable=global-statement
    with _default_converter_lock:
        if _default_converter is None:
            _default_converter = Converter()
        return _default_converter


def g2p(text, kana=False, join=True):
    """The phonemes of text joined by spaces ("ky o o w a ..."), a list of
    them with join=False, or with kana=True the katakana reading; as
    pyopenjtalk's g2p gives them, so that a recipe can switch by changing
    its import.

    Runs on one converter made on the first call with the default
    dictionary, shared by every thread (they take turns); threads that
    convert much should make a Converter each.
    """
    converter = _default()
    if kana:
        return converter.kana(text)
    phonemes = converter.phonemes(text)
    return " ".join(phonemes) if join else phonemes


_DEVOICED_VOWELS = {"A": "a", "I": "i", "U": "u", "E": "e", "O": "o"}


def g2p_prosody(text, drop_unvoiced_vowels=True):
    """The phonemes of text with prosody symbols, as a list: "^" first, "$"
    (or "?" after a question) last, "_" at pauses, "#" between accent
    phrases, "[" where the pitch rises, "]" where it falls. As ESPnet's
    recipes make them: devoiced vowels are written as voiced ones unless
    drop_unvoiced_vowels is False.

    Runs on the default converter, as g2p does.
    """
    symbols = _default().prosody(text)
    if drop_unvoiced_vowels:
        symbols = [_DEVOICED_VOWELS.get(symbol, symbol) for symbol in symbols]
    return symbols
