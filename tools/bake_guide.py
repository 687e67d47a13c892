#!/usr/bin/env python3
"""Checks the guide's script and copies it into the assets: bake_guide.py SOURCE_DIR ASSETS_DIR.

Fails, with file and line, on a missing text, role, list or page, and on an arrow key that no layout
has a target for.
"""

import sys
from pathlib import Path

from bake_layouts import find_all, mirror, read_elements, read_text_keys


def check(script, source, assets):
    problems = []
    elements = read_elements(script, problems)
    layouts = list((source / "content/layouts").rglob("*.xml"))

    def names_of(wanted):
        return {attributes["name"] for _, tag, attributes in elements if tag == wanted}

    known = {
        ("Say", "text"): read_text_keys(assets),
        ("Say", "who"): names_of("Role"),
        ("Use", "list"): names_of("List"),
        ("Page", "name"): {path.stem for path in layouts},
        ("Point", "at"): {target.split(":")[0] for targets in find_all(r'targets="([^"]*)"', layouts)
                          for target in targets.split()},
    }
    for line, tag, attributes in elements:
        problems += [f'{script}:{line}: no such {name}: "{attributes.get(name)}"'
                     for (owner, name), values in known.items()
                     if owner == tag and attributes.get(name) not in values]
    return problems


def main():
    source, assets = map(Path, sys.argv[1:])
    folder = source / "content/guide"
    # The tutorial, the tutorial of each type of event in Events/<type>.xml, and the new world's.
    scripts = [folder / "tutorial.xml", *sorted((folder / "Events").glob("*.xml")),
               *sorted((folder / "NewWorld").glob("*.xml"))]
    mirror(scripts, folder, assets / "Guide")
    sys.exit("\n".join(problem for script in scripts
                       for problem in check(script, source, assets)) or None)


if __name__ == "__main__":
    main()
