"""Yomiran: Japanese text to the phonetic string of a speech synthesizer.

    >>> import yomiran
    >>> converter = yomiran.Converter()
    >>> converter.phonetic("今日は良い天気です。")

yomiran.userdic compiles a user's word list into a dictionary that a
Converter reads beside the system dictionary.
"""

from . import userdic
from ._converter import Converter, default_dic_dir
from ._errors import ConverterError, Error, UserDictionaryError
from ._yomiran import __version__

__all__ = [
    "Converter",
    "ConverterError",
    "Error",
    "UserDictionaryError",
    "default_dic_dir",
    "userdic",
]
