#!/usr/bin/env python3
"""Puts the rows cross_check.py --rows wrote into the build's tables.

Usage: apply_rows.py RULES_DIR ROWS_TSV

In added_words.tsv and homograph_costs.tsv of RULES_DIR, everything from the
first line "# Readings cross-checked" on is the cross-check's block: its
comment lines stay and its rows become the rows of ROWS_TSV for that table
(their first field names it). The rest of each table is left as it is.
"""
import sys

MARK = "# Readings cross-checked"
TABLES = ("added_words", "homograph_costs")


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[2], encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    for table in TABLES:
        path = "%s/%s.tsv" % (argv[1], table)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        start = text.find(MARK)
        if start < 0:
            sys.stderr.write("%s: no line %r\n" % (path, MARK))
            return 1
        comments = [line for line in text[start:].split("\n") if line.startswith("#")]
        body = ["\t".join(row[1:]) for row in rows if row[0] == table]
        with open(path, "w", encoding="utf-8") as f:
            f.write(text[:start] + "\n".join(comments + body) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
