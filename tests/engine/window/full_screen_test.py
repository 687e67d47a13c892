#!/usr/bin/env python3
"""F11 on X displays with a window manager and without one, in the real game: it either truly fills
the screen or stays as it was, clicks land where they point, and a restart keeps only a full screen
that took.

    tests/engine/window/full_screen_test.py SALTWIND SALTWIND_DRIVE

Needs the Debian packages xvfb, xdotool and openbox.
"""

import contextlib
import mmap
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SCREEN = (1920, 1080)
WINDOW = (1280, 720)
# The buttons of the home screen's bottom bar in the window, from the left edge of each; the bag's is
# the third.
BUTTONS_LEFT = (24, 125, 227, 328, 429)
BUTTON_WIDTH = 87
BUTTONS_TOP, BUTTONS_BOTTOM = 605, 697
BAG_BUTTON = (270, 651)
# The longest wait for anything: the game to start or to close, a window, a picture to hold still.
WAIT_SECONDS = 30
# Longer than the game waits for a window manager to answer.
SETTLE_SECONDS = 2.5


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()


def wait_until(what, check):
    print("waiting for", what, flush=True)
    deadline = time.monotonic() + WAIT_SECONDS
    while not (answer := check()):
        if time.monotonic() > deadline:
            raise SystemExit(f"timed out waiting for {what}")
        time.sleep(0.05)
    return answer


class Display:
    """An X server of our own, with a window manager or none, and its screen as a file."""

    def __init__(self, stack, folder, managed):
        folder.mkdir()
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                   f"{SCREEN[0]}x{SCREEN[1]}x24", "-fbdir", str(folder)]
        server = stack.enter_context(running(command, stdout=subprocess.PIPE,
                                             stderr=subprocess.DEVNULL, text=True))
        self.env = os.environ | {"DISPLAY": ":" + server.stdout.readline().strip(),
                                 "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        self.screen = folder / "Xvfb_screen0"
        self.managed = managed
        if managed:
            ready = folder / "manager_ready"
            stack.enter_context(running(["openbox", "--startup", f"touch {ready}"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_until("the window manager", ready.exists)

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=self.env, check=True, text=True,
                              capture_output=True).stdout

    def window(self):
        """Where the game's window is and how large, on the screen."""
        found = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Saltwind$").split()
        shell = self.xdotool("getwindowgeometry", "--shell", found[0])
        geometry = dict(line.split("=") for line in shell.split())
        return tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def bottom_bar(self):
        """The buttons of the home screen's bottom bar, which hold still while the sea between them
        moves, as the window shows them, at any size."""
        x0, y0, _, height = self.window()
        scale = height / WINDOW[1]
        with self.screen.open("rb") as file, mmap.mmap(file.fileno(), 0,
                                                       prot=mmap.PROT_READ) as pixels:
            base = len(pixels) - SCREEN[0] * SCREEN[1] * 4
            return [
                pixels[base + ((y0 + int(y * scale)) * SCREEN[0] + x0 + int(x * scale)) * 4 + channel]
                for y in range(BUTTONS_TOP + 8, BUTTONS_BOTTOM - 8, 4)
                for left in BUTTONS_LEFT
                for x in range(left + 8, left + BUTTON_WIDTH - 8, 4)
                for channel in range(3)
            ]

    def click(self, point):
        x0, y0, _, _ = self.window()
        self.xdotool("mousemove", str(x0 + point[0]), str(y0 + point[1]), "click", "1")


def difference(seen, expected):
    return sum(abs(a - b) for a, b in zip(seen, expected)) / len(expected)


@contextlib.contextmanager
def playing(saltwind, display, data):
    """The game from its start until its home screen holds still; closed as a player closes it."""
    log = data / "analytics.jsonl"
    log.unlink(missing_ok=True)
    command = [saltwind, "--data-dir", data, "--offline", "--size", f"{WINDOW[0]}x{WINDOW[1]}"]
    with running(command, env=display.env, stdout=subprocess.DEVNULL):
        wait_until("the game to start", lambda: log.exists() and "loading_end" in log.read_text())

        def still():
            seen = [display.bottom_bar()]
            for _ in range(3):
                time.sleep(0.5)
                seen.append(display.bottom_bar())
            return all(difference(later, seen[0]) < 1 for later in seen[1:])

        wait_until("the home screen", still)
        yield


def expect(what, seen, wanted):
    if seen != wanted:
        raise SystemExit(f"{what}: {seen}, where {wanted} was expected")


def expect_windowed(display):
    expect("the window", display.window()[2:], WINDOW)


def expect_full_screen(display):
    expect("the window", display.window(), (0, 0, *SCREEN))


def main(saltwind, drive):
    with tempfile.TemporaryDirectory() as scratch, contextlib.ExitStack() as stack:
        folder = Path(scratch)
        data = folder / "data"
        subprocess.run([drive, "--offline", "--data-dir", data, "run", "-"], input=b"wait 2\n",
                       stdout=subprocess.DEVNULL, check=True)
        bare = Display(stack, folder / "bare", managed=False)
        managed = Display(stack, folder / "managed", managed=True)

        # Nobody grants a full screen: the window stays as it was, with the frame it had.
        with playing(saltwind, bare, data):
            home = bare.bottom_bar()
            bare.xdotool("key", "F11")
            time.sleep(SETTLE_SECONDS)
            expect_windowed(bare)
            if difference(bare.bottom_bar(), home) > 3:
                raise SystemExit("after F11 with no window manager, the window shows another frame")
            bare.click(BAG_BUTTON)
            wait_until("the bag to open for a click",
                       lambda: difference(bare.bottom_bar(), home) > 30)

        # What did not take is not kept; what a window manager grants is.
        with playing(saltwind, managed, data):
            expect_windowed(managed)
            managed.xdotool("key", "F11")
            time.sleep(SETTLE_SECONDS)
            expect_full_screen(managed)
        with playing(saltwind, managed, data):
            expect_full_screen(managed)

        # The same folder on a display that cannot fill: the game comes back as a window.
        with playing(saltwind, bare, data):
            time.sleep(SETTLE_SECONDS)
            expect_windowed(bare)
            if difference(bare.bottom_bar(), home) > 3:
                raise SystemExit("a full screen kept from before leaves the window another frame")
        with playing(saltwind, managed, data):
            time.sleep(SETTLE_SECONDS)
            expect_windowed(managed)

        # Alt+Enter, with the window manager: in and out of full screen.
        with playing(saltwind, managed, data):
            managed.xdotool("key", "alt+Return")
            time.sleep(SETTLE_SECONDS)
            expect_full_screen(managed)
            managed.xdotool("key", "alt+Return")
            time.sleep(SETTLE_SECONDS)
            expect_windowed(managed)
    print("full screen: granted, refused and kept as it should")


if __name__ == "__main__":
    main(*sys.argv[1:3])
