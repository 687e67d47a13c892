#!/usr/bin/env python3
"""Brings content/skeletons and content/particles into the assets.

Skeleton and particle files are copied as they are. A Python script among the skeletons may define
`skeletons()`, which yields a resource path and the text for each figure of a family.
"""

import argparse
import runpy
import sys
from pathlib import Path

sys.dont_write_bytecode = True


def files_of(folder, suffix):
    return {file.relative_to(folder): file.read_text() for file in folder.rglob(f"*{suffix}")}


def skeletons_of(folder):
    files = files_of(folder, ".skel")
    for script in sorted(folder.rglob("[!_]*.py")):
        for path, text in runpy.run_path(str(script))["skeletons"]():
            if files.setdefault(Path(f"{path}.skel"), text) is not text:
                sys.exit(f"{script}: there already is a skeleton '{path}'")
    return files


def mirror(files, folder):
    """Makes the folder hold just these files, and touches only those that differ."""
    folder.mkdir(parents=True, exist_ok=True)
    for stale in [file for file in folder.rglob("*") if file.is_file()]:
        if stale.relative_to(folder) not in files:
            stale.unlink()
    for path, text in files.items():
        target = folder / path
        if not target.exists() or target.read_text() != text:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path)
    parser.add_argument("assets", type=Path)
    options = parser.parse_args()
    # Generators may import the art's own modules, so that joints and pictures cannot drift apart.
    sys.path.insert(0, str(options.content / "art"))
    mirror(skeletons_of(options.content / "skeletons"), options.assets / "skeletons")
    mirror(files_of(options.content / "particles", ".fx"), options.assets / "particles")


if __name__ == "__main__":
    main()
