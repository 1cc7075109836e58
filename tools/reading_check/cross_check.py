#!/usr/bin/env python3
"""Lists the NAIST-jdic words whose reading two other dictionaries disagree with.

For every surface of two characters or more with a kanji, among the content
words (nouns, adverbs; not the surfaces of inflected words), the reading NAIST-jdic gives it first (its cheapest
record) is compared with the readings of UniDic (lex_3_1.csv) and SKK
(SKK-JISYO.L, as UTF-8). A surface is listed when neither UniDic nor SKK has
NAIST-jdic's reading at all while both have another one, UniDic's cheapest:
the majority of three independent sources. Readings are compared as the
dictionaries spell them in kana (トウキョウ, not トーキョー).

Each line of the report (UTF-8, tab-separated, a header first):
  surface, naist (its first reading), agreed (the reading UniDic and SKK
  share), naist_has (yes when NAIST-jdic also has the agreed reading under
  another record), dev (occurrences of the surface in the dev text),
  dev_gold (how the dev gold reads it there: agreed, naist, both, neither or
  -), accent (UniDic's accent of the agreed reading), pos (the NAIST-jdic
  record's part of speech).

With --rows it writes instead, for every listed surface that the dev gold
does not read NAIST-jdic's way (dev_gold - or agreed), the table rows that
make the agreed reading the cheapest, each prefixed by its table's name: an
added_words row (surface, reading as pronounced, accent, like, like_pos,
why) where NAIST-jdic lacks the reading, and a homograph_costs row
(surface, reading, pos, cost, why) that puts it below NAIST-jdic's first.
It also writes a homograph_costs row that adds 2000 to every record whose
reading neither UniDic nor SKK has for a surface both know, where
NAIST-jdic has another reading one of them has (解る ホドケル beside ワカル)
and no dev gold reads the surface so. Verbs and adjectives take part in
their base forms, whose kanji stem SKK reads in its okuri-ari entries.

Usage: cross_check.py [--rows] NAIST_WORDS UNIDIC_LEX SKK_UTF8 DEV_TSV > out.tsv
NAIST_WORDS is the output of ymdic-source-words; DEV_TSV the yardstick's
jsut-dev.tsv (id, text, gold phonetic string). tools/reading_check/run makes
all of them from the Debian packages.
"""
import collections
import csv
import re
import sys

CONTENT_POS = ("名詞,一般", "名詞,サ変接続", "名詞,形容動詞語幹", "名詞,副詞可能", "副詞,一般")
INFLECTED = ("動詞", "形容詞")
KANJI = re.compile(r"[\u3400-\u9fff\uf900-\ufaff々]")
KATAKANA_OFFSET = ord("ア") - ord("あ")


def katakana(text):
    return "".join(chr(ord(c) + KATAKANA_OFFSET) if "ぁ" <= c <= "ゖ" else c for c in text)


def spoken(reading):
    """A kana spelling as the phonetic string writes it: long vowels as ー."""
    out = []
    for c in reading:
        if out and c in "アイウエオ":
            vowel = VOWEL.get(out[-1][-1])
            if vowel is not None and (vowel == c or (vowel, c) in (("オ", "ウ"), ("エ", "イ"))):
                out.append("ー")
                continue
        out.append(c)
    return "".join(out)


VOWEL = {}
for row, vowel in zip(
    ("アカサタナハマヤラワガザダバパャ", "イキシチニヒミリギジヂビピ", "ウクスツヌフムユルグズヅブプュ",
     "エケセテネヘメレゲゼデベペ", "オコソトノホモヨロヲゴゾドボポョ"),
    "アイウエオ",
):
    for c in row:
        VOWEL[c] = vowel


def candidates(text):
    return len(text) >= 2 and KANJI.search(text) is not None


Record = collections.namedtuple("Record", "cost reading pronunciation pos order")


def read_naist(path):
    """surface -> list of the content records, in file order."""
    words = collections.defaultdict(list)
    with open(path, encoding="utf-8") as f:
        for order, line in enumerate(f):
            surface, cost, feature = line.rstrip("\n").split("\t")
            fields = feature.split(",")
            if len(fields) < 9 or not candidates(surface):
                continue
            content = ",".join(fields[:2]) in CONTENT_POS
            inflected = fields[0] in INFLECTED and fields[1] == "自立" and fields[5] == "基本形"
            if (content or inflected) and fields[7] != "*":
                pos = ",".join(fields[:4] if content else fields[:6])
                words[surface].append(Record(int(cost), fields[7], fields[8], pos, order))
    return words


