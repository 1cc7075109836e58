"""Speech from Python: yomiran.tts and yomiran.synthesize, and their
pyopenjtalk-shaped twins in yomiran.pyopenjtalk."""

import inspect
import os
import threading

import pytest

import yomiran
from yomiran import pyopenjtalk

np = pytest.importorskip("numpy")

VOICE = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice"

needs_voice = pytest.mark.skipif(not os.path.isfile(VOICE), reason="no voice installed")


def rms(samples):
    return float(np.sqrt(np.mean(samples * samples))) if len(samples) else 0.0


@pytest.mark.parametrize("name, signature", {
    "tts": "(text, speed=1.0, half_tone=0.0, run_marine=False)",
    "synthesize": "(labels, speed=1.0, half_tone=0.0)",
}.items())
def test_pyopenjtalk_names_and_signatures(name, signature):
    assert str(inspect.signature(getattr(pyopenjtalk, name))) == signature
    assert name in pyopenjtalk.__all__


@needs_voice
def test_tts_gives_float64_samples_and_the_rate():
    for tts in (yomiran.tts, pyopenjtalk.tts):
        samples, rate = tts("今日は良い天気です。")
        assert rate == 48000
        assert isinstance(samples, np.ndarray) and samples.dtype == np.float64
        assert samples.ndim == 1
        # Some 14 morae between silences: a second or two, loud enough.
        assert 1.0 < len(samples) / rate < 4.0
        assert rms(samples) > 500
        assert np.all(np.abs(samples) <= 32768)
        # Each sample is a 16-bit value.
        assert np.array_equal(samples, np.round(samples))


@needs_voice
def test_speed_and_half_tone():
    plain, _ = yomiran.tts("橋が落ちた。")
    fast, _ = yomiran.tts("橋が落ちた。", speed=2.0)
    assert abs(len(fast) / len(plain) - 0.5) < 0.05
    higher, _ = yomiran.tts("橋が落ちた。", half_tone=12.0)
    assert len(higher) == len(plain)
    assert not np.array_equal(higher, plain)
    for speed, half_tone in ((0.0, 0.0), (11.0, 0.0), (1.0, 25.0), (float("nan"), 0.0)):
        with pytest.raises(ValueError):
            yomiran.tts("橋", speed=speed, half_tone=half_tone)


@needs_voice
def test_nothing_to_say_gives_no_samples():
    samples, rate = yomiran.tts("")
    assert len(samples) == 0 and rate == 48000


@needs_voice
def test_synthesize_speaks_labels_and_names_the_bad_one():
    label = ("xx^xx-sil+a=xx/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx"
             "/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx"
             "/J:xx_xx/K:xx+xx-xx")
    samples, rate = yomiran.synthesize([label, label])
    assert rate == 48000 and len(samples) > 0
    # pyopenjtalk's older pair of (features, labels).
    pair, _ = pyopenjtalk.synthesize(([], [label, label]))
    assert np.array_equal(pair, samples)
    with pytest.raises(yomiran.SpeechError, match=r"^label 2: "):
        yomiran.synthesize([label, "0 100 "])
    with pytest.raises(yomiran.SpeechError, match="no labels"):
        yomiran.synthesize([])


def test_a_damaged_or_missing_voice_is_refused(tmp_path):
    damaged = tmp_path / "damaged.htsvoice"
    if os.path.isfile(VOICE):
        with open(VOICE, "rb") as voice:
            damaged.write_bytes(voice.read()[:4000])
    else:
        damaged.write_bytes(b"[GLOBAL]\n")
    for path, message in ((damaged, "not a voice HTS Engine can load"),
                          (tmp_path / "none.htsvoice", "No such file or directory")):
        with pytest.raises(yomiran.SpeechError, match=message) as raised:
            yomiran.tts("橋", voice=path)
        assert str(path) in str(raised.value)
        assert raised.value.code is None
        assert isinstance(raised.value, yomiran.Error)


def test_run_marine_is_refused():
    with pytest.raises(ImportError, match="run_marine"):
        pyopenjtalk.tts("橋", run_marine=True)


@needs_voice
def test_threads_share_the_default_voice():
    expected, _ = yomiran.tts("橋が落ちた。")
    results = []

    def speak():
        results.append(yomiran.tts("橋が落ちた。")[0])

    threads = [threading.Thread(target=speak) for _ in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert len(results) == 4
    assert all(np.array_equal(result, expected) for result in results)
