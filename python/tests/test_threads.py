"""Conversions on several threads give what one thread gives: eight threads
with a converter each, and eight threads sharing one."""

import concurrent.futures

import yomiran

THREADS = 8
ROUNDS = 5


def convert_all(converter, texts):
    return [converter.phonetic(text) for _ in range(ROUNDS) for text in texts]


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
