"""The rows of a MeCab user-dictionary CSV, as OpenJTalk's dictionary
writes them, turned into the lines of a word list (yomiran.userdic).

A row: surface, left context id, right context id, cost, part of speech
(four fields), conjugation type, conjugation form, base form, reading,
pronunciation, and optionally accent/morae and the accent-combination rule:

    ＧＮＵ,,,1,名詞,一般,*,*,*,*,ＧＮＵ,グヌー,グヌー,2/3,*

becomes the word-list line "ＧＮＵ,グ'ヌー,0". The part of speech picks the
word-list number; the pronunciation (or the reading where it is "*") with
the accent gives the reading. The context ids, the cost and the
accent-combination rule are not carried: the system dictionary gives every
part of speech its ids, and the converter its own word costs and accent
rules. A row the word list cannot hold raises ValueError naming the line.
"""

import csv

from . import _yomiran

_FIELDS = 13  # up to the pronunciation; accent and rule may follow
_UNSET = ("", "*")
_DEVOICED = "’"
_ADJECTIVE = "形容詞,自立,*,*"


class _Refused(ValueError):
    pass


def _reading(row):
    reading = row[12] if row[12] not in _UNSET else row[11]
    reading = reading.replace(_DEVOICED, "")
    if reading in _UNSET:
        raise _Refused("it has neither a pronunciation nor a reading")
    morae = _yomiran.katakana_morae(reading)
    if not morae:
        raise _Refused(f"its pronunciation {reading} is not katakana")
    accent_field = row[13] if len(row) > 13 else "*"
    if accent_field in _UNSET:
        return reading
    accent = accent_field.split("/")[0]
    if not accent.isdigit():
        raise _Refused(f"its accent {accent_field} is not accent/morae, as 2/3")
    accent = int(accent)
    if accent > len(morae):
        raise _Refused(f"its accent {accent} is past the last of the {len(morae)} morae "
                       f"of {reading}")
    return "".join(morae[:accent]) + ("'" if accent else "") + "".join(morae[accent:])


def _word_list_line(row):
    if len(row) < _FIELDS:
        raise _Refused(f"it has {len(row)} fields, not the {_FIELDS} to the pronunciation")
    surface = row[0]
    if surface in _UNSET or any(c in surface for c in ',"\r\n'):
        raise _Refused(f"its surface {surface!r} cannot be written in a word list")
    pos = ",".join(row[4:8])
    number = _yomiran.part_of_speech_number(pos)
    if number < 0:
        raise _Refused(f"the part of speech {pos} has no number in the word list, which "
                       "takes nouns, names, pronouns, adverbs, prefixes, conjunctions, "
                       "adnominals, symbols, interjections and adjectives")
    if row[8] not in _UNSET and not (pos == _ADJECTIVE and row[9] == "基本形"):
        raise _Refused(f"its conjugation {row[8]},{row[9]} cannot be carried: the word "
                       "list takes words that do not conjugate and adjectives in their "
                       "base form (基本形)")
    return f"{surface},{_reading(row)},{number}"


def word_list_lines(csv_path):
    """The word-list lines of the rows of the CSV file csv_path (UTF-8),
    one per row; empty lines are skipped. Raises ValueError at the first
    row that cannot be carried, naming its line."""
    lines = []
    with open(csv_path, encoding="utf-8", newline="") as rows:
        reader = csv.reader(rows)
        for row in reader:
            if not row or row == [""]:
                continue
            try:
                lines.append(_word_list_line(row))
            except _Refused as refusal:
                raise ValueError(f"{csv_path}: line {reader.line_num}: {','.join(row)}: "
                                 f"{refusal}") from None
    return lines
