"""yomiran.Converter: the conversions and the failures."""

import os

import pytest

import yomiran


def test_phonetic_matches_the_library(converter, golden):
    for text, phonetic in golden:
        assert converter.phonetic(text) == phonetic, text


@pytest.mark.parametrize("text", ["", "\u3000", "   "])
def test_empty_and_blank_texts(converter, text):
    assert isinstance(converter.phonetic(text), str)
    assert converter.phonetic("") == ""


def test_nul_in_the_text_is_refused(converter):
    with pytest.raises(ValueError, match="NUL"):
        converter.phonetic("今日は\0晴れ")


def test_unknown_number_style_is_refused(converter):
    with pytest.raises(ValueError, match="'tags' or 'spoken'"):
        converter.phonetic("本を3冊", numbers="digits")


def test_default_dictionary_and_yomiran_dic(monkeypatch, tmp_path, golden):
    text, phonetic = golden[0]
    monkeypatch.setenv("YOMIRAN_DIC", "")
    assert yomiran.Converter().phonetic(text) == phonetic
    monkeypatch.setenv("YOMIRAN_DIC", str(tmp_path))
    assert yomiran.default_dic_dir() == str(tmp_path)
    with pytest.raises(yomiran.ConverterError) as caught:
        yomiran.Converter()
    assert caught.value.code == 200
    assert str(tmp_path / "ymdic.bin") in caught.value.message


def test_dictionary_folder_as_a_path_object(dic_dir, golden):
    text, phonetic = golden[0]
    assert yomiran.Converter(dic_dir).phonetic(text) == phonetic


def test_missing_dictionary(tmp_path):
    with pytest.raises(yomiran.ConverterError) as caught:
        yomiran.Converter(tmp_path)
    error = caught.value
    assert isinstance(error, yomiran.Error)
    assert error.code == 200
    assert str(error) == f"200: ymdic.bin could not be read: {tmp_path / 'ymdic.bin'}"


@pytest.mark.parametrize("size, code", [(0, 210), (16, 210), (1000, 211)])
def test_damaged_system_dictionary(dic_dir, size, code):
    system = (dic_dir / "ymdic.bin").read_bytes()[:size]
    (dic_dir / "ymdic.bin").unlink()
    (dic_dir / "ymdic.bin").write_bytes(system)
    with pytest.raises(yomiran.ConverterError) as caught:
        yomiran.Converter(dic_dir)
    assert caught.value.code == code
    assert "ymdic.bin is damaged" in caught.value.message


def test_damaged_user_dictionary(dic_dir, tmp_path):
    # Beside ymdic.bin, or from anywhere.
    (dic_dir / "ym_user.dic").write_bytes(b"HDR1\x04\x00\x00\x00junk")
    with pytest.raises(yomiran.ConverterError) as caught:
        yomiran.Converter(dic_dir)
    assert 321 <= caught.value.code <= 325
    assert str(dic_dir / "ym_user.dic") in caught.value.message
    with pytest.raises(yomiran.ConverterError) as caught:
        yomiran.Converter(user_dic=dic_dir / "ym_user.dic")
    assert 321 <= caught.value.code <= 325


def test_missing_user_dictionary(tmp_path):
    with pytest.raises(FileNotFoundError):
        yomiran.Converter(user_dic=tmp_path / "ym_user.dic")


def test_a_user_dictionary_that_is_no_file_is_refused_at_once(dic_dir):
    # Neither waits for a FIFO's writer nor reads /dev/zero on and on.
    user = dic_dir / "ym_user.dic"
    for make in (os.mkfifo, lambda path: path.symlink_to("/dev/zero")):
        make(user)
        with pytest.raises(OSError, match="not a regular file") as caught:
            yomiran.Converter(dic_dir)
        assert caught.value.filename == str(user)
        user.unlink()


def test_nul_in_a_path_is_refused():
    with pytest.raises(ValueError, match="NUL"):
        yomiran.Converter("dic\0dir")


def resident_kb():
    with open("/proc/self/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return None


@pytest.mark.skipif(not os.path.exists("/proc/self/status"),
                    reason="resident memory is read from /proc")
def test_memory_of_a_huge_text_is_given_back():
    # Some 540,000 characters; converting them takes a few hundred MB.
    converter = yomiran.Converter()
    converter.phonetic("今日は良い天気です。")
    before = resident_kb()
    result = converter.phonetic("今日は良い天気です。" * 54000)
    assert len(result) > 540000
    del result
    assert resident_kb() - before < 32 * 1024
