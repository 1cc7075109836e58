"""Writes a wheel: the tags of the running interpreter, the .dist-info
folder (METADATA, WHEEL, RECORD) and the zip file itself."""

import base64
import csv
import hashlib
import io
import os
import sys
import sysconfig
import zipfile

# The date of every member, so that the same files make the same wheel.
ZIP_DATE = (1980, 1, 1, 0, 0, 0)
IMPLEMENTATIONS = {"cpython": "cp", "pypy": "pp"}


def interpreter_tags():
    """(python, abi, platform) tags of an extension module built for this
    interpreter, e.g. ("cp311", "cp311", "linux_x86_64")."""
    name = sys.implementation.name
    version = f"{sys.version_info[0]}{sys.version_info[1]}"
    python = IMPLEMENTATIONS.get(name, name) + version
    if name == "cpython":
        abi = "cp" + version
        abi += "d" if sysconfig.get_config_var("Py_DEBUG") else ""
        abi += "t" if sysconfig.get_config_var("Py_GIL_DISABLED") else ""
    else:
        abi = (sysconfig.get_config_var("SOABI") or "none").replace("-", "_").replace(".", "_")
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    return python, abi, platform


def dist_info_name(name, version):
    return f"{name}-{version}.dist-info"


def dist_info_files(metadata, tag):
    """The METADATA and WHEEL files, name to text. metadata is a list of
    (field, value) pairs; tag is "python-abi-platform"."""
    wheel = ("Wheel-Version: 1.0\n"
             "Generator: yomiran_build\n"
             "Root-Is-Purelib: false\n"
             f"Tag: {tag}\n")
    fields = ["Metadata-Version: 2.1\n"]
    fields += [f"{field}: {value}\n" for field, value in metadata]
    return {"METADATA": "".join(fields), "WHEEL": wheel}


def write_dist_info(directory, name, version, metadata, tag):
    """Writes the .dist-info folder without RECORD into directory; returns
    its name."""
    dist_info = dist_info_name(name, version)
    os.makedirs(os.path.join(directory, dist_info), exist_ok=True)
    for file_name, text in dist_info_files(metadata, tag).items():
        with open(os.path.join(directory, dist_info, file_name), "w", encoding="utf-8") as out:
            out.write(text)
    return dist_info


def _record_hash(data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=")
    return "sha256=" + digest.decode("ascii")


def write_wheel(directory, name, version, metadata, files):
    """Writes the wheel of files (path in the wheel to path on disk, all
    under the platform library) into directory; returns its file name."""
    tag = "-".join(interpreter_tags())
    dist_info = dist_info_name(name, version)
    wheel_name = f"{name}-{version}-{tag}.whl"
    members = [(arcname, os.stat(path).st_mode, _read(path))
               for arcname, path in sorted(files.items())]
    members += [(f"{dist_info}/{file_name}", 0o644, text.encode("utf-8"))
                for file_name, text in dist_info_files(metadata, tag).items()]

    record = io.StringIO()
    writer = csv.writer(record, lineterminator="\n")
    for arcname, _, data in members:
        writer.writerow([arcname, _record_hash(data), len(data)])
    writer.writerow([f"{dist_info}/RECORD", "", ""])
    members.append((f"{dist_info}/RECORD", 0o644, record.getvalue().encode("utf-8")))

    with zipfile.ZipFile(os.path.join(directory, wheel_name), "w",
                         compression=zipfile.ZIP_DEFLATED) as wheel:
        for arcname, mode, data in members:
            info = zipfile.ZipInfo(arcname, date_time=ZIP_DATE)
            info.external_attr = (mode & 0o777 | 0o100000) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            wheel.writestr(info, data)
    return wheel_name


def _read(path):
    with open(path, "rb") as file:
        return file.read()
