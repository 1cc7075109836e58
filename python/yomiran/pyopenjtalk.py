"""pyopenjtalk's functions, with the same names and arguments, on Yomiran.

Code written for pyopenjtalk switches by its import:

    import yomiran.pyopenjtalk as pyopenjtalk

    pyopenjtalk.g2p("こんにちは")              # 'k o N n i ch i w a'
    pyopenjtalk.g2p("こんにちは", kana=True)   # 'コンニチワ'
    features = pyopenjtalk.run_frontend("こんにちは")
    labels = pyopenjtalk.make_label(features)  # = extract_fullcontext(text)
    x, sr = pyopenjtalk.tts("こんにちは")       # float64 samples, 48000

The user dictionary is compiled from the rows of a MeCab CSV, as
pyopenjtalk's is, and then read by the functions of this module (and by
yomiran.g2p and yomiran.run_frontend, which share the package's default
converter):

    pyopenjtalk.mecab_dict_index("user.csv", "user.dic")
    pyopenjtalk.update_global_jtalk_with_user_dict("user.dic")
    ...
    pyopenjtalk.unset_user_dict()

What the rows carry and what they cannot: see mecab_dict_index.
"""

import os
import tempfile

from . import _converter, _speech, userdic
from ._converter import Converter, extract_fullcontext, g2p, make_label, run_frontend
from ._mecab_csv import word_list_lines

__all__ = [
    "OPEN_JTALK_DICT_DIR",
    "extract_fullcontext",
    "g2p",
    "make_label",
    "mecab_dict_index",
    "run_frontend",
    "synthesize",
    "tts",
    "unset_user_dict",
    "update_global_jtalk_with_user_dict",
]

# The folder of the system dictionary (ymdic.bin), as bytes like
# pyopenjtalk's: what mecab_dict_index takes as dn_mecab.
OPEN_JTALK_DICT_DIR = os.fsencode(_converter.default_dic_dir())


def mecab_dict_index(path, out_path, dn_mecab=None):
    """Compiles the user-dictionary CSV path (UTF-8 rows of MeCab's format:
    surface, left id, right id, cost, four part-of-speech names,
    conjugation type and form, base form, reading, pronunciation,
    accent/morae, accent-combination rule) into the dictionary out_path.

    Each row becomes a word of Yomiran's word list: its surface, its
    pronunciation (the reading where the pronunciation is "*") with the
    accent of accent/morae, and the word-list number of its part of speech.
    The context ids, the cost and the accent-combination rule are not
    carried (the system dictionary gives each part of speech its ids, the
    converter its own costs and rules). A row the word list cannot hold (a
    verb, particle or auxiliary, a conjugated form other than an
    adjective's base form, a reading that is not katakana, an accent past
    the last mora) raises ValueError naming its line, and nothing is
    written. dn_mecab is the folder of ymdic.bin (default: the package's).
    """
    if not os.path.exists(path):
        raise FileNotFoundError(f"no such file or directory: {path}")
    lines = word_list_lines(path)
    folder = os.path.dirname(os.path.abspath(out_path))
    with tempfile.TemporaryDirectory(dir=folder, prefix=".ym_user.") as work:
        word_list = os.path.join(work, "ym_user.csv")
        with open(word_list, "w", encoding="utf-8", newline="\n") as out:
            out.writelines(line + "\n" for line in lines)
        compiled = os.path.join(work, "ym_user.dic")
        userdic.compile(compiled, word_list, dic_dir=dn_mecab)
        os.replace(compiled, out_path)


def update_global_jtalk_with_user_dict(path):
    """Makes the module's functions read the compiled user dictionary path
    (made by mecab_dict_index) beside the system dictionary."""
    if not os.path.exists(path):
        raise FileNotFoundError(f"no such file or directory: {path}")
    _converter._set_default(Converter(user_dic=path))  # pylint: disable=protected-access


def unset_user_dict():
    """Makes the module's functions read the system dictionary alone again."""
    _converter._set_default(None)  # pylint: disable=protected-access


def synthesize(labels, speed=1.0, half_tone=0.0):
    """The speech of full-context labels with the default voice:
    (samples, rate), a float64 numpy array and 48000 for the installed
    voice; see yomiran.synthesize."""
    return _speech.synthesize(labels, speed, half_tone)


def tts(text, speed=1.0, half_tone=0.0, run_marine=False):
    """The speech of text with the default voice: (samples, rate); see
    yomiran.tts. run_marine must be False: as extract_fullcontext, it
    raises ImportError otherwise."""
    _converter.refuse_marine(run_marine)
    return _speech.tts(text, speed, half_tone)
