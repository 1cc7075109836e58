"""OpenJTalk's full-context labels: make_label from word features and
extract_fullcontext from text."""

import re

import pytest

import yomiran

TEXT = "今日は、いい天気ですか？"


def centre(label):
    """The phoneme a label describes."""
    return re.match(r"[^-]*-([^+]*)\+", label).group(1)


def field(label, name):
    """The text of a field ("A", "F") of a label."""
    return re.search(f"/{name}:([^/]*)", label).group(1)


def test_labels_of_a_text_are_those_of_its_features(converter, golden):
    for text, _ in golden[:50]:
        features = converter.frontend(text)
        labels = converter.labels(text)
        assert labels == yomiran.make_label(features), text
        # The phonemes between the two silences are those of g2p.
        assert [centre(label) for label in labels[1:-1]] == converter.phonemes(text), text


def test_extract_fullcontext_runs_on_the_default_converter():
    labels = yomiran.extract_fullcontext(TEXT)
    assert labels == yomiran.make_label(yomiran.run_frontend(TEXT))
    assert centre(labels[0]) == centre(labels[-1]) == "sil"
    assert "pau" in [centre(label) for label in labels]
    # The last phrase is a question.
    assert field(labels[-2], "F").split("#")[1].startswith("1_")


def test_an_edited_feature_changes_the_labels():
    features = yomiran.run_frontend("箸")
    flat = dict(features[0], acc=0)
    first = dict(features[0], acc=1)
    # A1 of the first mora: its place against the nucleus.
    assert field(yomiran.make_label([flat])[1], "A") == "-1+1+2"
    assert field(yomiran.make_label([first])[1], "A") == "0+1+2"
    # The same word again, joining the phrase (chain_flag 1) or not.
    joined = yomiran.make_label([first, dict(first, chain_flag=1)])
    apart = yomiran.make_label([first, dict(first, chain_flag=0)])
    assert field(joined[1], "K") == "1+1-4"
    assert field(apart[1], "K") == "1+2-4"


def test_no_mora_no_label():
    assert yomiran.make_label([]) == []
    assert yomiran.extract_fullcontext("") == []
    assert yomiran.extract_fullcontext("。") == []


@pytest.mark.parametrize("change, error", [
    (lambda f: f.pop("pron"), KeyError),
    (lambda f: f.update(acc="1"), TypeError),
    (lambda f: f.update(pron="ハ☆"), ValueError),
])
def test_bad_features(change, error):
    feature = yomiran.run_frontend("箸")[0]
    change(feature)
    with pytest.raises(error):
        yomiran.make_label([feature])


def test_marine_is_not_there():
    with pytest.raises(ImportError):
        yomiran.extract_fullcontext(TEXT, run_marine=True)
