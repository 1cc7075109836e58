"""Fixtures of the yomiran tests: the golden sentences and dictionary
folders of their own."""

import os
import pathlib
import shutil

import pytest

import yomiran

GOLDEN = pathlib.Path(__file__).resolve().parents[2] / "tests" / "golden" / "golden.tsv"


@pytest.fixture(scope="session")
def golden():
    """(text, phonetic string) pairs the library gives with the system
    dictionary the build made."""
    lines = GOLDEN.read_text(encoding="utf-8").splitlines()
    return [tuple(line.split("\t")) for line in lines if line]


@pytest.fixture(scope="session")
def converter():
    return yomiran.Converter()


@pytest.fixture
def dic_dir(tmp_path):
    """A folder with the package's ymdic.bin and nothing else."""
    system = pathlib.Path(yomiran.default_dic_dir()) / "ymdic.bin"
    try:
        os.symlink(system, tmp_path / "ymdic.bin")
    except OSError:
        shutil.copyfile(system, tmp_path / "ymdic.bin")
    return tmp_path
