"""The words of a conversion as pyopenjtalk's run_frontend gives them, and
g2p in parity with pyopenjtalk's."""

import re

import pytest

import yomiran
from yomiran import _yomiran

KEYS = ["string", "pos", "pos_group1", "pos_group2", "pos_group3", "ctype", "cform",
        "orig", "read", "pron", "acc", "mora_size", "chain_rule", "chain_flag"]


def feature(string, pos, read, pron, acc, mora_size, chain_flag, ctype="*", cform="*",
            orig=None, chain_rule="*"):
    """A whole feature dict; pos is "pos,group1,group2,group3"."""
    names = pos.split(",")
    return dict(zip(KEYS, [string, *names, ctype, cform, string if orig is None else orig,
                           read, pron, acc, mora_size, chain_rule, chain_flag]))


# Worked out by hand from each text's phonetic string: (text, index of the
# word, the word's whole feature).
FEATURES = [
    # The first word of a phrase carries the phrase's nucleus (キョ'ーワ);
    # read is the dictionary's reading, pron as spoken.
    ("今日は良い天気です。", 0,
     feature("今日", "名詞,副詞可能,*,*", "キョウ", "キョー", 1, 2, -1, chain_rule="C3")),
    # A word joining the phrase keeps its own accent.
    ("今日は良い天気です。", 1,
     feature("は", "助詞,係助詞,*,*", "ハ", "ワ", 0, 1, 1,
             chain_rule="名詞%F1/動詞%F2@0/形容詞%F2@0")),
    ("今日は良い天気です。", 2,
     feature("良い", "形容詞,自立,*,*", "ヨイ", "ヨイ", 1, 2, 0, ctype="形容詞・アウオ段",
             cform="基本形")),
    # Devoiced morae are marked in pron only.
    ("今日は良い天気です。", 4,
     feature("です", "助動詞,*,*,*", "デス", "デス’", 1, 2, 1, ctype="特殊・デス",
             cform="基本形", chain_rule="名詞%F2@1/動詞%F1/形容詞%F2@0")),
    # The particle を is spoken オ, and pron keeps the dictionary's ヲ.
    ("本を読んだ。", 1,
     feature("を", "助詞,格助詞,一般,*", "ヲ", "ヲ", 0, 1, 1, orig="を",
             chain_rule="動詞%F5/名詞%F1")),
    # A sentence mark is a pause.
    ("今日は良い天気です。", 5, feature("。", "記号,句点,*,*", "、", "、", 0, 0, 0)),
    # The phrase's nucleus past the word's own morae (ガ_クセーデ'_ス).
    ("学生です", 0,
     feature("学生", "名詞,一般,*,*", "ガクセイ", "ガク’セー", 5, 4, -1, chain_rule="C2")),
    ("雨が降った？", 4, feature("？", "記号,一般,*,*", "？", "？", 0, 0, 0)),
    ("ねえ、さくら", 1, feature("、", "記号,読点,*,*", "、", "、", 0, 0, 0)),
    # Of ！？ the question mark carries the pause; the other symbols and
    # the spaces are read as nothing and join.
    ("本当！？  いやあん", 1, feature("！", "記号,一般,*,*", "*", "*", 0, 0, 1)),
    ("本当！？  いやあん", 2, feature("？", "記号,一般,*,*", "？", "？", 0, 0, 0)),
    # The base form is the dictionary's, written as the analysis reads the
    # text.
    ("本当！？  いやあん", 3, feature(" ", "記号,空白,*,*", "*", "*", 0, 0, 1, orig="　")),
    ("本当！？  いやあん", 5,
     feature("いやあ", "感動詞,*,*,*", "イヤア", "イヤー", 2, 3, 0, chain_rule="C1")),
    # A number with its counter is one word, spoken.
    ("本を3冊買った。", 2, feature("3冊", "名詞,数,*,*", "サンサツ", "サンサツ", 1, 4, 0)),
    # A line break inside the text is a pause, and the words after it keep
    # their text.
    ("一行目\n二行目", 2, feature("\n", "記号,読点,*,*", "、", "、", 0, 0, 0)),
    ("一行目\n二行目", 4,
     feature("目", "名詞,接尾,一般,*", "メ", "メ", 1, 1, 1, chain_rule="C3")),
    # A pause the converter inserts has no text (…イ_クト,トチューデ…).
    ("とても長い文章を区切らずにずっと書き続けていくと途中で息継ぎのための休止が入るはずです",
     13, feature("", "記号,読点,*,*", "、", "、", 0, 0, 0, orig="*")),
]


