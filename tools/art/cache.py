"""Baked files by the hash of what they are made from, shared by all work trees of a user."""

import hashlib
import os
import subprocess
import threading
import time
from pathlib import Path

from pictures import ArtError

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "saltwind" / "art"
KEEP_SECONDS = 14 * 24 * 3600


def entry(recipe, suffix):
    return FOLDER / (hashlib.sha256(recipe.encode()).hexdigest()[:32] + suffix)


def cached(recipe, suffix, make):
    """The file for `recipe`; `make(path)` writes it if nobody has yet."""
    file = entry(recipe, suffix)
    if file.exists():
        file.touch()
        return file
    FOLDER.mkdir(parents=True, exist_ok=True)
    draft = file.with_suffix(f".{os.getpid()}-{threading.get_ident()}{suffix}")
    make(draft)
    draft.replace(file)
    return file


def run(command, origin, stdin=""):
    result = subprocess.run(command, input=stdin, capture_output=True, text=True)
    if result.returncode != 0:
        raise ArtError(f"{origin}: {result.stderr.strip()}")
    return result.stdout


def render(picture):
    """The picture as a PNG file."""
    return cached(
        picture.svg,
        ".png",
        lambda out: run(["rsvg-convert", "-o", out], picture.origin, picture.svg),
    )


def forget_unused():
    for file in FOLDER.glob("*"):
        try:
            if file.stat().st_mtime < time.time() - KEEP_SECONDS:
                file.unlink()
        except FileNotFoundError:
            pass  # Another build was quicker.
