#!/usr/bin/env python3
"""pack_texts.py OUTPUT FOLDER...

Turns the key,en,cn,hk files below the folders into one "key = text" table for each language.
A line break is written \\n.
"""

import re
import sys
from pathlib import Path

from hong_kong import slips
from sources import LANGUAGES, Faults, read_texts


def placeholders(text):
    return set(re.findall(r"\{(\d+)[:}]", text.replace("{{", "")))


def check(key, row, faults):
    if not key or key != key.strip() or "=" in key or key.startswith("//"):
        faults.add(row.place, f'"{key}" cannot be a key')
    for language in LANGUAGES:
        if not row[language].strip():
            faults.add(row.place, f'"{key}" has no {language} text')
        elif row[language] != row[language].strip(" \t"):
            # The game trims each text, so a space meant to part a label from what follows is lost.
            faults.add(row.place, f'"{key}" has a space at an end in {language}, which the game '
                       'trims: write a placeholder or a no-break space')
        elif placeholders(row[language]) != placeholders(row["en"]):
            faults.add(row.place, f'"{key}" has other placeholders in {language} than in en')
    for found, better in slips(row["hk"]):
        faults.add(row.place, f'"{key}" has "{found}" in hk, which Hong Kong does not write: write {better}')


def main(output, *folders):
    faults = Faults()
    texts = read_texts(folders, faults)
    for key, row in texts.items():
        check(key, row, faults)
    faults.exit_if_any()

    output = Path(output)
    output.mkdir(parents=True, exist_ok=True)
    for language in LANGUAGES:
        table = "".join(f"{key} = {row[language]}\n" for key, row in texts.items())
        (output / f"{language}.txt").write_text(table, encoding="utf-8")
    (output / "Localization.txt").write_text("\n".join(LANGUAGES) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
