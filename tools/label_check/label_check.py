#!/usr/bin/env python3
"""Compares Yomiran's full-context labels with those of Debian's open_jtalk.

For every text of TEXTS (UTF-8 lines id<TAB>text[<TAB>anything]) open_jtalk
runs with its trace (-ot), which gives the features of its words after its
text analysis and the labels it synthesized from them. Two comparisons:

  writer: yomiran.make_label fed with open_jtalk's own features must give
      open_jtalk's labels exactly; this checks the label writer alone.
  whole:  yomiran.extract_fullcontext(text) against open_jtalk's labels.
      Each text is placed by what its words share with open_jtalk's, in
      this order: the words (their strings, compared after NFKC), the
      phrases (where a word joins the phrase before, where the pauses and
      question marks fall), the readings (pron, ヲ and オ alike), the accents (acc of each
      phrase's first word) and the part-of-speech codes (B, C, D); the
      first that differs is the cause of the text's differences. A text
      that shares all of them must have open_jtalk's labels.

Prints the figures: texts compared, texts and labels identical, the labels
that differ by field (on texts with the same phonemes), the texts by cause,
and how many of the texts that share the words with open_jtalk (then also
the phrases, the readings, ...) have its labels. With --report FILE, writes every text whose labels differ with its
cause and the first differing label of each side.

Exit status: 0 when the writer gives open_jtalk's labels on every text and
every text that shares all of the above has them too; 1 otherwise; 77 when
open_jtalk, its dictionary or the voice is not installed (nothing checked).

Usage: label_check.py [--jobs N] [--limit N] [--report FILE] TEXTS
The yomiran package must be importable (tools/label_check/run sets
PYTHONPATH to the build's). OPEN_JTALK, OPEN_JTALK_DIC and OPEN_JTALK_VOICE
name the program, the dictionary folder and the voice (default: Debian's).
"""
import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

DEFAULT_DIC = "/var/lib/mecab/dic/open-jtalk/naist-jdic"
DEFAULT_VOICE = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice"
SKIPPED = 77

KEYS = ["string", "pos", "pos_group1", "pos_group2", "pos_group3", "ctype", "cform",
        "orig", "read", "pron", "acc", "mora_size", "chain_rule", "chain_flag"]
