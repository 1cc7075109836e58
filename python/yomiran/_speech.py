"""Speech: text or full-context labels through HTS Engine and an HTS voice."""

import threading

from . import _converter, _yomiran
from ._paths import native_path

_synthesizers = {}
_synthesizers_lock = threading.Lock()


def _synthesizer(voice):
    """The synthesizer of voice (a path, or None for $YOMIRAN_VOICE, else the
    installed voice), loaded on its first use and kept."""
    key = b"" if voice is None else native_path(voice)
    with _synthesizers_lock:
        synthesizer = _synthesizers.get(key)
        if synthesizer is None:
            synthesizer = _yomiran.Synthesizer(key)
            _synthesizers[key] = synthesizer
        return synthesizer


def synthesize(labels, speed=1.0, half_tone=0.0, voice=None):
    """The speech of full-context labels (a list of str, one label each, in
    OpenJTalk's format): (samples, rate), as pyopenjtalk's synthesize gives
    them: a float64 numpy array of the 16-bit samples, and the voice's
    sampling rate (48000 for the installed voice). A pair (features,
    labels) is taken for its labels.

    speed divides the durations (0.1 to 10), half_tone moves the pitch by
    half tones (-24 to 24; ValueError outside). voice is an HTS voice file
    (.htsvoice); without it $YOMIRAN_VOICE when set and not empty, else the
    installed hts-voice-nitech-jp-atr503-m001. Every label and the voice
    are checked before the engine reads them: SpeechError names the label
    or the file at fault.
    """
    if isinstance(labels, tuple) and len(labels) == 2:
        labels = labels[1]
    return _synthesizer(voice).synthesize(list(labels), speed, half_tone)


def tts(text, speed=1.0, half_tone=0.0, voice=None):
    """The speech of text: (samples, rate) as synthesize gives them, from
    the full-context labels of its conversion on the default converter (see
    g2p). An empty text, or one with nothing to say, gives no samples.
    ConverterError when the text cannot be converted, SpeechError when it
    cannot be spoken.
    """
    return _synthesizer(voice).speak(_converter._default(), text,  # pylint: disable=protected-access
                                     speed, half_tone)
