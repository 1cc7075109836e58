"""yomiran.pyopenjtalk: pyopenjtalk's names and arguments, and its user
dictionary made from MeCab CSV rows."""

import inspect

import pytest

import yomiran
from yomiran import pyopenjtalk

# pyopenjtalk's functions with their parameters and defaults.
SIGNATURES = {
    "g2p": "(text, kana=False, join=True)",
    "run_frontend": "(text)",
    "make_label": "(njd_features)",
    "extract_fullcontext": "(text, run_marine=False)",
    "mecab_dict_index": "(path, out_path, dn_mecab=None)",
    "update_global_jtalk_with_user_dict": "(path)",
    "unset_user_dict": "()",
}


@pytest.mark.parametrize("name, signature", SIGNATURES.items())
def test_names_and_signatures(name, signature):
    assert str(inspect.signature(getattr(pyopenjtalk, name))) == signature
    assert name in pyopenjtalk.__all__


def test_dictionary_folder_is_bytes():
    assert isinstance(pyopenjtalk.OPEN_JTALK_DICT_DIR, bytes)


@pytest.fixture
def global_user_dict():
    """Sets the module's user dictionary back whatever the test did."""
    yield
    pyopenjtalk.unset_user_dict()


# Rows as pyopenjtalk's users write them (no context ids), and what the
# converter reads with them.
ROWS = ("ｎｎｍｎ,,,1,名詞,一般,*,*,*,*,ｎｎｍｎ,ナナミン,ナナミン,1/4,*\n"
        "ＧＮＵ,1348,1348,3000,名詞,固有名詞,一般,*,*,*,ＧＮＵ,グヌー,グヌー,2/3,*\n"
        "\n"
        "ゆゆしい,,,1,形容詞,自立,*,*,形容詞・イ段,基本形,ゆゆしい,ユユシイ,ユユシイ,3/4,*\n")
WORDS = [("nnmn", "n a n a m i N"), ("GNU", "g u n u u")]


def test_user_dictionary_round_trip(tmp_path, global_user_dict):
    csv = tmp_path / "user.csv"
    csv.write_text(ROWS, encoding="utf-8")
    before = [pyopenjtalk.g2p(text) for text, _ in WORDS]
    assert before != [phonemes for _, phonemes in WORDS]

    dic = tmp_path / "user.dic"
    pyopenjtalk.mecab_dict_index(str(csv), str(dic))
    pyopenjtalk.update_global_jtalk_with_user_dict(str(dic))
    for text, phonemes in WORDS:
        assert pyopenjtalk.g2p(text) == phonemes
        assert yomiran.g2p(text) == phonemes  # one default converter
    word, = pyopenjtalk.run_frontend("GNU")
    assert (word["pos_group1"], word["pron"], word["acc"], word["mora_size"]) == \
        ("固有名詞", "グヌー", 2, 3)
    # A user word carries what the row gave the word list: its surface as
    # the converter reads text, its reading; no chain rule.
    assert (word["orig"], word["read"], word["chain_rule"]) == ("ＧＮＵ", "グヌー", "*")
    assert pyopenjtalk.g2p("ゆゆしい", kana=True) == "ユユシイ"

    pyopenjtalk.unset_user_dict()
    assert [pyopenjtalk.g2p(text) for text, _ in WORDS] == before


# Rows the word list cannot hold, and what the message says.
REFUSED = [
    ("走る,,,1,動詞,自立,*,*,五段・ラ行,基本形,走る,ハシル,ハシル,2/3,*", "動詞,自立,*,*"),
    ("がな,,,1,助詞,終助詞,*,*,*,*,がな,ガナ,ガナ,0/2,*", "助詞,終助詞,*,*"),
    ("ゆゆしく,,,1,形容詞,自立,*,*,形容詞・イ段,連用テ接続,ゆゆしい,ユユシク,ユユシク,3/4,*",
     "連用テ接続"),
    ("ＮＮ,,,1,名詞,一般,*,*,*,*,ＮＮ,ｎｎ,ｎｎ,1/2,*", "not katakana"),
    ("ＮＮ,,,1,名詞,一般,*,*,*,*,ＮＮ,エヌエヌ,エヌエヌ,5/4,*", "past the last"),
    ("ＮＮ,,,1,名詞,一般,*,*,*,*,ＮＮ,エヌエヌ,エヌエヌ,x/4,*", "accent/morae"),
    ("ＮＮ,,,1,名詞,一般,*,*,*,*,ＮＮ,*,*,0/4,*", "neither"),
    ("ＮＮ,,,1,名詞,一般,*,*,*,*", "fields"),
]


@pytest.mark.parametrize("row, reason", REFUSED)
def test_rows_that_cannot_be_carried(tmp_path, row, reason):
    csv = tmp_path / "user.csv"
    csv.write_text(ROWS + row + "\n", encoding="utf-8")
    dic = tmp_path / "user.dic"
    with pytest.raises(ValueError, match="line 5") as refusal:
        pyopenjtalk.mecab_dict_index(str(csv), str(dic))
    assert reason in str(refusal.value)
    assert not dic.exists()


# Kana the mora table spells otherwise, read as the word list reads them,
# the accent counted in the morae they make.
RESPELLED = [
    ("ゔぁいおりん甲,,,1,名詞,一般,*,*,*,*,ゔぁいおりん甲,ヴァイオリン,ヴァイオリン,1/5,*",
     "ゔぁいおりん甲", "b a i o r i N", "バイオリン"),
    ("ヲタ甲,,,1,名詞,一般,*,*,*,*,ヲタ甲,ヲタ,ヲタ,1/2,*", "ヲタ甲", "o t a", "オタ"),
]


@pytest.mark.parametrize("row, text, phonemes, kana", RESPELLED)
def test_rows_of_kana_the_mora_table_respells(tmp_path, global_user_dict, row, text, phonemes,
                                              kana):
    csv = tmp_path / "user.csv"
    csv.write_text(row + "\n", encoding="utf-8")
    dic = tmp_path / "user.dic"
    pyopenjtalk.mecab_dict_index(str(csv), str(dic))
    pyopenjtalk.update_global_jtalk_with_user_dict(str(dic))
    assert pyopenjtalk.g2p(text) == phonemes
    assert pyopenjtalk.g2p(text, kana=True) == kana
    word, = pyopenjtalk.run_frontend(text)
    assert (word["acc"], word["mora_size"]) == (1, len(kana))


def test_missing_files(tmp_path, global_user_dict):
    with pytest.raises(FileNotFoundError):
        pyopenjtalk.mecab_dict_index(str(tmp_path / "none.csv"), str(tmp_path / "user.dic"))
    with pytest.raises(FileNotFoundError):
        pyopenjtalk.update_global_jtalk_with_user_dict(str(tmp_path / "none.dic"))
    csv = tmp_path / "user.csv"
    csv.write_text(ROWS, encoding="utf-8")
    with pytest.raises(FileNotFoundError, match="ymdic.bin"):
        pyopenjtalk.mecab_dict_index(str(csv), str(tmp_path / "user.dic"), dn_mecab=str(tmp_path))


def test_a_system_dictionary_folder_of_its_own(tmp_path, dic_dir):
    csv = tmp_path / "user.csv"
    csv.write_text(ROWS, encoding="utf-8")
    dic = tmp_path / "user.dic"
    pyopenjtalk.mecab_dict_index(str(csv), str(dic), dn_mecab=str(dic_dir))
    assert yomiran.Converter(dic_dir, user_dic=dic).phonemes("GNU") == "g u n u u".split()
