"""Builds the yomiran package with CMake.

The top-level CMake project builds the extension module and the system
dictionary and assembles the package folder (build/python/yomiran); this
script takes the extension, ymdic.bin, its NOTICE and the LICENSE from there.
It builds in a folder of its own under build/ beside this file, or, when
YOMIRAN_BUILD_DIR names an existing CMake build folder, there (that build
must have been configured for the same Python).

    pip install --no-build-isolation ./python
"""

import os
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

# pip builds a wheel: setuptools needs the wheel package for it (before
# setuptools 70.1), and says no more than "invalid command 'bdist_wheel'".
try:
    import wheel  # noqa: F401  pylint: disable=unused-import
except ImportError:
    try:
        import setuptools.command.bdist_wheel  # noqa: F401  pylint: disable=unused-import
    except ImportError:
        sys.exit(f"yomiran: {sys.executable} has setuptools but not the wheel "
                 "package that building needs (Debian: python3-wheel)")

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
PACKAGE_DATA = ("ymdic.bin", "NOTICE", "LICENSE")


def project_version():
    with open(os.path.join(TOP, "CMakeLists.txt"), encoding="utf-8") as cmake_lists:
        return re.search(r"project\(Yomiran VERSION ([0-9.]+)", cmake_lists.read()).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build_dir = os.environ.get("YOMIRAN_BUILD_DIR")
        if not build_dir:
            build_dir = os.path.join(os.path.abspath(self.build_temp), "cmake")
            subprocess.check_call([
                "cmake", "-S", TOP, "-B", build_dir,
                "-DCMAKE_BUILD_TYPE=Release",
                "-DYOMIRAN_TESTS=OFF",
                "-DPython3_EXECUTABLE=" + sys.executable,
            ])
        subprocess.check_call([
            "cmake", "--build", build_dir, "--target", "yomiran_python",
            "--config", "Release", "-j", str(os.cpu_count() or 1),
        ])

        built = os.path.join(build_dir, "python", "yomiran")
        target = self.get_ext_fullpath(ext.name)
        module = os.path.join(built, os.path.basename(target))
        if not os.path.exists(module):
            sys.exit(f"{module} is missing: is {build_dir} built for this Python?")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(module, target)
        for name in PACKAGE_DATA:
            shutil.copyfile(os.path.join(built, name),
                            os.path.join(os.path.dirname(target), name))


setup(
    name="yomiran",
    version=project_version(),
    description="Japanese text to phonetic strings, kana, phonemes and prosody symbols",
    license="BSD-3-Clause",
    python_requires=">=3.8",
    packages=["yomiran"],
    ext_modules=[Extension("yomiran._yomiran", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
