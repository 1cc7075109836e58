"""Conversions on several threads give what one thread gives (eight threads
with a converter each, and eight sharing one), and other threads run while a
text converts."""

import concurrent.futures
import threading
import time

import yomiran

THREADS = 8
ROUNDS = 5


def convert_all(converter, texts):
    return [(converter.phonetic(text), converter.prosody(text))
            for _ in range(ROUNDS) for text in texts]


def test_eight_threads_with_eight_converters(golden):
    texts = [text for text, _ in golden]
    expected = convert_all(yomiran.Converter(), texts)
    converters = [yomiran.Converter() for _ in range(THREADS)]
    with concurrent.futures.ThreadPoolExecutor(THREADS) as pool:
        results = list(pool.map(lambda c: convert_all(c, texts), converters))
    assert results == [expected] * THREADS


def test_eight_threads_sharing_one_converter(converter, golden):
    texts = [text for text, _ in golden]
    expected = convert_all(converter, texts)
    with concurrent.futures.ThreadPoolExecutor(THREADS) as pool:
        results = list(pool.map(lambda _: convert_all(converter, texts), range(THREADS)))
    assert results == [expected] * THREADS


def longest_wait_beside(converter, text):
    # The longest this thread waits between two turns while another thread
    # converts text, against the time the conversion takes alone.
    begun = time.perf_counter()
    converter.phonetic(text)
    alone = time.perf_counter() - begun
    thread = threading.Thread(target=converter.phonetic, args=(text,))
    longest, last = 0.0, time.perf_counter()
    thread.start()
    while thread.is_alive():
        now = time.perf_counter()
        longest, last = max(longest, now - last), now
    thread.join()
    return longest, alone


def test_other_threads_run_while_a_text_converts(converter):
    # While one thread converts, this one keeps running: its longest wait
    # between two turns stays far below the time of the conversion, which
    # it would wait in full if the conversion held the interpreter lock.
    # A busy machine may keep this thread off the processor for a while, so
    # one of three tries must show it; a conversion that held the lock would
    # fail all three.
    text = "今日は良い天気です。" * 5000
    tries = []
    for _ in range(3):
        longest, alone = longest_wait_beside(converter, text)
        if longest < alone / 2:
            return
        tries.append((longest, alone))
    raise AssertionError(f"longest wait against the conversion alone: {tries}")
