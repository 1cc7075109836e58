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
    phonemes and prosody symbols), analyze (dict), frontend (the words
    as yomiran.run_frontend describes them) and labels (OpenJTalk's
    full-context labels, as yomiran.make_label writes them). Numbers are spoken in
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


def _set_default(converter):
    """Makes converter the one the module's functions run on; None makes
    the next call create one with the default dictionary."""
    global _default_converter  # pylint: disable=global-statement
    with _default_converter_lock:
        _default_converter = converter


def run_frontend(text):
    """The words of text as pyopenjtalk's run_frontend gives them: a list
    of dicts, one per word, with the keys string, pos, pos_group1,
    pos_group2, pos_group3, ctype, cform, orig, read, pron (str), acc,
    mora_size (int), chain_rule (str) and chain_flag (int), in OpenJTalk's
    conventions:

    - "*" stands for a name or text the word does not have; orig is the
      dictionary's base form (行く for 行き), for a word the dictionary
      does not hold the word itself unless it conjugates ("*");
    - read and pron are katakana: read as the dictionary writes it (ハ for
      the particle は, ガッコウ for 学校), pron as spoken, with ー for long
      vowels, "’" after each devoiced mora, and ヲ and a long イ after イ
      as the dictionary's reading spells them (を ヲ, いい イイ); a word the
      dictionary does not hold reads as pron without the marks; a word that
      carries a pause reads "、" ("？" at a question), a symbol read as
      nothing "*";
    - acc of the first word of an accent phrase is the phrase's nucleus
      counted in the phrase's morae (0 flat), other words keep their own;
      mora_size counts the morae of pron;
    - chain_flag is -1 for the first word, 1 for a word that joins the
      accent phrase before it, 0 for one that opens a phrase;
    - chain_rule is the dictionary's accent-combination rule ("C1",
      "名詞%F1/動詞%F2@0"), "*" where it has none.

    The strings tile text: joined, they give text back, punctuation and
    spaces included. A pause the converter inserts, which no character of
    the text makes, is a word of its own with the string "" (記号,読点,
    read "、").

    Runs on the default converter, as g2p does.
    """
    return _default().frontend(text)


def make_label(njd_features):
    """OpenJTalk's full-context labels of word features (a list of dicts
    with run_frontend's keys, as run_frontend gives them or edited), as
    pyopenjtalk's make_label writes them: a list of str, one label per
    phoneme, "sil" first and last and "pau" at each pause ("、" or "？" in
    pron; "？" also marks the accent phrase before it a question); an empty
    list when no feature has a mora. Read of each feature: pron, the four
    part-of-speech levels, ctype, cform, acc (of the word that opens an
    accent phrase: the phrase's nucleus) and chain_flag (1 joins the
    phrase before).

    Raises KeyError for a feature without one of the 14 keys, TypeError
    for a value of another type, and ValueError for a pron that is not
    katakana (pyopenjtalk warns and drops the rest of that word).
    """
    return _yomiran.make_label(njd_features)


def extract_fullcontext(text, run_marine=False):
    """The full-context labels of text: make_label(run_frontend(text)), as
    pyopenjtalk's extract_fullcontext gives them. run_marine must be
    False: the accents are the converter's own, and asking for marine's
    raises ImportError as pyopenjtalk does without marine.

    Runs on the default converter, as g2p does.
    """
    refuse_marine(run_marine)
    return _default().labels(text)


def refuse_marine(run_marine):
    """Raises ImportError, as pyopenjtalk does without marine, for
    run_marine=True: the accents are the converter's own."""
    if run_marine:
        raise ImportError("run_marine: yomiran has no marine accent estimation")


def _kana_of(feature):
    """A word's part of the katakana reading: a symbol's own text, another
    word's pronunciation without devoicing marks."""
    if feature["pos"] == "記号":
        return feature["string"]
    pron = feature["pron"]
    return "" if pron == "*" else pron.replace("’", "")


def g2p(text, kana=False, join=True):
    """The phonemes of text joined by spaces ("ky o o w a ..."), or with
    kana=True its katakana reading, symbols and punctuation kept as written
    ("キョーワヨイテンキデス。"); join=False gives a list: of phonemes, or
    with kana=True of each word's kana (one per word of run_frontend). As
    pyopenjtalk's g2p gives them, so that a recipe can switch by changing
    its import.

    Runs on one converter made on the first call with the default
    dictionary, shared by every thread (they take turns); threads that
    convert much should make a Converter each.
    """
    if kana:
        parts = [_kana_of(feature) for feature in run_frontend(text)]
        return "".join(parts) if join else parts
    phonemes = _default().phonemes(text)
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
