"""Yomiran: Japanese text to the phonetic string of a speech synthesizer.

    >>> import yomiran
    >>> yomiran.g2p("今日は良い天気です。")
    'ky o o w a y o i t e N k i d e s U'
    >>> converter = yomiran.Converter()
    >>> converter.phonetic("今日は良い天気です。")
    "キョ'ーワ/ヨ'イ/テ'ンキデ_ス。"

Converter also gives kana, phonemes, prosody symbols, an analysis as
dicts and full-context labels; g2p, g2p_prosody, run_frontend (the words,
as pyopenjtalk's run_frontend gives them) and extract_fullcontext
(OpenJTalk's full-context labels, which make_label writes from the words)
run on a default converter, tts speaks a text through an HTS voice
(synthesize speaks full-context labels), and yomiran.pyopenjtalk offers
pyopenjtalk's functions under their own names. yomiran.userdic compiles a
user's word list into a dictionary that a Converter reads beside the
system dictionary.
"""

from . import userdic
from ._converter import (
    Converter,
    default_dic_dir,
    extract_fullcontext,
    g2p,
    g2p_prosody,
    make_label,
    run_frontend,
)
from ._errors import ConverterError, Error, SpeechError, UserDictionaryError
from ._speech import synthesize, tts
from ._yomiran import __version__

__all__ = [
    "Converter",
    "ConverterError",
    "Error",
    "SpeechError",
    "UserDictionaryError",
    "default_dic_dir",
    "extract_fullcontext",
    "g2p",
    "g2p_prosody",
    "make_label",
    "run_frontend",
    "synthesize",
    "tts",
    "userdic",
]