FIELDS = ["p", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"]
CAUSES = ["words", "phrases", "readings", "accents", "codes", "none"]
PAUSES = ("、", "？")


def parse_trace(trace):
    """The features and labels (without their times) of open_jtalk's trace."""
    features, labels = [], []
    section = None
    for line in trace.splitlines():
        if line.startswith("["):
            section = line
        elif not line:
            if section == "[Output label]":
                break
        elif section == "[Text analysis result]":
            # 13 fields; commas beyond them belong to the string and to
            # orig, which repeats it (open_jtalk itself writes a comma of
            # the text full-width).
            parts = line.split(",")
            half = (len(parts) - 13) // 2
            string = ",".join(parts[:1 + half])
            parts = [string] + parts[1 + half:]
            parts[7:8 + half] = [",".join(parts[7:8 + half])]
            acc, mora_size = parts[10].split("/")
            values = parts[:10] + [int(acc), int(mora_size), parts[11], int(parts[12])]
            features.append(dict(zip(KEYS, values)))
        elif section == "[Output label]":
            labels.append(line.split(" ", 2)[2])
    return features, labels


def run_open_jtalk(program, dic, voice, text):
    """open_jtalk's features and labels of text; none when it wrote no
    labels (a text without morae)."""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "text")
        trace = os.path.join(work, "trace")
        with open(source, "w", encoding="utf-8") as out:
            out.write(text + "\n")
        subprocess.run([program, "-x", dic, "-m", voice, "-ot", trace, "-ow", os.devnull, source],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        if not os.path.exists(trace):
            return [], []
        with open(trace, encoding="utf-8") as f:
            return parse_trace(f.read())


def has_morae(feature):
    return feature["pron"] not in PAUSES and feature["pron"] not in ("*", "")


def words(features):
    return [unicodedata.normalize("NFKC", f["string"]) for f in features if f["string"]]


def phrasing(features):
    """What the labels take of the phrases: each word with morae as 'join'
    or 'open', each pause and question between them (none at the ends)."""
    marks = []
    for f in features:
        if f["pron"] in PAUSES:
            marks.append(f["pron"])
        elif has_morae(f):
            marks.append("join" if f["chain_flag"] == 1 and marks else "open")
    while marks and marks[0] in PAUSES:
        marks.pop(0)
    while marks and marks[-1] == "、":
        marks.pop()
    collapsed = []
    for mark in marks:
        if mark in PAUSES and collapsed and collapsed[-1] in PAUSES:
            if mark == "？":
                collapsed[-1] = mark
            continue
        collapsed.append(mark)
    return collapsed


# Spellings of one sound: open_jtalk writes を ヲ where Yomiran writes オ.
SAME_SOUND = str.maketrans("ヲヂヅヰヱヮ", "オジズイエワ")


def readings(features):
    return [f["pron"].translate(SAME_SOUND) for f in features if has_morae(f)]


def first_accents(features):
    accents, opened = [], False
    for f in features:
        if not has_morae(f):
            continue
        if not opened or f["chain_flag"] != 1:
            accents.append(f["acc"])
        opened = True
    return accents


def codes(labels):
    return [(field(label, "B"), field(label, "C"), field(label, "D")) for label in labels]


def field(label, name):
    """The text of a label's field: p is the phonemes, others run from
    their letter to the next '/'."""
    if name == "p":
        return label[:label.index("/A:")]
    start = label.index(f"/{name}:") + 3
    end = label.find("/", start)
    return label[start:] if end < 0 else label[start:end]


def centre(label):
    return re.match(r"[^-]*-([^+]*)\+", label).group(1)


def cause(ours, theirs, our_labels, their_labels):
    """The first of CAUSES in which our features differ from open_jtalk's."""
    if words(ours) != words(theirs):
        return "words"
    if phrasing(ours) != phrasing(theirs):
        return "phrases"
    if readings(ours) != readings(theirs):
        return "readings"
    if first_accents(ours) != first_accents(theirs):
        return "accents"
    if codes(our_labels) != codes(their_labels):
        return "codes"
    return "none"


def first_difference(ours, theirs):
    for a, b in zip(ours, theirs):
        if a != b:
            return a, b
    return (ours[len(theirs)] if len(ours) > len(theirs) else "",
            theirs[len(ours)] if len(theirs) > len(ours) else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("texts")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--limit", type=int, default=0, help="the first N texts only")
    parser.add_argument("--report", help="write the texts that differ here")
    args = parser.parse_args()

    program = shutil.which(os.environ.get("OPEN_JTALK", "open_jtalk"))
    dic = os.environ.get("OPEN_JTALK_DIC", DEFAULT_DIC)
    voice = os.environ.get("OPEN_JTALK_VOICE", DEFAULT_VOICE)
    missing = [name for name, there in (("open_jtalk", program), ("its dictionary",
               os.path.isdir(dic)), ("the voice", os.path.isfile(voice))) if not there]
    if missing:
        print("label_check: skipped, not installed: " + ", ".join(missing))
        return SKIPPED

    import yomiran  # pylint: disable=import-outside-toplevel

    with open(args.texts, encoding="utf-8") as f:
        rows = [line.rstrip("\r\n").split("\t") for line in f if line.strip()]
    texts = [(row[0], row[1] if len(row) > 1 else "") for row in rows]
    if args.limit:
        texts = texts[:args.limit]
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        traces = list(pool.map(lambda t: run_open_jtalk(program, dic, voice, t[1]), texts))

    converter = yomiran.Converter()
    writer = collections.Counter()
    writer_fields = collections.Counter()
    whole = collections.Counter()
    whole_fields = collections.Counter()
    causes = collections.Counter()
    identical_by_cause = collections.Counter()
    failures = []
    report = []
    for (ident, text), (their_features, their_labels) in zip(texts, traces):
        compared = len(their_labels)
        writer["texts"] += 1
        writer["labels"] += compared
        mine = yomiran.make_label(their_features)
        same = sum(a == b for a, b in zip(mine, their_labels)) if len(mine) == compared else 0
        writer["identical labels"] += same
        if mine == their_labels:
            writer["identical texts"] += 1
        else:
            failures.append(f"writer: {ident} {text}")
            if len(mine) == compared:
                for a, b in zip(mine, their_labels):
                    writer_fields.update(n for n in FIELDS if field(a, n) != field(b, n))

        try:
            our_features = converter.frontend(text)
            our_labels = converter.labels(text)
        except yomiran.Error as error:
            failures.append(f"conversion: {ident} {text}: {error}")
            continue
        whole["texts"] += 1
        whole["labels"] += compared
        why = cause(our_features, their_features, our_labels, their_labels)
        causes[why] += 1
        if our_labels == their_labels:
            identical_by_cause[why] += 1
            whole["identical texts"] += 1
            whole["identical labels"] += compared
            continue
        if [centre(label) for label in our_labels] == [centre(label) for label in their_labels]:
            whole["same phonemes"] += 1
            for a, b in zip(our_labels, their_labels):
                whole["identical labels"] += a == b
                whole_fields.update(n for n in FIELDS if field(a, n) != field(b, n))
        if why == "none":
            failures.append(f"whole: {ident} {text}")
        ours, theirs = first_difference(our_labels, their_labels)
        report.append(f"{ident}\t{text}\t{why}\t{ours}\t{theirs}")

    print(f"texts compared: {writer['texts']} ({writer['labels']} labels of open_jtalk)")
    print(f"writer alone, on open_jtalk's features: {writer['identical texts']} texts and "
          f"{writer['identical labels']} labels identical")
    if writer_fields:
        print("  labels differing by field: " + ", ".join(
            f"{n} {writer_fields[n]}" for n in FIELDS if writer_fields[n]))
    print(f"whole conversion: {whole['identical texts']} texts identical; of the others "
          f"{whole['same phonemes']} have open_jtalk's phonemes; labels identical "
          f"{whole['identical labels']} of {whole['labels']}")
    if whole_fields:
        print("  labels differing by field (texts with the same phonemes): " + ", ".join(
            f"{n} {whole_fields[n]}" for n in FIELDS if whole_fields[n]))
    print("  texts by the first thing their words differ in: " + ", ".join(
        f"{c} {causes[c]}" for c in CAUSES if causes[c]))
    # The texts that share the words with open_jtalk, then also the phrases,
    # and so on: each tier holds the texts whose first difference comes
    # later in CAUSES.
    shares = ["words", "phrases", "readings", "accents", "codes"]
    for k in range(1, len(CAUSES)):
        later = CAUSES[k:]
        texts_in = sum(causes[c] for c in later)
        identical_in = sum(identical_by_cause[c] for c in later)
        print(f"  texts with open_jtalk's {', '.join(shares[:k])}: {texts_in}, "
              f"of them with open_jtalk's labels: {identical_in}")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as out:
            out.write("id\ttext\tcause\tours\topen_jtalk\n")
            out.writelines(line + "\n" for line in report)
    for line in failures:
        print("differs: " + line, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
