"""A skeleton for every set of every building, and for every actor of cast.txt."""

import re
from pathlib import Path

from Buildings import _looks
from Buildings._kinds import KINDS

CAST = Path(__file__).with_name("cast.txt")


def skeletons():
    for draw in KINDS.values():
        folder = f"Buildings/{draw.__name__}"
        for scenery in _looks.drawn(draw).sets:
            yield f"{folder}/{scenery.name}", _looks.skeleton_text(folder, scenery)
    for name, people, text in re.findall(r"^== (\S+): (.*)\n((?:(?!==).*\n)*)", CAST.read_text(), re.M):
        for person in people.split():
            yield f"Buildings/{name.format(person)}", f"use Folk/{person}\nuse rigs/actor\n{text}"