def read_unidic(path, surfaces):
    """surface -> {kana reading: (cost, accent, pronunciation)} for the surfaces asked."""
    readings = collections.defaultdict(dict)
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.reader(f):
            if len(row) < 29 or row[0] not in surfaces:
                continue
            kana, accent, pronunciation = row[24], row[28].split(",")[0], row[13]
            if kana in ("", "*"):
                continue
            cost = int(row[3])
            known = readings[row[0]].get(kana)
            if known is None or cost < known[0]:
                readings[row[0]][kana] = (cost, accent, pronunciation)
    return readings


def okurigana_letter(kana):
    """The letter by which SKK keys a kana that follows a kanji stem (る r,
    い i, っ t)."""
    c = chr(ord(kana) - KATAKANA_OFFSET) if "ァ" <= kana <= "ヶ" else kana
    for letter, row in OKURIGANA_ROWS:
        if c in row:
            return letter
    return None


OKURIGANA_ROWS = [
    ("a", "あぁ"), ("i", "いぃ"), ("u", "うぅ"), ("e", "えぇ"), ("o", "おぉ"),
    ("k", "かきくけこ"), ("g", "がぎぐげご"), ("s", "さしすせそ"), ("z", "ざじずぜぞ"),
    ("t", "たちつてとっ"), ("d", "だぢづでど"), ("n", "なにぬねのん"), ("h", "はひふへほ"),
    ("b", "ばびぶべぼ"), ("p", "ぱぴぷぺぽ"), ("m", "まみむめも"), ("y", "やゆよゃゅょ"),
    ("r", "らりるれろ"), ("w", "わを"),
]


def read_skk(path, surfaces, inflected=()):
    """surface -> set of kana readings. An okuri-nasi entry reads its words
    whole; an okuri-ari entry ("わかr /解/") reads the kanji stem of an
    inflected word (of inflected) whose kana ending starts with that letter
    (解る ワカル)."""
    readings = collections.defaultdict(set)
    stems = collections.defaultdict(set)  # (stem, letter) -> stem readings
    for surface in inflected:
        m = re.fullmatch(r"(.*?[^ぁ-ゖ])([ぁ-ゖ]+)", surface)
        if m and okurigana_letter(m.group(2)[0]):
            stems[(m.group(1), okurigana_letter(m.group(2)[0]))]
    okuriNasi = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith(";; okuri-nasi"):
                okuriNasi = True
            if line.startswith(";"):
                continue
            key, _, rest = line.rstrip("\n").partition(" /")
            letter = ""
            if not okuriNasi and key and "a" <= key[-1] <= "z":
                key, letter = key[:-1], key[-1]
            reading = katakana(key)
            if not re.fullmatch(r"[ァ-ヶー]+", reading):
                continue
            for candidate in rest.split("/"):
                word = candidate.split(";")[0]
                if not letter and word in surfaces:
                    readings[word].add(reading)
                elif letter and (word, letter) in stems:
                    stems[(word, letter)].add(reading)
    for surface in inflected:
        m = re.fullmatch(r"(.*?[^ぁ-ゖ])([ぁ-ゖ]+)", surface)
        if not m:
            continue
        ending = katakana(m.group(2))
        for stem in stems.get((m.group(1), okurigana_letter(m.group(2)[0]) or ""), ()):
            readings[surface].add(stem + ending)
    return readings


def read_dev(path):
    lines = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 3:
                lines.append((parts[1], re.sub(r"[/'、。？,+_]", "", parts[2])))
    return lines