@pytest.mark.parametrize("text, index, expected", FEATURES)
def test_features_of_words(text, index, expected):
    features = yomiran.run_frontend(text)
    assert list(features[index]) == KEYS
    assert features[index] == expected


# The base form, reading and chain rule of the dictionary's words, as
# Debian's open_jtalk -ot writes them for the same words: a conjugated
# word's base form, a particle read otherwise than spoken, a long vowel the
# reading spells out, a word the table stores its reading for.
DICTIONARY_TEXTS = [
    ("私は学校へ行きました。", "行き", "行く", "イキ", "*"),
    ("私は学校へ行きました。", "まし", "ます", "マシ", "動詞%F4@1/助詞%F2@1"),
    ("私は学校へ行きました。", "へ", "へ", "ヘ", "名詞%F1"),
    ("私は学校へ行きました。", "学校", "学校", "ガッコウ", "C2"),
    ("本を読んだ。", "を", "を", "ヲ", "動詞%F5/名詞%F1"),
    ("本を読んだ。", "読ん", "読む", "ヨン", "*"),
    ("とても美しかった。", "美しかっ", "美しい", "ウツクシカッ", "*"),
    ("お姉さんが来た。", "来", "来る", "キ", "*"),
    ("お姉さんが来た。", "姉さん", "姉さん", "ネエサン", "C2"),
    ("お姉さんが来た。", "お", "お", "オ", "P1"),
    # An entry of two parts is one word: its parts' texts joined.
    ("ありがとうございます。", "ありがとうございます", "ありがとうございます", "アリガトウゴザイマス",
     "-1"),
]


@pytest.mark.parametrize("text, string, orig, read, chain_rule", DICTIONARY_TEXTS)
def test_words_carry_the_dictionarys_texts(text, string, orig, read, chain_rule):
    word = next(f for f in yomiran.run_frontend(text) if f["string"] == string)
    assert (word["orig"], word["read"], word["chain_rule"]) == (orig, read, chain_rule)


TEXTS = [
    "今日は良い天気です。",
    "「東京」まで3kmです、GNU！",
    "走った？  いやあん",
    "、テスト",
    "テスト、",
    "x😀y",
    "😀𠮟吉野家",
    "𠮟る",
    "ＡＢＣ　ｄｅｆ。",
    "第3回は2024年1月5日、午後3時30分から。",
    "",
    "。。。",
    "雨\r\n雪\n\n晴れ\n",
    "あ" * 5000,
]


@pytest.mark.parametrize("text", TEXTS, ids=range(len(TEXTS)))
def test_strings_tile_the_text(text):
    assert "".join(f["string"] for f in yomiran.run_frontend(text)) == text


# A bracket inside the text is a silent symbol of its own, not the end of
# the word before it: consumers map each word's string to its kana.
BRACKETED = [
    ("彼は「はい」と言った", ["彼", "は", "「", "はい", "」", "と", "言っ", "た"]),
    ("（注）本日", ["（", "注", "）", "本日"]),
]


@pytest.mark.parametrize("text, strings", BRACKETED)
def test_brackets_are_words_of_their_own(text, strings):
    features = yomiran.run_frontend(text)
    assert [f["string"] for f in features] == strings
    for f in features:
        if f["string"] in "「」（）":
            assert (f["pos"], f["pron"], f["mora_size"]) == ("記号", "*", 0)


