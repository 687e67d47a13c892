#!/usr/bin/env python3
"""Bakes content/art into atlases: for each folder, a file of tiles and their index."""

import argparse
import collections
import concurrent.futures
import dataclasses
import itertools
import multiprocessing
import os
import pickle
import shutil
import struct
import sys
import traceback
from pathlib import Path

sys.dont_write_bytecode = True

import cache
from pictures import ArtError, Picture, libraries_for, pictures_of, sources

# With its padding, a picture must fit a texture of 4096.
LARGEST_SIDE = 4088
INDEX = "atlas.txt"
TILES = "atlas.tiles"
# Part of every cached atlas's name. Raise it when engine/draw/tile_format.h changes.
TILE_FORMAT = 3
LEVELS = 3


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
    """The part of a rendered picture that goes into the atlas."""

    name: str
    picture: Picture
    png: Path
    whole: tuple
    crop: tuple  # x, y, width, height

    def index_line(self, offset, lengths):
        per_pixel = [design / pixels for design, pixels in zip(self.picture.size, self.whole)]
        width, height = (self.crop[2 + i] * per_pixel[i] for i in (0, 1))
        pivot_x, pivot_y = (self.picture.pivot[i] - self.crop[i] * per_pixel[i] for i in (0, 1))
        values = (*self.crop[2:], width, height, pivot_x / width, 1 - pivot_y / height)
        numbers = " ".join(f"{value:g}" for value in values + self.picture.border)
        return f"sprite {offset} {' '.join(map(str, lengths))} {numbers} {self.name}\n"


def make_tile(name, picture, tool):
    png = cache.render(picture)
    with png.open("rb") as file:
        header = file.read(24)
    whole = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
    if max(whole) > LARGEST_SIDE:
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


def pack(tiles, tool):
    plan = "".join(f"{' '.join(map(str, tile.crop))} {tile.png}\n" for tile in tiles)
    return cache.cached(
        f"{TILE_FORMAT} {plan}", ".tiles", lambda out: cache.run([tool, "pack", out], "atlas", plan)
    )


def remove_atlas(folder):
    for file in folder.glob("atlas*.*"):
        file.unlink()


def write_atlas(folder, tiles, tool):
    packed = pack(tiles, tool)
    entry = struct.Struct(f"={LEVELS}I")
    lengths = list(entry.iter_unpack(packed.read_bytes()[-entry.size * len(tiles) :]))
    offsets = itertools.accumulate(map(sum, lengths), initial=0)
    folder.mkdir(parents=True, exist_ok=True)
    remove_atlas(folder)
    shutil.copyfile(packed, folder / TILES)
    (folder / INDEX).write_text("".join(map(Tile.index_line, tiles, offsets, lengths)))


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
        writes = []
        for folder, pictures in folders.items():
            if pictures != baked.get(folder) or not (out / folder / INDEX).exists():
                tiles = list(threads.map(lambda item: make_tile(*item, tool), pictures.items()))
                writes.append(threads.submit(write_atlas, out / folder, tiles, tool))
        for write in writes:
            write.result()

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
