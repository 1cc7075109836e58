"""The exceptions of the yomiran package (shown under the package's name)."""


class Error(Exception):
    """A failure reported by Yomiran, with its result code.

    Attributes:
        code: the library's result code (an int).
        message: what went wrong.
    """

    __module__ = "yomiran"

    def __init__(self, code, message):
        super().__init__(code, message)
        self.code = code
        self.message = message

    def __str__(self):
        return f"{self.code}: {self.message}"


class ConverterError(Error):
    """A converter could not be created, or a text could not be converted.

    The message explains the code in English and, for a dictionary that
    could not be loaded, names the file.
    """

    __module__ = "yomiran"


class UserDictionaryError(Error):
    """A user-dictionary call failed; the message is the library's own
    (Japanese) text, with the entry's position in front for the codes 300 to
    315."""

    __module__ = "yomiran"


class SpeechError(Error):
    """Speech could not be had: the voice file is missing or damaged, a
    label is malformed, or the synthesizer failed. Speech has no result
    codes: code is None, and the message says what went wrong (the file,
    or the label at fault)."""

    __module__ = "yomiran"

    def __init__(self, message):
        super().__init__(None, message)

    def __str__(self):
        return self.message
