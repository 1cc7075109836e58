"""Paths as the libraries take them: narrow strings, without NUL."""

import os
import sys


def native_path(path):
    """The bytes of path (str or os.PathLike) for the C library's file
    functions: the file-system encoding, or the ANSI code page on Windows."""
    path = os.fspath(path)
    if isinstance(path, str):
        path = path.encode("mbcs") if sys.platform == "win32" else os.fsencode(path)
    if b"\0" in path:
        raise ValueError("the path contains a NUL character")
    return path
