#!/usr/bin/env python3
"""veltrano-cli calc --format csv --csv-locale nl, read as another program reads it: Python's csv
module with ';' as the delimiter. Every row has the cells of the default output, the numbers with a
decimal comma and the same value. Arguments: the program, a cable schedule."""

import csv
import io
import subprocess
import sys


def run(*args):
    return subprocess.run([sys.argv[1], "calc", "--format", "csv", *args, sys.argv[2]],
                          check=True, capture_output=True).stdout


def main():
    nl = run("--csv-locale", "nl")
    en = run()
    assert nl.startswith(b"\xef\xbb\xbf"), "no byte order mark"
    assert not en.startswith(b"\xef\xbb\xbf"), "a byte order mark in the default output"
    rows_nl = list(csv.reader(io.StringIO(nl.decode("utf-8-sig"), newline=""), delimiter=";"))
    rows_en = list(csv.reader(io.StringIO(en.decode("utf-8"), newline=""), delimiter=","))
    assert len(rows_nl) == len(rows_en) > 1, (len(rows_nl), len(rows_en))
    assert rows_nl[0] == rows_en[0], rows_nl[0]
    assert "ΔU (%)" in rows_nl[0] and "Geleidertemperatuur (°C)" in rows_nl[0], rows_nl[0]
    numbers = 0
    for a, b in zip(rows_nl[1:], rows_en[1:]):
        assert len(a) == len(b) == 8, (a, b)
        for k, (x, y) in enumerate(zip(a, b)):
            if 2 <= k <= 4 and y:
                assert "." not in x and float(x.replace(",", ".")) == float(y), (x, y)
                numbers += 1
            else:
                assert x == y, (x, y)
    assert numbers > 0
    print(f"{len(rows_nl) - 1} rows, {numbers} numbers read back")


if __name__ == "__main__":
    main()
