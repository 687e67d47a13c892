#!/usr/bin/env python3
"""Measures the real game in a window under Xvfb: first frame, how long the loading screen stands,
first answered tap, memory, what it writes while left alone at the island, and CPU and writing
while minimised.

    bench/window.py [BUILD_FOLDER] [--shot FILE.xwd] [--idle-minutes 5]

Needs the Debian packages xvfb and xdotool, and both saltwind and saltwind-drive built.
"""

import argparse
import contextlib
import ctypes
import json
import mmap
import os
import shutil
import statistics
import subprocess
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
LATE_GAME = HERE / "late_game.json"
WIDTH, HEIGHT = 1280, 720
STARTS = 5
LOADING_SECONDS = 20
WATCH_SECONDS = 10
IDLE_MINUTES = 5
# The bag's button on the home screen's bottom bar, tapped over and over from the start.
BAG_BUTTON = (270, 651)
TAP_SECONDS = 0.02
TAPPING_SECONDS = 12


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def display(folder):
    """An X server of our own, and its screen as a file."""
    command = f"Xvfb -displayfd 1 -noreset -screen 0 {WIDTH}x{HEIGHT}x24 -fbdir".split() + [folder]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        yield folder / "Xvfb_screen0"


def probe_of(pixels):
    """A pixel of the loading screen's backdrop, which holds still until the cover comes."""
    return len(pixels) - (HEIGHT // 4 * WIDTH + WIDTH // 4) * 4


def wait_for_picture(screen, shown):
    with screen.open("rb") as file, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ) as pixels:
        probe = probe_of(pixels)
        deadline = time.monotonic() + LOADING_SECONDS
        while any(pixels[probe : probe + 3]) != shown:
            if time.monotonic() > deadline:
                raise SystemExit("the window did not " + ("appear" if shown else "go"))
            time.sleep(0.002)


def time_loading_screen(game, screen):
    """From the loading screen's first frame until the cover starts to come over it."""
    wait_for_picture(screen, shown=False)
    with screen.open("rb") as file, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ) as pixels:
        probe = probe_of(pixels)
        with running(game):
            wait_for_picture(screen, shown=True)
            shown, first = time.monotonic(), pixels[probe : probe + 3]
            deadline = shown + LOADING_SECONDS
            while pixels[probe : probe + 3] == first:
                if time.monotonic() > deadline:
                    raise SystemExit("the cover did not come")
                time.sleep(0.002)
            return time.monotonic() - shown


def bottom_bar(pixels):
    """The buttons of the home screen's bottom bar, which hold still, as seen now."""
    base = len(pixels) - WIDTH * HEIGHT * 4
    return [
        pixels[base + (y * WIDTH + x) * 4 + channel]
        for y in range(612, 692, 8)
        for x in range(30, 620, 8)
        for channel in range(3)
    ]


def difference(seen, home):
    return sum(abs(a - b) for a, b in zip(seen, home)) / len(home)


def keep_tapping(stop, x, y):
    """Presses and lets go through the X server's test extension, as a finger would, until told."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    test = ctypes.cdll.LoadLibrary("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    test.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p] + [ctypes.c_int] * 3 + [ctypes.c_ulong]
    test.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    server = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
    test.XTestFakeMotionEvent(server, -1, x, y, 0)
    while not stop.wait(TAP_SECONDS):
        for pressed in (True, False):
            test.XTestFakeButtonEvent(server, 1, pressed, 0)
        x11.XFlush(server)
    x11.XCloseDisplay(server)


def time_first_tap(game, screen, home):
    """From the start until the cover has gone and the home screen stands, and until the bag opens
    for a tap. The taps begin with the game, and only those after the cover count."""
    wait_for_picture(screen, shown=False)
    with screen.open("rb") as file, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ) as pixels:
        began = time.monotonic()
        stop = threading.Event()
        with running(game):
            tapper = threading.Thread(target=keep_tapping, args=(stop, *BAG_BUTTON))
            tapper.start()
            uncovered = None
            try:
                while time.monotonic() - began < TAPPING_SECONDS:
                    now, seen = time.monotonic() - began, difference(bottom_bar(pixels), home)
                    if uncovered is None and seen < 1:
                        uncovered = now
                    elif uncovered is not None and seen > 30:
                        return uncovered, now
                    time.sleep(0.002)
            finally:
                stop.set()
                tapper.join()
    raise SystemExit("no tap was answered")


def cpu_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_percent(process):
    before = cpu_seconds(process)
    time.sleep(WATCH_SECONDS)
    return 100 * (cpu_seconds(process) - before) / WATCH_SECONDS


def resident_mib(process):
    pages = int(Path(f"/proc/{process.pid}/statm").read_text().split()[1])
    return pages * mmap.PAGESIZE / 2**20


def written_bytes(process):
    """What the kernel counts as sent to the disk for the game: a save is synced as it ends."""
    lines = Path(f"/proc/{process.pid}/io").read_text().splitlines()
    counts = dict(line.split(": ") for line in lines)
    return int(counts["write_bytes"])


def watch_saving(process, data, seconds):
    """Bytes written over that long, and the saves among them: each one adds to the save's log."""
    log = data / "save.db-wal"
    touched = lambda: log.stat().st_mtime_ns if log.exists() else 0
    before, saves, stamp = written_bytes(process), 0, touched()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        time.sleep(0.05)
        if (now := touched()) != stamp:
            saves, stamp = saves + 1, now
    return written_bytes(process) - before, saves


