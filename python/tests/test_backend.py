"""The wheel the package build writes: what pip checks when it installs
it (tags, RECORD) and what it reads before the build (the metadata)."""

import base64
import csv
import hashlib
import io
import pathlib
import sys
import zipfile

import pytest

import yomiran

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "backend"))
import cmake_build  # noqa: E402  pylint: disable=wrong-import-position
import wheel_writer  # noqa: E402  pylint: disable=wrong-import-position
import yomiran_build  # noqa: E402  pylint: disable=wrong-import-position

METADATA = [("Name", "pkg"), ("Version", "1.2.3"), ("Summary", "a, b")]


@pytest.fixture
def wheel(tmp_path):
    """A wheel of a module, an empty file and a binary file."""
    files = {"pkg/__init__.py": b"X = 1\n", "pkg/empty": b"", "pkg/data.bin": bytes(range(256))}
    for name, data in files.items():
        (tmp_path / name.replace("/", "_")).write_bytes(data)
    out = tmp_path / "out"
    out.mkdir()
    name = wheel_writer.write_wheel(str(out), "pkg", "1.2.3", METADATA, {
        name: str(tmp_path / name.replace("/", "_")) for name in files})
    with zipfile.ZipFile(out / name) as archive:
        yield name, files, {info.filename: archive.read(info) for info in archive.infolist()}


def test_record_lists_every_member_with_its_hash_and_size(wheel):
    _, files, members = wheel
    record = members["pkg-1.2.3.dist-info/RECORD"].decode("utf-8")
    rows = list(csv.reader(io.StringIO(record)))
    assert sorted(row[0] for row in rows) == sorted(members)
    for path, digest, size in rows:
        if path.endswith("/RECORD"):
            assert (digest, size) == ("", "")
            continue
        expected = base64.urlsafe_b64encode(hashlib.sha256(members[path]).digest()).rstrip(b"=")
        assert (digest, int(size)) == ("sha256=" + expected.decode("ascii"), len(members[path]))
    for path, data in files.items():
        assert members[path] == data


def test_name_and_tag_fit_this_interpreter(wheel):
    name, _, members = wheel
    tag = "-".join(wheel_writer.interpreter_tags())
    assert name == f"pkg-1.2.3-{tag}.whl"
    wheel_file = members["pkg-1.2.3.dist-info/WHEEL"].decode("utf-8")
    assert f"Tag: {tag}\n" in wheel_file
    assert "Root-Is-Purelib: false\n" in wheel_file
    python, abi, platform = wheel_writer.interpreter_tags()
    tags = pytest.importorskip("packaging.tags")
    assert tags.Tag(python, abi, platform) in set(tags.sys_tags())


def test_metadata_before_the_build_is_the_wheels(wheel, tmp_path):
    _, _, members = wheel
    dist_info = wheel_writer.write_dist_info(str(tmp_path), "pkg", "1.2.3", METADATA,
                                             "-".join(wheel_writer.interpreter_tags()))
    assert dist_info == "pkg-1.2.3.dist-info"
    for name in ("METADATA", "WHEEL"):
        assert (tmp_path / dist_info / name).read_bytes() == members[f"{dist_info}/{name}"]
    metadata = members[f"{dist_info}/METADATA"].decode("utf-8")
    assert metadata.startswith("Metadata-Version: 2.1\nName: pkg\nVersion: 1.2.3\n")


def test_package_metadata_names_the_project_version(tmp_path):
    dist_info = yomiran_build.prepare_metadata_for_build_wheel(str(tmp_path))
    metadata = (tmp_path / dist_info / "METADATA").read_text(encoding="utf-8")
    assert f"Version: {yomiran.__version__}\n" in metadata
    assert dist_info == f"yomiran-{yomiran.__version__}.dist-info"


@pytest.mark.parametrize("processors, level, jobs", [
    (64, None, ["-j", "4"]),
    (2, None, ["-j", "2"]),
    (None, None, ["-j", "1"]),
    (64, "12", []),
])
def test_the_package_build_bounds_its_jobs(monkeypatch, processors, level, jobs):
    monkeypatch.setattr(cmake_build.os, "cpu_count", lambda: processors)
    if level is None:
        monkeypatch.delenv("CMAKE_BUILD_PARALLEL_LEVEL", raising=False)
    else:
        monkeypatch.setenv("CMAKE_BUILD_PARALLEL_LEVEL", level)
    assert cmake_build._parallel_jobs() == jobs  # pylint: disable=protected-access
