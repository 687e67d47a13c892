"""Reads the content's CSV files, remembering the file and line that each row came from."""

import csv
import sys
from pathlib import Path

LANGUAGES = ("en", "cn", "hk")


class Row(dict):
    """A row's cells by column name. A column that the file leaves out reads as empty."""

    def __init__(self, cells, place):
        super().__init__(cells)
        self.place = place

    def __missing__(self, column):
        return ""

    def int(self, column):
        return int(self[column] or 0)

    def list(self, column):
        return self[column].split(";") if self[column] else []

    def ints(self, column):
        return [int(part) for part in self.list(column)]


class Faults:
    """Collects what is wrong, so that one build reports all of it."""

    def __init__(self):
        self.lines = []

    def add(self, place, message):
        self.lines.append(f"{place}: {message}")

    def exit_if_any(self):
        if self.lines:
            sys.exit("\n".join(dict.fromkeys(self.lines)))


def read_rows(path, faults):
    """One row to a line. Blank lines and lines that begin with "#" are skipped."""
    header = None
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = next(csv.reader([line]))
        place = f"{path}:{number}"
        if header is None:
            header = cells
        elif len(cells) != len(header):
            faults.add(place, f"{len(cells)} cells under {len(header)} columns (an unquoted comma?)")
        else:
            yield Row(zip(header, cells), place)


def read_texts(folders, faults):
    """Every text row below the folders, by key."""
    texts = {}
    for folder in folders:
        for path in sorted(Path(folder).rglob("*.csv")):
            for row in read_rows(path, faults):
                first = texts.setdefault(row["key"], row)
                if first is not row:
                    faults.add(row.place, f'the key "{row["key"]}" is taken by {first.place}')
    return texts