def time_first_frame(game, screen):
    wait_for_picture(screen, shown=False)
    began = time.monotonic()
    with running(game) as process:
        wait_for_picture(screen, shown=True)
        return time.monotonic() - began, cpu_seconds(process)


def store_late_game(build, folder, data):
    """As if it had been played a moment ago, so that no absence or gift is waiting."""
    record = json.loads(Path(os.environ.get("SALTWIND_BENCH_SAVE", LATE_GAME)).read_text())
    now = record["lastSavedTime"] = int(time.time())
    record["signInVo"] |= {"lastSignInTime": now, "canClaimDayNum": 0}
    (folder / "save.json").write_text(json.dumps(record))
    drive = [build / "saltwind-drive", *data, "--from", folder / "save.json", "--now", str(now)]
    subprocess.run([*drive, "run", "-"], input=b"wait 2\n", stdout=subprocess.DEVNULL, check=True)


def measure(build, folder, shot, idle_minutes):
    data = ["--data-dir", folder / "data"]
    store_late_game(build, folder, data)
    game = [build / "saltwind", *data, "--size", f"{WIDTH}x{HEIGHT}"]
    with display(folder) as screen:
        wall, cpu = zip(*(time_first_frame(game, screen) for _ in range(STARTS)))
        print(f"first frame: {statistics.median(wall):.2f} s, {statistics.median(cpu):.2f} s of CPU")
        standing = [time_loading_screen(game, screen) for _ in range(STARTS)]
        print(f"loading screen: {statistics.median(standing):.2f} s until the cover starts "
              f"(longest {max(standing):.2f})")
        with running(game) as process:
            time.sleep(LOADING_SECONDS)
            print(f"CPU at the home screen: {cpu_percent(process):.0f}% of a core")
            print(f"resident at the home screen: {resident_mib(process):.0f} MiB")
            with screen.open("rb") as file, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ) as pixels:
                home = bottom_bar(pixels)
            if shot:
                shutil.copyfile(screen, shot)
            if idle_minutes > 0:
                written, saves = watch_saving(process, folder / "data", idle_minutes * 60)
                print(f"left alone at the island: {saves} saves in {idle_minutes:g} minutes, "
                      f"{written * 60 / idle_minutes / 1e6:.1f} MB an hour")
            # With no window manager, minimising comes down to unmapping.
            subprocess.run("xdotool search --name Saltwind windowunmap".split(), check=True)
            time.sleep(2)
            written = written_bytes(process)
            cpu = cpu_percent(process)
            written = written_bytes(process) - written
            print(f"CPU while minimised: {cpu:.1f}% of a core, "
                  f"{written} bytes written in {WATCH_SECONDS} s")
        uncovered, answered = zip(*(time_first_tap(game, screen, home) for _ in range(STARTS)))
        after = [tap - gone for gone, tap in zip(uncovered, answered)]
        print(f"first tap answered: {statistics.median(answered):.2f} s from the start, "
              f"{statistics.median(after):.2f} s after the cover has gone (longest {max(after):.2f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, nargs="?", default=HERE.parent / "build/release")
    parser.add_argument("--shot", type=Path, help="keeps a picture of the home screen, as XWD")
    parser.add_argument("--idle-minutes", type=float, default=IDLE_MINUTES,
                        help="how long the game is left alone at the island; 0 for not at all")
    options = parser.parse_args()
    # Sound is loaded and mixed even where there is no device to hear it on.
    os.environ |= {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    with tempfile.TemporaryDirectory() as folder:
        measure(options.build, Path(folder), options.shot, options.idle_minutes)


if __name__ == "__main__":
    main()