def disagreements(naist, unidic, skk, dev):
    """The listed surfaces, each as a dict of the report's columns."""
    for surface in sorted(naist):
        if any(r.pos.count(",") == 5 for r in naist[surface]):
            continue  # an inflected word: its noun records are unknown() material
        records = naist[surface]
        first = min(records, key=lambda r: (r.cost, r.order))
        uni, sk = unidic.get(surface), skk.get(surface)
        if not uni or not sk or first.reading in uni or first.reading in sk:
            continue
        agreed = min(uni, key=lambda kana: uni[kana][0])
        if agreed not in sk:
            continue
        same = [r for r in records if r.reading == agreed]
        count, golds = 0, set()
        for text, gold in dev:
            if surface not in text:
                continue
            count += text.count(surface)
            a, n = spoken(agreed) in gold, spoken(first.reading) in gold
            golds.add("both" if a and n else "agreed" if a else "naist" if n else "neither")
        yield {
            "surface": surface, "naist": first.reading, "agreed": agreed,
            "naist_has": "yes" if same else "no", "dev": count,
            "dev_gold": "-" if not golds else golds.pop() if len(golds) == 1 else "mixed",
            "accent": uni[agreed][1], "pos": first.pos,
            "first": first, "same": min(same, key=lambda r: r.cost) if same else None,
            "records": records, "pronunciation": uni[agreed][2],
        }


def dev_reads(dev, surface, reading):
    """The number of dev sentences with surface whose gold holds reading."""
    return sum(1 for text, gold in dev if surface in text and spoken(reading) in gold)


def unknown(naist, unidic, skk, dev):
    """The records whose reading neither UniDic nor SKK knows for a surface
    both know, where NAIST-jdic has a reading of it that one of them knows
    (解る ホドケル beside ワカル): (record, surface, the known readings)."""
    for surface in sorted(naist):
        uni, sk = unidic.get(surface), skk.get(surface)
        if not uni or not sk:
            continue
        known = set(uni) | {spoken(u[2]) for u in uni.values()} | sk
        records = naist[surface]
        if not any(r.reading in known for r in records):
            continue
        for record in records:
            if record.reading in known or spoken(record.reading) in known:
                continue
            if dev_reads(dev, surface, record.reading):
                continue
            yield record, surface, sorted(set(uni) | sk)


UNKNOWN_PENALTY = 2000
POS_MARGIN = 1000
COLUMNS = ["surface", "naist", "agreed", "naist_has", "dev", "dev_gold", "accent", "pos"]
WHY = ("UniDic 3.1.1 and SKK-JISYO.L both read %s %s; NAIST-jdic's %s is in neither "
       "(tools/reading_check)")


def fix_rows(entry):
    """The rows that make the agreed reading the cheapest: (added word or
    None, cost row)."""
    surface, first = entry["surface"], entry["first"]
    why = WHY % (surface, entry["agreed"], first.reading)
    if entry["same"] is not None:
        # Below the first record: by 1 within its part of speech, whose
        # connections are the same; by a margin of their differences under
        # another.
        record = entry["same"]
        change = first.cost - record.cost - (1 if record.pos == first.pos else POS_MARGIN)
        return None, [surface, record.pronunciation, record.pos, str(change), why]
    # The added word copies the first record of its part of speech in file
    # order (added_words.h); its cost then goes below the cheapest record's.
    pos = first.pos
    copied = min((r for r in entry["records"] if r.pos == pos), key=lambda r: r.order)
    accent = entry["accent"] if entry["accent"].isdigit() else "0"
    pronunciation = entry["pronunciation"]
    added = [surface, pronunciation, accent, surface, pos, why]
    return added, [surface, pronunciation, pos, str(first.cost - copied.cost - 1), why]


def main(argv):
    rows = "--rows" in argv
    argv = [a for a in argv if a != "--rows"]
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    naist = read_naist(argv[1])
    surfaces = set(naist)
    unidic = read_unidic(argv[2], surfaces)
    inflected = {w for w, records in naist.items() if any(r.pos.count(",") == 5 for r in records)}
    skk = read_skk(argv[3], surfaces, inflected)
    dev = read_dev(argv[4])
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    if not rows:
        out.writerow(COLUMNS)
    for entry in disagreements(naist, unidic, skk, dev):
        if not rows:
            out.writerow([entry[c] for c in COLUMNS])
        elif entry["dev_gold"] in ("-", "agreed"):
            added, cost = fix_rows(entry)
            if added is not None:
                out.writerow(["added_words"] + added)
            out.writerow(["homograph_costs"] + cost)
    if rows:
        for record, surface, readings in unknown(naist, unidic, skk, dev):
            why = "neither UniDic 3.1.1 nor SKK-JISYO.L reads %s %s; they read it %s " \
                  "(tools/reading_check)" % (surface, record.reading, ", ".join(readings))
            out.writerow(["homograph_costs", surface, record.pronunciation, record.pos,
                          str(UNKNOWN_PENALTY), why])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
