"""Builds the package folder of the yomiran package with the project's
CMake build, for the running interpreter."""

import os
import subprocess
import sys
import sysconfig

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON_DIR = os.path.dirname(HERE)
TOP = os.path.dirname(PYTHON_DIR)
TARGET = "yomiran_python"


def _run(command, hint=""):
    try:
        subprocess.check_call(command)
    except OSError as error:
        sys.exit(f"yomiran: cannot run {command[0]}: {error}")
    except subprocess.CalledProcessError as error:
        sys.exit(f"yomiran: {' '.join(command)} exited with {error.returncode}{hint}")


# The most compile jobs a package build runs unless told otherwise: each
# compiler of the converter's larger files takes hundreds of megabytes.
MAX_DEFAULT_JOBS = 4


def _parallel_jobs():
    """The -j option of the build: none when CMAKE_BUILD_PARALLEL_LEVEL is
    set (CMake takes its jobs from there), else one job per processor, at
    most MAX_DEFAULT_JOBS."""
    if os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL"):
        return []
    return ["-j", str(min(os.cpu_count() or 1, MAX_DEFAULT_JOBS))]


def build_package_folder(build_name):
    """Builds the CMake target that assembles the package (the modules, the
    extension module, ymdic.bin, NOTICE, LICENSE) and returns that folder.

    The build runs in YOMIRAN_BUILD_DIR when it is set (an existing build
    folder, configured by its owner; a relative path is taken from the top
    folder, as pip runs this in python/), otherwise in
    python/build/build_name, configured here for this interpreter."""
    build_dir = os.environ.get("YOMIRAN_BUILD_DIR")
    if build_dir:
        build_dir = os.path.join(TOP, build_dir)
    else:
        include = sysconfig.get_paths()["include"]
        if not os.path.exists(os.path.join(include, "Python.h")):
            sys.exit(f"yomiran: {sys.executable} has no Python.h in {include}: "
                     "the extension module needs the interpreter's headers "
                     "(Debian: python3-dev)")
        build_dir = os.path.join(PYTHON_DIR, "build", build_name)
        _run(["cmake", "-S", TOP, "-B", build_dir,
              "-DCMAKE_BUILD_TYPE=Release",
              "-DYOMIRAN_TESTS=OFF",
              "-DPython3_EXECUTABLE=" + sys.executable])
    _run(["cmake", "--build", build_dir, "--target", TARGET,
          "--config", "Release"] + _parallel_jobs(),
         f": where there is no target {TARGET}, CMake in {build_dir} found no "
         "Python headers or no pybind11 (Debian: python3-dev, pybind11-dev)")
    return os.path.join(os.path.abspath(build_dir), "python", "yomiran")
