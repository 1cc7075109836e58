"""The cross-check's rule on small made-up dictionaries."""
import os
import subprocess
import sys

import pytest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cross_check.py")

# surface, cost, feature as ymdic-source-words writes them.
NAIST = [
    # Both others read 骨髄 コツズイ and neither has NAIST-jdic's コツヅイ.
    ("骨髄", 5000, "名詞,一般,*,*,*,*,骨髄,コツヅイ,コツヅイ,0/4,C2"),
    # NAIST-jdic has the agreed reading under another part of speech.
    ("度々", 5042, "名詞,副詞可能,*,*,*,*,度々,ドド,ドド,1/2,C3"),
    ("度々", 5069, "副詞,一般,*,*,*,*,度々,タビタビ,タビタビ,0/4,*"),
    # SKK has NAIST-jdic's reading: a disagreement of one source only.
    ("日本", 3606, "名詞,一般,*,*,*,*,日本,ニッポン,ニッポン,3/4,C1"),
    # The others agree, but the dev text reads it NAIST-jdic's way.
    ("白馬", 6000, "名詞,一般,*,*,*,*,白馬,ハクバ,ハクバ,1/3,C1"),
    # One character: not compared.
    ("骨", 4000, "名詞,一般,*,*,*,*,骨,ホネ,ホネ,2/2,C1"),
    # A verb's base form with a reading neither other source has; SKK reads
    # its stem in an okuri-ari entry. Its other forms are not compared.
    ("解る", 7083, "動詞,自立,*,*,五段・ラ行,基本形,解る,ワカル,ワカル,2/3,*"),
    ("解る", 7087, "動詞,自立,*,*,一段,基本形,解る,ホドケル,ホドケル,3/4,*"),
    ("解っ", 7000, "動詞,自立,*,*,五段・ラ行,連用タ接続,解る,ワカッ,ワカッ,2/3,*"),
]


def unidic_row(surface, cost, kana, pron, accent):
    row = [surface, "1", "1", str(cost), "名詞", "普通名詞", "一般", "*", "*", "*"]
    row += [kana, surface, surface, pron, surface, pron, "漢", "*", "*", "*", "*", "*", "*"]
    row += ["体", kana, kana, kana, kana, accent, "C2", "*", "0", "0"]
    return ",".join(row)


UNIDIC = [
    unidic_row("骨髄", 3000, "コツズイ", "コツズイ", "0"),
    unidic_row("骨髄", 9000, "コツスイ", "コツスイ", "0"),
    unidic_row("度々", 3000, "タビタビ", "タビタビ", "0"),
    unidic_row("日本", 3000, "ニホン", "ニホン", "2"),
    unidic_row("白馬", 3000, "ハクマ", "ハクマ", "1"),
    unidic_row("骨", 3000, "コツ", "コツ", "1"),
    unidic_row("解る", 3000, "ワカル", "ワカル", "2"),
]

SKK = [
    ";; okuri-ari entries.",
    "いk /生/",
    "わかr /分/解;(理解) 仕組が解る/",
    ";; okuri-nasi entries.",
    "こつずい /骨髄/",
    "たびたび /度々/",
    "にっぽん /日本/",
    "にほん /日本/二本/",
    "はくま /白馬/",
    "こつ /骨/",
]

DEV = [
    "BASIC5000_0001\t白馬に乗る。\tハクバニ/ノ'ル。",
    "BASIC5000_0002\t骨髄を調べる。\tコツズイオ/シラベ'ル。",
]


@pytest.fixture
def files(tmp_path):
    paths = {}
    for name, lines in (("naist.tsv", ["\t".join(map(str, w)) for w in NAIST]),
                        ("lex.csv", UNIDIC), ("skk.txt", SKK), ("dev.tsv", DEV)):
        path = tmp_path / name
        path.write_text("\n".join(lines) + "\n", encoding="utf-8")
        paths[name] = str(path)
    return [paths[n] for n in ("naist.tsv", "lex.csv", "skk.txt", "dev.tsv")]


def run(*args):
    result = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True,
                            encoding="utf-8", check=True)
    return [line.split("\t") for line in result.stdout.splitlines()]


def test_report_lists_what_both_others_read_otherwise(files):
    header, *rows = run(*files)
    assert header[:6] == ["surface", "naist", "agreed", "naist_has", "dev", "dev_gold"]
    listed = {row[0]: row[1:6] for row in rows}
    assert listed == {
        "度々": ["ドド", "タビタビ", "yes", "0", "-"],
        "白馬": ["ハクバ", "ハクマ", "no", "1", "naist"],
        "骨髄": ["コツヅイ", "コツズイ", "no", "1", "agreed"],
    }


def test_rows_fix_what_dev_does_not_contradict(files):
    rows = run("--rows", *files)
    assert [row[:-1] for row in rows] == [
        # Another part of speech: below the first record by a margin.
        ["homograph_costs", "度々", "タビタビ", "副詞,一般,*,*", str(5042 - 5069 - 1000)],
        # A reading NAIST-jdic lacks: a copy of its record, then one below it.
        ["added_words", "骨髄", "コツズイ", "0", "骨髄", "名詞,一般,*,*"],
        ["homograph_costs", "骨髄", "コツズイ", "名詞,一般,*,*", "-1"],
        # Readings neither other source has, beside one they have, cost more.
        ["homograph_costs", "度々", "ドド", "名詞,副詞可能,*,*", "2000"],
        ["homograph_costs", "解る", "ホドケル", "動詞,自立,*,*,一段,基本形", "2000"],
    ]
    assert all(row[-1].startswith("UniDic 3.1.1 and SKK-JISYO.L both read") for row in rows[:3])
    assert rows[4][-1] == ("neither UniDic 3.1.1 nor SKK-JISYO.L reads 解る ホドケル; "
                           "they read it ワカル (tools/reading_check)")


def test_wrong_usage_says_how(files):
    result = subprocess.run([sys.executable, SCRIPT, files[0]], capture_output=True, text=True)
    assert result.returncode == 2
    assert "Usage:" in result.stderr
