#!/usr/bin/env python3
"""generate.py SCRIPTS OUTPUT ASSETS

Runs `generate(out)` of every script in the folder SCRIPTS. Rows go to OUTPUT/tables and texts to
OUTPUT/text, as CSV files like the handwritten ones; whole files go straight to ASSETS.
"""

import csv
import importlib
import shutil
import sys
from collections import defaultdict
from pathlib import Path

from sources import LANGUAGES


def cell(value):
    if isinstance(value, (list, tuple, range)):
        return ";".join(map(cell, value))
    if isinstance(value, float):
        return f"{value:.6g}"
    return str(int(value) if isinstance(value, int) else value)


def write_csv(path, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    columns = list(dict.fromkeys(column for row in rows for column in row))
    with open(path, "w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(columns)
        writer.writerows([cell(row.get(column, "")) for column in columns] for row in rows)


class Output:
    """What one script makes. Its files are named after it, so a fault can be traced back."""

    def __init__(self, script, assets):
        self.script = script
        self.assets = assets
        self.files = defaultdict(list)

    def row(self, table, **cells):
        self.files[f"tables/{table}.{self.script}.csv"].append(cells)

    def text(self, key, *texts):
        self.files[f"text/{self.script}.csv"].append({"key": key, **dict(zip(LANGUAGES, texts))})

    def asset(self, path, text):
        (self.assets / path).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / path).write_text(text, encoding="utf-8")


def main(scripts, output, assets):
    for folder in (output / "tables", output / "text"):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
    sys.path.insert(0, str(scripts))
    for path in sorted(scripts.glob("*.py")):
        out = Output(path.stem, assets)
        script = importlib.import_module(path.stem)
        if hasattr(script, "generate"):
            script.generate(out)
        for name, rows in out.files.items():
            write_csv(output / name, rows)


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
