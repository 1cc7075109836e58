"""The build backend of the yomiran package (PEP 517), on the standard
library alone, so that pip installs it offline with any Python 3:

    pip install --no-build-isolation ./python

build_wheel builds the package folder with CMake (see cmake_build) and
puts the package's modules, the extension module for this interpreter,
ymdic.bin, its NOTICE and the LICENSE into a wheel. There is no source
distribution: the package is built from the whole project's source tree.
"""

import hashlib
import os
import re
import sys
import sysconfig

import cmake_build
import wheel_writer

NAME = "yomiran"
PACKAGE_DATA = ("ymdic.bin", "NOTICE", "LICENSE")


def _version():
    with open(os.path.join(cmake_build.TOP, "CMakeLists.txt"), encoding="utf-8") as cmake_lists:
        return re.search(r"project\(Yomiran VERSION ([0-9.]+)", cmake_lists.read()).group(1)


def _metadata(version):
    return [
        ("Name", NAME),
        ("Version", version),
        ("Summary", "Japanese text to phonetic strings, kana, phonemes and prosody symbols"),
        ("License", "BSD-3-Clause"),
        ("Requires-Python", ">=3.8"),
    ]


def _package_files(built):
    """Path in the wheel to path on disk: the modules from the source
    folder, the rest from the folder the build assembled."""
    source = os.path.join(cmake_build.PYTHON_DIR, NAME)
    files = {f"{NAME}/{name}": os.path.join(source, name)
             for name in os.listdir(source) if name.endswith(".py")}
    module = "_yomiran" + sysconfig.get_config_var("EXT_SUFFIX")
    if not os.path.exists(os.path.join(built, module)):
        sys.exit(f"yomiran: {os.path.join(built, module)} is missing: "
                 "is that build folder configured for this Python?")
    for name in (module,) + PACKAGE_DATA:
        files[f"{NAME}/{name}"] = os.path.join(built, name)
    return files


def _build_name():
    """The name of the package build's own folder: the wheel's tag and the
    interpreter's installation, which CMake's cache records, so that two
    installations of one Python version build apart."""
    installation = hashlib.sha256(os.fsencode(sys.base_prefix)).hexdigest()[:8]
    return "-".join(wheel_writer.interpreter_tags() + (installation,))


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    version = _version()
    return wheel_writer.write_dist_info(metadata_directory, NAME, version, _metadata(version),
                                        "-".join(wheel_writer.interpreter_tags()))


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    version = _version()
    built = cmake_build.build_package_folder(_build_name())
    return wheel_writer.write_wheel(wheel_directory, NAME, version, _metadata(version),
                                    _package_files(built))