def _spoken(pron):
    """pron as the phrases spell it: without devoicing marks, ヲ as オ and
    イ after a mora in イ as ー."""
    spelled = pron.replace("’", "").replace("ヲ", "オ")
    return re.sub("(?<=[イキシチニヒミリギジヂビピィ])イ", "ー", spelled)


def _phrases(features):
    """(kana, nucleus) of each accent phrase the features make, as a label
    writer of OpenJTalk's reads them: a spoken word with chain_flag 1 joins
    the phrase before; a pause closes it."""
    phrases = []
    for f in features:
        if f["pron"] in ("、", "？"):
            phrases.append(None)
        elif f["mora_size"] > 0:
            kana = _spoken(f["pron"])
            if f["chain_flag"] == 1 and phrases and phrases[-1] is not None:
                phrases[-1][0] += kana
            else:
                phrases.append([kana, f["acc"]])
    return [tuple(p) for p in phrases if p is not None]


def test_features_agree_with_the_phrases(converter, golden):
    for text, _ in golden:
        features = converter.frontend(text)
        assert features[0]["chain_flag"] == -1
        for f in features:
            assert isinstance(f["acc"], int) and isinstance(f["mora_size"], int)
            assert f["chain_flag"] in ((-1,) if f is features[0] else (0, 1))
            if f["mora_size"]:
                assert len(_yomiran.katakana_morae(_spoken(f["pron"]))) == \
                    f["mora_size"], text
                assert f["read"] and all("ァ" <= c <= "ヺ" or c == "ー" for c in f["read"])
        analysis = converter.analyze(text)
        expected = [(p["kana"], p["accent"]) for p in analysis["phrases"] if p["kana"]]
        assert _phrases(features) == expected, text
        # Every pause, but the one at the end of the text when no mark
        # stands there.
        pauses = [f for f in features if f["pron"] in ("、", "？")]
        marks = [p for p in analysis["phrases"] if p["pause"] != "none"]
        assert len(marks) - 1 <= len(pauses) <= len(marks), text


KANA = [
    ("今日は良い天気です。", "キョーワヨイテンキデス。", ["キョー", "ワ", "ヨイ", "テンキ", "デス", "。"]),
    ("ねえ、さくら", "ネー、サクラ", ["ネー", "、", "サクラ"]),
    # Symbols as written, spaces and the letters of the alphabet too.
    ("本当！？  いや", "ホントー！？  イヤ", ["ホントー", "！", "？", " ", " ", "イヤ"]),
    ("a b", "a b", ["a", " ", "b"]),
    # を as pyopenjtalk writes it.
    ("水を飲む", "ミズヲノム", ["ミズ", "ヲ", "ノム"]),
    ("新しい", "アタラシイ", ["アタラシイ"]),
]


@pytest.mark.parametrize("text, kana, words", KANA)
def test_g2p_kana_keeps_punctuation(text, kana, words):
    assert yomiran.g2p(text, kana=True) == kana
    assert yomiran.g2p(text, kana=True, join=False) == words


def test_g2p_kana_of_an_inserted_pause_is_empty():
    text = FEATURES[-1][0]
    words = yomiran.g2p(text, kana=True, join=False)
    assert len(words) == len(yomiran.run_frontend(text))
    assert "" in words and "、" not in "".join(words)


@pytest.mark.parametrize("text", ["今日は良い天気です。", "ねえ、さくら", "雨が降った？"])
def test_g2p_phonemes(converter, text):
    phonemes = converter.phonemes(text)
    assert yomiran.g2p(text) == " ".join(phonemes)
    assert yomiran.g2p(text, join=False) == phonemes
    assert yomiran.g2p(text, kana=False, join=True) == " ".join(phonemes)
