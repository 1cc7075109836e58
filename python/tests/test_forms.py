"""The forms of a conversion: kana, phonemes, prosody symbols, the analysis,
and the pyopenjtalk-style functions on the default converter."""

import json
import os
import subprocess

import pytest

import yomiran

PROSODY_MARKS = {"^", "$", "?", "#", "[", "]"}

# Worked out by hand from the phonetic string in the first column.
CASES = [
    (
        "今日は良い天気です。",
        "キョ'ーワ/ヨ'イ/テ'ンキデ_ス。",
        "キョーワヨイテンキデス。",
        "ky o o w a y o i t e N k i d e s U",
        "^ ky o ] o w a # y o ] i # t e ] N k i d e s U $",
    ),
    (
        "雨が降った？",
        "ア'メガ/フ'ッタ？",
        "アメガフッタ？",
        "a m e g a f u cl t a",
        "^ a ] m e g a # f u ] cl t a ?",
    ),
    (
        "ねえ、さくら",
        "ネ'ー、サクラ。",
        "ネー、サクラ。",
        "n e e pau s a k u r a",
        "^ n e ] e _ s a [ k u r a $",
    ),
]


@pytest.mark.parametrize("text, phonetic, kana, phonemes, prosody", CASES)
def test_each_form(converter, text, phonetic, kana, phonemes, prosody):
    assert converter.phonetic(text) == phonetic
    assert converter.kana(text) == kana
    assert converter.phonemes(text) == phonemes.split()
    assert converter.prosody(text) == prosody.split()


@pytest.mark.parametrize("text, phonetic, kana, phonemes, prosody", CASES)
def test_pyopenjtalk_style_functions(text, phonetic, kana, phonemes, prosody):
    assert yomiran.g2p(text) == phonemes
    assert yomiran.g2p(text, join=False) == phonemes.split()
    assert yomiran.g2p_prosody(text, drop_unvoiced_vowels=False) == prosody.split()
    assert yomiran.g2p_prosody(text) == prosody.replace("U", "u").split()


def test_forms_agree_with_each_other(converter, golden):
    for text, phonetic in golden:
        analysis = converter.analyze(text)
        assert (analysis["input"], analysis["phonetic"]) == (text, phonetic)
        phonemes = converter.phonemes(text)
        prosody = converter.prosody(text)
        assert phonemes == ["pau" if s == "_" else s for s in prosody if s not in PROSODY_MARKS]
        assert sum(len(phrase["phonemes"]) for phrase in analysis["phrases"]) == \
            len([p for p in phonemes if p != "pau"])
        kana = converter.kana(text)
        assert "".join(phrase["kana"] for phrase in analysis["phrases"]) == \
            "".join(c for c in kana if c not in "、。？")


def test_numbers_are_spoken(converter):
    text = "本を3冊買った。"
    assert converter.phonetic(text) == "ホ'ンオ/<NUMK VAL=\"3\" COUNTER=\"サツ\">/カッタ。"
    assert converter.phonetic(text, numbers="tags") == converter.phonetic(text)
    assert converter.phonetic(text, numbers="spoken") == "ホ'ンオ/サ'ンサツ/カッタ。"
    assert converter.kana(text) == "ホンオサンサツカッタ。"
    assert yomiran.g2p(text) == "h o N o s a N s a ts u k a cl t a"
    number, = converter.analyze(text)["phrases"][1]["numbers"]
    assert (number["tag"], number["value"], number["counter"]) == ("NUMK", "3", "サツ")


def test_counters_of_one_tag_are_spoken_by_their_word(converter):
    # 階 and 回 share the tag; the forms are rendered from the conversion,
    # which keeps the counter's word.
    assert converter.phonetic("3階に") == converter.phonetic("3回に")
    assert converter.kana("3階に") == "サンガイニ。"
    assert converter.kana("3回に") == "サンカイニ。"
    assert converter.phonetic("3階に", numbers="spoken").startswith("サンガイ")


def test_analysis_of_one_phrase(converter):
    assert converter.analyze("雨") == {
        "input": "雨",
        "phonetic": "ア'メ",
        "phrases": [{
            "kana": "アメ",
            "phonemes": ["a", "m", "e"],
            "morae": [{"kana": "ア", "devoiced": False}, {"kana": "メ", "devoiced": False}],
            "accent": 1,
            "mora_count": 2,
            "boundary": "none",
            "pause": "none",
            "numbers": [],
        }],
        "words": [{
            "surface": "雨", "start": 0, "end": 1, "byte_start": 0, "byte_end": 3,
            "pos": ["名詞", "一般", "*", "*"], "ctype": "*", "cform": "*",
            "reading": "アメ", "pron": "アメ", "accent": 1, "mora_count": 2,
            "phrase": 0, "opens_phrase": True, "kind": "word",
            "base_form": "雨", "dictionary_reading": "アメ", "chain_rule": "C3",
        }],
    }


def test_words_tile_the_text(converter):
    text = "東京に、3階の😊部屋があります。"
    words = converter.analyze(text)["words"]
    assert "".join(word["surface"] for word in words) == text
    assert all(text[word["start"]:word["end"]] == word["surface"] for word in words)
    encoded = text.encode()
    assert all(encoded[word["byte_start"]:word["byte_end"]].decode() == word["surface"]
               for word in words)
    number = next(word for word in words if word["kind"] == "number")
    assert (number["surface"], number["reading"]) == ("3階", "サンガイ")


@pytest.mark.parametrize("form", ["kana", "phonemes", "prosody", "analyze"])
def test_empty_text_and_nul(converter, form):
    convert = getattr(converter, form)
    assert not convert("") or convert("") in (["^", "$"], {"input": "", "phonetic": "",
                                                         "phrases": [], "words": []})
    with pytest.raises(ValueError, match="NUL"):
        convert("雨\0")


@pytest.mark.skipif("YOMIRAN_COMMAND" not in os.environ,
                    reason="YOMIRAN_COMMAND names the yomiran command of the build")
def test_forms_match_the_command(converter, golden):
    texts = [text for text, _ in golden]

    def command(*options):
        result = subprocess.run(
            [os.environ["YOMIRAN_COMMAND"], "--dic", yomiran.default_dic_dir(), *options, *texts],
            capture_output=True, check=True, encoding="utf-8")
        return result.stdout.splitlines()

    assert command() == [converter.phonetic(text) for text in texts]
    assert command("--numbers", "spoken") == [
        converter.phonetic(text, numbers="spoken") for text in texts]
    assert command("--format", "kana") == [converter.kana(text) for text in texts]
    assert command("--format", "phonemes") == [" ".join(converter.phonemes(text)) for text in texts]
    assert command("--format", "prosody") == [" ".join(converter.prosody(text)) for text in texts]
    assert [json.loads(line) for line in command("--format", "json")] == [
        converter.analyze(text) for text in texts]
