"""The reading of open_jtalk's trace and the causes label_check gives, on
hand-made traces and features."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import label_check  # noqa: E402  pylint: disable=wrong-import-position

TRACE = """[Text analysis result]
,,記号,読点,*,*,*,*,,,、,、,0/0,*,-1
雨,名詞,一般,*,*,*,*,雨,アメ,アメ,1/2,C3,0

[Output label]
0 100 xx^xx-sil+a=m/A:xx+xx+xx/B:xx-xx_xx
100 200 xx^sil-a+m=e/A:0+1+2/B:xx-xx_xx

[Global parameter]
Sampring frequency -> 48000(Hz)
"""


def test_trace_features_and_labels():
    features, labels = label_check.parse_trace(TRACE)
    # A string that is itself a comma keeps the other fields in place.
    assert [f["string"] for f in features] == [",", "雨"]
    assert features[0]["orig"] == "," and features[0]["read"] == "、"
    assert features[1]["pron"] == "アメ" and features[1]["acc"] == 1
    assert features[1]["mora_size"] == 2 and features[0]["chain_flag"] == -1
    assert labels == ["xx^xx-sil+a=m/A:xx+xx+xx/B:xx-xx_xx",
                      "xx^sil-a+m=e/A:0+1+2/B:xx-xx_xx"]


def word(string, pron, acc=0, chain_flag=0):
    return {"string": string, "pron": pron, "acc": acc, "chain_flag": chain_flag}


def test_phrasing_is_what_the_labels_see():
    # Pauses at the ends are not written, pauses in a row are one, and of
    # a pause and a question mark in a row the question counts.
    features = [word("、", "、"), word("雨", "アメ", 1), word("が", "ガ", 0, 1),
                word("「", "*"), word("、", "、"), word("？", "？"), word("降る", "フル"),
                word("。", "、")]
    assert label_check.phrasing(features) == ["open", "join", "？", "open"]


def test_cause_is_the_first_difference():
    ours = [word("雨", "アメ", 1, -1), word("を", "オ", 0, 1)]
    same_sound = [word("雨", "アメ", 1, -1), word("を", "ヲ", 0, 1)]
    labels = ["x/A:/B:02-xx_xx/C:xx/D:xx/E:"]
    assert label_check.cause(ours, same_sound, labels, labels) == "none"
    cases = [
        ([word("雨を", "アメオ", 1, -1)], "words"),
        ([word("雨", "アメ", 1, -1), word("を", "オ", 0, 0)], "phrases"),
        ([word("雨", "アメ", 1, -1), word("を", "ワ", 0, 1)], "readings"),
        ([word("雨", "アメ", 2, -1), word("を", "オ", 0, 1)], "accents"),
    ]
    for theirs, expected in cases:
        assert label_check.cause(ours, theirs, labels, labels) == expected
    other_codes = ["x/A:/B:03-xx_xx/C:xx/D:xx/E:"]
    assert label_check.cause(ours, ours, labels, other_codes) == "codes"
