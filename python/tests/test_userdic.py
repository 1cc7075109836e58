"""yomiran.userdic: compiling, exporting and checking words, and the
errors that carry the library's code and message."""

import pytest

import yomiran
from yomiran import userdic

WORD_LIST = "陽眠蘭,ヨミラ'ン,5\n語彙録,ゴイロク,0\n"


def test_compiled_words_reach_the_converter(dic_dir, tmp_path):
    (dic_dir / "ym_user.csv").write_text(WORD_LIST, encoding="utf-8")
    userdic.compile(dic_dir / "ym_user.dic", dic_dir / "ym_user.csv")
    # Read beside ymdic.bin, and from the file named.
    assert "ヨミラ'ン" in yomiran.Converter(dic_dir).phonetic("陽眠蘭です。")
    assert "ヨミラ'ン" in yomiran.Converter(user_dic=dic_dir / "ym_user.dic").phonetic("陽眠蘭です。")
    assert "ヨミラ'ン" not in yomiran.Converter().phonetic("陽眠蘭です。")


def test_export_gives_the_word_list_back(dic_dir):
    (dic_dir / "ym_user.csv").write_text(WORD_LIST, encoding="utf-8")
    userdic.compile(dic_path=str(dic_dir / "ym_user.dic"), csv_path=str(dic_dir / "ym_user.csv"))
    userdic.export(dic_dir / "ym_user.dic", dic_dir / "exported.csv")
    exported = (dic_dir / "exported.csv").read_text(encoding="utf-8")
    assert sorted(exported.splitlines()) == sorted(WORD_LIST.splitlines())


@pytest.mark.parametrize("word_list, code, message", [
    # The number in front is the line's 0-based index.
    ("陽眠蘭,ヨミラン,0\n語彙録,ゴイロクX,0\n", 310, "1:読みに定義外の文字が指定されている"),
    ("陽眠蘭,ヨミラン,28\n", 314, "0:品詞コードの不正"),
    ("陽眠蘭,ヨミラン,0\n語彙録,,0\n", 303, "1:読みがない"),
])
def test_compile_reports_the_first_bad_entry(dic_dir, word_list, code, message):
    (dic_dir / "ym_user.csv").write_text(word_list, encoding="utf-8")
    with pytest.raises(userdic.UserDictionaryError) as caught:
        userdic.compile(dic_dir / "ym_user.dic", dic_dir / "ym_user.csv")
    assert (caught.value.code, caught.value.message) == (code, message)
    assert str(caught.value) == f"{code}: {message}"
    assert not (dic_dir / "ym_user.dic").exists()


def test_file_errors(dic_dir, tmp_path):
    cases = [
        (lambda: userdic.compile(dic_dir / "user.dic", dic_dir / "ym_user.csv"), 100),
        (lambda: userdic.compile(dic_dir / "ym_user.dic", dic_dir / "ym_user.csv"), 501),
        (lambda: userdic.export(dic_dir / "ym_user.dic", dic_dir / "out.csv"), 401),
    ]
    for call, code in cases:
        with pytest.raises(yomiran.UserDictionaryError) as caught:
            call()
        assert caught.value.code == code
        assert caught.value.message


@pytest.mark.parametrize("surface, reading, pos, code", [
    ("東京", "トーキョー", 0, 0),
    ("東京", "とうきょう", 27, 0),
    ("", "トーキョー", 0, 301),
    ("東京", "", 0, 303),
    ("東京", "トーキョーA", 0, 310),
    ("Tokyo", "トーキョー", 0, 0),
    ("東\t京", "トーキョー", 0, 312),
    ("東京", "トーキョー", 28, 314),
    ("東京", "トーキョー", -1, 314),
    ("東京", "トーキョー", 2**40, 314),
])
def test_check(surface, reading, pos, code):
    if code == 0:
        assert userdic.check(surface, reading, pos) is None
        return
    with pytest.raises(userdic.UserDictionaryError) as caught:
        userdic.check(surface, reading, pos)
    assert caught.value.code == code
    assert caught.value.message.startswith("0:")


def test_nul_is_refused(dic_dir):
    with pytest.raises(ValueError, match="NUL"):
        userdic.check("東\0京", "トーキョー", 0)
    with pytest.raises(ValueError, match="NUL"):
        userdic.compile(dic_dir / "ym_user.dic", "ym_user.csv\0")


def test_lone_surrogates_are_refused_clearly():
    for surface, reading in (("東\ud800京", "トーキョー"), ("東京", "トー\udfffキョー")):
        with pytest.raises(ValueError, match="lone surrogate"):
            userdic.check(surface, reading, 0)


def test_swapped_arguments_are_named(dic_dir):
    (dic_dir / "ym_user.csv").write_text(WORD_LIST, encoding="utf-8")
    with pytest.raises(TypeError, match="dictionary comes first"):
        userdic.compile(dic_dir / "ym_user.csv", dic_dir / "ym_user.dic")
    assert not (dic_dir / "ym_user.dic").exists()


def test_a_folder_without_ymdic_bin_uses_the_converters(tmp_path):
    """A user dictionary anywhere, mapped by the system dictionary a
    Converter uses; the folder gets nothing but the files named."""
    words = tmp_path / "words"
    words.mkdir()
    (words / "list.csv").write_text(WORD_LIST, encoding="utf-8")
    userdic.compile(words / "ym_user.dic", words / "list.csv")
    userdic.compile(words / "ym_user.dic", words / "list.csv")  # replaced
    userdic.export(words / "ym_user.dic", words / "back.csv")
    assert sorted(p.name for p in words.iterdir()) == ["back.csv", "list.csv", "ym_user.dic"]
    assert sorted((words / "back.csv").read_text(encoding="utf-8").splitlines()) == \
        sorted(WORD_LIST.splitlines())
    converter = yomiran.Converter(user_dic=words / "ym_user.dic")
    assert "ヨミラ'ン" in converter.phonetic("陽眠蘭です。")
    with pytest.raises(FileNotFoundError, match="ymdic.bin"):
        userdic.compile(words / "ym_user.dic", words / "list.csv", dic_dir=tmp_path / "none")
