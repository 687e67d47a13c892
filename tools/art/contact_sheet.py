#!/usr/bin/env python3
"""Shows pictures side by side with their names, straight from content/art, without a build.

    tools/art/contact_sheet.py sheet.png PropIcon/ 'ResCards/*head*'
"""

import argparse
import base64
import concurrent.futures
import fnmatch
import html
import math
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import cache
from bake_art import read_all
from pictures import ArtError

ART = Path(__file__).resolve().parents[2] / "content" / "art"
SHEET_WIDTH = 1800
MARGIN = 8
LABEL_HEIGHT = 22


def cell(picture, png, x, y, side):
    zoom = min(2, (side - 2 * MARGIN) / max(picture.size))
    width, height = (length * zoom for length in picture.size)
    data = base64.b64encode(png.read_bytes()).decode()
    return (
        f'<image x="{x + (side - width) / 2}" y="{y + (side - height) / 2}" width="{width}" '
        f'height="{height}" href="data:image/png;base64,{data}"/>'
        f'<text x="{x + side / 2}" y="{y + side + 12}" font-family="Cabin" font-size="15" '
        f'text-anchor="middle">{html.escape(picture.path.rpartition("/")[2])}</text>'
    )


def sheet(pictures, side, background):
    columns = min(len(pictures), max(1, SHEET_WIDTH // side))
    row_height = side + LABEL_HEIGHT
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as threads:
        pngs = list(threads.map(cache.render, pictures))
    cells = "".join(
        cell(picture, png, i % columns * side, i // columns * row_height, side)
        for i, (picture, png) in enumerate(zip(pictures, pngs))
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * side}" '
        f'height="{math.ceil(len(pictures) / columns) * row_height}">'
        f'<rect width="100%" height="100%" fill="{background}"/>{cells}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("patterns", nargs="+", help="starts of resource paths; * is a wildcard")
    parser.add_argument("--cell", type=int, default=180, help="pixels for each picture")
    parser.add_argument("--background", default="#d9c79b")
    options = parser.parse_args()
    try:
        pictures = [
            picture
            for reading in read_all(ART, {}, os.cpu_count()).values()
            for picture in reading.pictures
            if any(fnmatch.fnmatchcase(picture.path, p + "*") for p in options.patterns)
        ]
        if not pictures:
            raise ArtError("no picture matches")
        svg = sheet(pictures, options.cell, options.background)
        cache.run(["rsvg-convert", "--unlimited", "-o", options.out], options.out, svg)
    except ArtError as error:
        sys.exit(f"error: {error}")
    print(f"{len(pictures)} pictures in {options.out}")


if __name__ == "__main__":
    main()
