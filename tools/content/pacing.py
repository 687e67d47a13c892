#!/usr/bin/env python3
"""Plays the campaign bot to the last island and holds its times against the pacing targets.

    tools/content/pacing.py build/release/saltwind-drive --seeds 1 2 3 --plot docs/pacing.svg
"""

import argparse
import json
import math
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from itertools import pairwise
from pathlib import Path

LAST_ISLAND = 80
MOST_MINUTES = {2: 4, 5: 40}
DAYS = {10: (2, 4), 20: (6, 14), 40: (25, 50), 80: (100, 240)}
MOST_DAYS_ON_AN_ISLAND = 7
LONGEST_WAIT_ON_THE_FIRST_ISLAND = 10


def play(driver, seed):
    """The bot's line on arriving at each island; its waits and holds are those of the one before."""
    run = subprocess.run([driver, "--seed", str(seed), "--offline", "campaign", "--to", str(LAST_ISLAND)],
                         stdout=subprocess.PIPE, text=True)
    if run.returncode:
        sys.exit(f"seed {seed}: the campaign failed")
    return {line["stage"]: line for line in map(json.loads, run.stdout.splitlines())}


def stays(arrivals):
    return {a["stage"]: b["day"] - a["day"] for a, b in pairwise(arrivals.values())}


def misses(arrivals):
    for island, minutes in MOST_MINUTES.items():
        # An arrival after the first visit has few active minutes too, but hours behind it.
        if arrivals[island]["activeMinutes"] > minutes or arrivals[island]["day"] > 0.04:
            yield f"island {island} takes more than {minutes} minutes to reach"
    for island, (earliest, latest) in DAYS.items():
        if not earliest <= arrivals[island]["day"] <= latest:
            yield f"island {island} is reached on day {arrivals[island]['day']}"
    for island, days in stays(arrivals).items():
        if days > MOST_DAYS_ON_AN_ISLAND:
            yield f"island {island} holds the bot for {days:.1f} days"
    if arrivals[2]["longestWait"] > LONGEST_WAIT_ON_THE_FIRST_ISLAND:
        yield f"the first island has a wait of {arrivals[2]['longestWait']} seconds"
    for hold in ("heldByCoins", "heldByBattles"):
        if not any(line[hold] for line in arrivals.values()):
            yield f"the bot is never {hold}"


def summary(arrivals):
    total = lambda key: sum(line[key] for line in arrivals.values())
    return ", ".join(
        [f"island {island}: {arrivals[island]['activeMinutes']:.1f} min" for island in MOST_MINUTES]
        + [f"{island}: day {arrivals[island]['day']:.1f}" for island in DAYS]
        + [f"longest stay {max(stays(arrivals).values()):.1f} days",
           f"visits held by coins {total('heldByCoins')}, by battles {total('heldByBattles')}"])


def plot(runs):
    """Days against islands. The days' scale is a square root, so that the first week shows."""
    width, height, left, top, right, bottom = 760, 440, 56, 20, 740, 392
    most = DAYS[LAST_ISLAND][1]
    x = lambda island: left + (right - left) * island / (LAST_ISLAND + 2)
    y = lambda day: bottom - (bottom - top) * math.sqrt(day / most)
    label = lambda px, py, text, anchor="middle", fill="#33200f": (
        f'<text x="{px:.0f}" y="{py:.0f}" text-anchor="{anchor}" fill="{fill}">{text}</text>')

    parts = [f'<rect width="{width}" height="{height}" fill="#fffaf0"/>']
    for day in (0, 1, 7, 30, 60, 120, 180, 240):
        parts += [f'<path d="M{left} {y(day):.0f}H{right}" stroke="#e6d9bb"/>',
                  label(left - 8, y(day) + 5, day, "end")]
    parts += [label(x(island), bottom + 20, island) for island in range(10, LAST_ISLAND + 1, 10)]
    parts += [label((left + right) / 2, height - 6, "island"), label(4, top + 24, "day", "start")]
    parts += [f'<path d="M{x(island):.0f} {y(earliest):.0f}V{y(latest):.0f}" stroke="#b5dc8c" stroke-width="14"/>'
              for island, (earliest, latest) in DAYS.items()]
    parts.append(label(left + 16, top + 24, "target", "start", "#5d9a2b"))
    for n, (seed, arrivals) in enumerate(runs.items()):
        colour = ["#1670b0", "#d05a46", "#74401c"][n % 3]
        points = " ".join(f"{x(line['stage']):.0f},{y(line['day']):.0f}" for line in arrivals.values())
        parts += [f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>',
                  label(left + 16, top + 44 + 20 * n, f"seed {seed}", "start", colour)]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            'font-family="sans-serif" font-size="14">\n' + "\n".join(parts) + "\n</svg>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1])
    parser.add_argument("--plot", type=Path)
    options = parser.parse_args()

    with ThreadPoolExecutor() as threads:
        runs = dict(zip(options.seeds, threads.map(lambda seed: play(options.driver, seed), options.seeds)))
    for seed, arrivals in runs.items():
        print(f"seed {seed}: {summary(arrivals)}")
    if options.plot:
        options.plot.write_text(plot(runs))
    sys.exit("\n".join(f"seed {seed}: {miss}" for seed in runs for miss in misses(runs[seed])) or 0)


if __name__ == "__main__":
    main()
