#!/usr/bin/env python3
"""Measures the real game in a window under Xvfb: first frame, memory, and CPU while minimised.

    bench/window.py [BUILD_FOLDER] [--shot FILE.xwd]

Needs the Debian packages xvfb and xdotool, and both saltwind and saltwind-drive built.
"""

import argparse
import contextlib
import json
import mmap
import os
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
LATE_GAME = HERE / "late_game.json"
WIDTH, HEIGHT = 1280, 720
STARTS = 5
LOADING_SECONDS = 20
WATCH_SECONDS = 10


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


def wait_for_picture(screen, shown):
    with screen.open("rb") as file, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ) as pixels:
        probe = len(pixels) - (HEIGHT // 4 * WIDTH + WIDTH // 4) * 4
        deadline = time.monotonic() + LOADING_SECONDS
        while any(pixels[probe : probe + 3]) != shown:
            if time.monotonic() > deadline:
                raise SystemExit("the window did not " + ("appear" if shown else "go"))
            time.sleep(0.002)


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


def measure(build, folder, shot):
    data = ["--data-dir", folder / "data"]
    store_late_game(build, folder, data)
    game = [build / "saltwind", *data, "--size", f"{WIDTH}x{HEIGHT}"]
    with display(folder) as screen:
        wall, cpu = zip(*(time_first_frame(game, screen) for _ in range(STARTS)))
        print(f"first frame: {statistics.median(wall):.2f} s, {statistics.median(cpu):.2f} s of CPU")
        with running(game) as process:
            time.sleep(LOADING_SECONDS)
            print(f"CPU at the home screen: {cpu_percent(process):.0f}% of a core")
            print(f"resident at the home screen: {resident_mib(process):.0f} MiB")
            if shot:
                shutil.copyfile(screen, shot)
            # With no window manager, minimising comes down to unmapping.
            subprocess.run("xdotool search --name Saltwind windowunmap".split(), check=True)
            time.sleep(2)
            print(f"CPU while minimised: {cpu_percent(process):.1f}% of a core")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, nargs="?", default=HERE.parent / "build/release")
    parser.add_argument("--shot", type=Path, help="keeps a picture of the home screen, as XWD")
    options = parser.parse_args()
    # Sound is loaded and mixed even where there is no device to hear it on.
    os.environ |= {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    with tempfile.TemporaryDirectory() as folder:
        measure(options.build, Path(folder), options.shot)


if __name__ == "__main__":
    main()
