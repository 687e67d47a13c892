#!/usr/bin/env python3
"""Bakes content/art into PNG atlases, one set of pages and one index for each folder."""

import argparse
import collections
import concurrent.futures
import dataclasses
import multiprocessing
import os
import pickle
import shutil
import sys
import traceback
from pathlib import Path

sys.dont_write_bytecode = True

import cache
from pictures import ArtError, Picture, libraries_for, pictures_of, sources

PAGE_SIDE = 2048
LARGEST_SIDE = 4096
# Each sprite's edge is repeated this far, so that smaller mip levels do not mix neighbours.
PADDING = 4
INDEX = "atlas.txt"


def stamp(file):
    return os.stat(file).st_mtime_ns if os.path.exists(file) else None


@dataclasses.dataclass
class Reading:
    """A source's pictures, with the files they came from: a script may read tables too."""

    pictures: list
    libraries: list
    stamps: dict

    def is_fresh(self, source, art):
        return self.libraries == libraries_for(source, art) and all(
            stamp(file) == then for file, then in self.stamps.items()
        )


def read_source(source, art):
    """Runs in a process of its own, so that a script's imports are all seen afresh."""
    opened = {str(source)}

    def note(event, arguments):
        if event in ("open", "os.scandir", "os.listdir") and isinstance(arguments[0], (str, Path)):
            opened.add(os.path.abspath(arguments[0]))

    sys.addaudithook(note)
    try:
        pictures = pictures_of(source, art)
    except ArtError:
        raise
    except Exception:
        raise ArtError(f"{source}: {traceback.format_exc(limit=-3)}") from None
    inputs = {f for f in opened if Path(f).is_relative_to(art.parent.parent)}
    inputs -= {str(folder) for folder in source.parents}
    return Reading(pictures, libraries_for(source, art), {f: stamp(f) for f in inputs})


def read_all(art, earlier, jobs):
    readings = {s: earlier[s] for s in sources(art) if s in earlier and earlier[s].is_fresh(s, art)}
    stale = [source for source in sources(art) if source not in readings]
    if stale:
        with multiprocessing.get_context("fork").Pool(jobs, maxtasksperchild=1) as pool:
            fresh = pool.starmap(read_source, [(source, art) for source in stale], chunksize=1)
        readings.update(zip(stale, fresh))
    return readings


def by_folder(readings):
    folders = collections.defaultdict(dict)
    for source in sorted(readings):
        for picture in readings[source].pictures:
            folder, _, name = picture.path.rpartition("/")
            if name in folders[folder]:
                first = folders[folder][name].origin
                raise ArtError(f'{picture.origin}: "{picture.path}" is already drawn at {first}')
            folders[folder][name] = picture
    return dict(folders)


@dataclasses.dataclass
class Tile:
    """The part of a rendered picture that goes on a page, and where."""

    name: str
    picture: Picture
    png: Path
    whole: tuple
    crop: tuple  # x, y, width, height
    place: tuple = (0, 0)

    def footprint(self):
        return tuple((side + 2 * PADDING + 3) // 4 * 4 for side in self.crop[2:])

    def index_line(self):
        per_pixel = [design / pixels for design, pixels in zip(self.picture.size, self.whole)]
        width, height = (self.crop[2 + i] * per_pixel[i] for i in (0, 1))
        pivot_x, pivot_y = (self.picture.pivot[i] - self.crop[i] * per_pixel[i] for i in (0, 1))
        values = (*self.place, *self.crop[2:], width, height, pivot_x / width, 1 - pivot_y / height)
        return f"sprite {' '.join(f'{v:g}' for v in values + self.picture.border)} {self.name}\n"


def make_tile(name, picture, tool):
    png = cache.render(picture)
    with png.open("rb") as file:
        header = file.read(24)
    whole = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
    if max(whole) + 2 * PADDING > LARGEST_SIDE:
        raise ArtError(f"{picture.origin}: {whole[0]}x{whole[1]} is too large; lower its scale")
    crop = (0, 0, *whole)
    if picture.trim:
        bounds = cache.cached(
            f"bounds {png.name}",
            ".txt",
            lambda out: out.write_text(cache.run([tool, "bounds", png], picture.origin)),
        )
        crop = tuple(map(int, bounds.read_text().split()))
    return Tile(name, picture, png, whole, crop)


def pack(tiles):
    """Shelves, tallest first. A tile larger than a page gets one to itself."""
    pages, x, y, shelf = [[]], 0, 0, 0
    for tile in sorted(tiles, key=lambda t: (-t.footprint()[1], t.name)):
        width, height = tile.footprint()
        if x + width > PAGE_SIDE:
            x, y, shelf = 0, y + shelf, 0
        if y + height > PAGE_SIDE and pages[-1]:
            pages.append([])
            x = y = shelf = 0
        tile.place = (x + PADDING, y + PADDING)
        pages[-1].append(tile)
        x, shelf = x + width, max(shelf, height)
    return pages


def page_size(tiles):
    return [max(t.place[i] - PADDING + t.footprint()[i] for t in tiles) for i in (0, 1)]


def compose(tiles, tool):
    plan = "{} {} {}\n".format(*page_size(tiles), PADDING)
    plan += "".join(f"{' '.join(map(str, t.crop + t.place))} {t.png}\n" for t in tiles)
    return cache.cached(plan, ".png", lambda out: cache.run([tool, "compose", out], "atlas", plan))


def remove_atlas(folder):
    for file in [folder / INDEX, *folder.glob("atlas-*.png")]:
        file.unlink(missing_ok=True)


def write_atlas(folder, pictures, tool, threads):
    pages = pack(threads.map(lambda name: make_tile(name, pictures[name], tool), pictures))
    images = list(threads.map(lambda tiles: compose(tiles, tool), pages))
    folder.mkdir(parents=True, exist_ok=True)
    remove_atlas(folder)
    index = ""
    for number, (tiles, image) in enumerate(zip(pages, images)):
        shutil.copyfile(image, folder / f"atlas-{number}.png")
        index += "page {} {} atlas-{}.png\n".format(*page_size(tiles), number)
        index += "".join(tile.index_line() for tile in tiles)
    (folder / INDEX).write_text(index)


def load_state(file, version):
    """What the last bake read, unless the baker has changed since."""
    try:
        then, readings = pickle.loads(file.read_bytes())
        return readings if then == version else {}
    except (OSError, EOFError, ValueError, AttributeError, pickle.UnpicklingError):
        return {}


def bake(art, out, state_file, tool, jobs):
    version = [stamp(file) for file in sorted(Path(__file__).parent.glob("*.py"))]
    earlier = load_state(state_file, version)
    readings = read_all(art, earlier, jobs)
    folders, baked = by_folder(readings), by_folder(earlier)

    for index in list(out.rglob(INDEX)):
        if "/".join(index.parent.relative_to(out).parts) not in folders:
            remove_atlas(index.parent)
    with concurrent.futures.ThreadPoolExecutor(jobs) as threads:
        for folder, pictures in folders.items():
            if pictures != baked.get(folder) or not (out / folder / INDEX).exists():
                write_atlas(out / folder, pictures, tool, threads)

    if readings != earlier:
        state_file.write_bytes(pickle.dumps((version, readings)))
    if not earlier:
        cache.forget_unused()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("art", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--state", type=Path, required=True, help="remembers the last bake")
    parser.add_argument("--tool", required=True, help="the saltwind-atlas program")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    try:
        bake(options.art.resolve(), options.out, options.state, options.tool, options.jobs)
    except ArtError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
