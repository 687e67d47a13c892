#!/usr/bin/env python3
"""Plays the campaign bot to the last island and holds its times against the pacing targets.

    tools/content/pacing.py build/release/saltwind-drive --seeds 1 2 --dates 2027-01-04 2027-06-14 \\
        --daily --plot docs/pacing.svg --holds-plot docs/holds.svg

Each seed is played from each date: by the player who comes three times a day, whom all the targets
hold, and with `--daily` also by one who comes once a day for ten minutes, whom no island may hold
for more than a week either. `--jobs` bots play at once.

    tools/content/pacing.py build/release/saltwind-drive --seeds 1 2 3 --guide

plays only the first islands, as a newcomer with the tutorial on: each of its lines read for a few
seconds, each arrow followed after a moment's look, by taps. Their first hour holds the same targets
for the first islands, and has something to do at least every ten seconds.
"""

import argparse
import json
import math
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from datetime import date, datetime, timezone
from itertools import pairwise, product
from pathlib import Path
from typing import NamedTuple

LAST_ISLAND = 80
MOST_MINUTES = {2: 4, 5: 40}
DAYS = {10: (2, 4), 20: (6, 14), 40: (25, 50), 80: (100, 240)}
MOST_DAYS_ON_AN_ISLAND = 7
LONGEST_WAIT_ON_THE_FIRST_ISLAND = 10
# A newcomer who reads the guide: the islands measured, those of the tutorial among them, and the
# longest that those may leave them without a building, a level, a task or a step of the guide to tap.
GUIDED_ISLANDS = range(1, 6)
TUTORIAL_ISLANDS = range(1, 4)
LONGEST_IDLE_OF_A_NEWCOMER = 10
SECONDS_TO_READ_A_LINE = 5
# Battles hold at least this share of the visits that something holds back, in each band of
# islands from the first one after the ladder's lesson.
BATTLE_BANDS = range(7, LAST_ISLAND, 20)
LEAST_BATTLE_SHARE = 0.25


class Run(NamedTuple):
    seed: int
    start: date
    daily: bool
    reading: float = 0  # seconds a line of the guide is read for; none when it is off

    def __str__(self):
        return (f"seed {self.seed} from {self.start}" + (", once a day" if self.daily else "")
                + (f", guided at {self.reading:g} s a line" if self.reading else ""))


def play(driver, run):
    """The bot's line on arriving at each island; its visits and holds are those of the one before."""
    noon = datetime(run.start.year, run.start.month, run.start.day, 12, tzinfo=timezone.utc)
    command = [driver, "--seed", str(run.seed), "--now", str(int(noon.timestamp())), "--offline",
               "campaign", "--visits", "1" if run.daily else "3"]
    command += (["--to", str(GUIDED_ISLANDS.stop), "--guide", str(run.reading)] if run.reading
                else ["--to", str(LAST_ISLAND)])
    played = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if played.returncode:
        sys.exit(f"{run}: the campaign failed ({played.returncode})\n{played.stderr[-2000:]}")
    return {line["stage"]: line for line in map(json.loads, played.stdout.splitlines())}


def stays(arrivals):
    return {a["stage"]: b["day"] - a["day"] for a, b in pairwise(arrivals.values())}


def of_stay(arrivals, island, key):
    """What the bot's line on leaving the island says of its stay there."""
    return arrivals[island + 1][key] if island + 1 in arrivals else 0


def battle_shares(arrivals):
    """For each band of islands: the share of held visits that battles held."""
    shares = {}
    for first in BATTLE_BANDS:
        band = range(first, min(first + 20, LAST_ISLAND))
        coins = sum(of_stay(arrivals, island, "heldByCoins") for island in band)
        battles = sum(of_stay(arrivals, island, "heldByBattles") for island in band)
        shares[band] = battles / (coins + battles) if coins + battles else 0
    return shares


def dead_share(arrivals):
    total = lambda key: sum(line[key] for line in arrivals.values())
    return total("deadVisits") / max(total("visits"), 1)


def guided_misses(arrivals):
    for island, minutes in MOST_MINUTES.items():
        if arrivals[island]["activeMinutes"] > minutes:
            yield f"island {island} takes a newcomer more than {minutes} minutes to reach"
    for island in TUTORIAL_ISLANDS:
        idle = of_stay(arrivals, island, "longestIdle")
        if idle > LONGEST_IDLE_OF_A_NEWCOMER:
            yield f"island {island} leaves a newcomer {idle:g} seconds with nothing to do"


def guided_summary(arrivals):
    return ", ".join(
        [f"island {island}: {arrivals[island]['activeMinutes']:.1f} min" for island in (2, 3, 5)]
        + ["longest with nothing to do " + " ".join(
            f"{island}: {of_stay(arrivals, island, 'longestIdle'):g} s" for island in GUIDED_ISLANDS)])


def misses(run, arrivals):
    if run.reading:
        yield from guided_misses(arrivals)
        return
    for island, days in stays(arrivals).items():
        # A week of daily visits lasts a few minutes over seven days.
        if round(days, 1) > MOST_DAYS_ON_AN_ISLAND:
            yield f"island {island} holds the bot for {days:.1f} days"
    if run.daily:
        return
    for island, minutes in MOST_MINUTES.items():
        # An arrival after the first visit has few active minutes too, but hours behind it.
        if arrivals[island]["activeMinutes"] > minutes or arrivals[island]["day"] > 0.04:
            yield f"island {island} takes more than {minutes} minutes to reach"
    for island, (earliest, latest) in DAYS.items():
        if not earliest <= arrivals[island]["day"] <= latest:
            yield f"island {island} is reached on day {arrivals[island]['day']}"
    if arrivals[2]["longestWait"] > LONGEST_WAIT_ON_THE_FIRST_ISLAND:
        yield f"the first island has a wait of {arrivals[2]['longestWait']} seconds"
    for hold in ("heldByCoins", "heldByBattles"):
        if not any(line[hold] for line in arrivals.values()):
            yield f"the bot is never {hold}"
    for band, share in battle_shares(arrivals).items():
        if share < LEAST_BATTLE_SHARE:
            yield f"battles hold {share:.0%} of the held visits on islands {band.start}-{band.stop - 1}"
    for island, line in arrivals.items():
        if line["deadVisits"]:
            yield f"island {island - 1}: {line['deadVisits']} visits end with only a task for the next day"


def summary(run, arrivals):
    if run.reading:
        return guided_summary(arrivals)
    total = lambda key: sum(line[key] for line in arrivals.values())
    reached = lambda island: f"day {arrivals[island]['day']:.1f}" if island in arrivals else "never"
    return ", ".join(
        ([] if run.daily else
         [f"island {island}: {arrivals[island]['activeMinutes']:.1f} min" for island in MOST_MINUTES])
        + [f"{island}: {reached(island)}" for island in DAYS]
        + [f"longest stay {max(stays(arrivals).values()):.1f} days",
           f"visits held by coins {total('heldByCoins')}, by battles {total('heldByBattles')}"
           f" ({total('heldByGuards')} at gates)",
           "by battles in islands " + " ".join(f"{band.start}-{band.stop - 1} {share:.0%}"
                                               for band, share in battle_shares(arrivals).items()),
           f"visits left with only a task for the next day {dead_share(arrivals):.1%}"])


def svg(width, height, parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            'font-family="sans-serif" font-size="14">\n' + "\n".join(parts) + "\n</svg>\n")


def label(px, py, text, anchor="middle", fill="#33200f"):
    return f'<text x="{px:.0f}" y="{py:.0f}" text-anchor="{anchor}" fill="{fill}">{text}</text>'


COLOURS = ["#1670b0", "#d05a46", "#74401c", "#5d9a2b", "#8a4fb0", "#c08a1a"]


def plot(runs):
    """Days against islands. The days' scale is a square root, so that the first week shows."""
    width, height, left, top, right, bottom = 760, 440, 56, 20, 740, 392
    most = max([DAYS[LAST_ISLAND][1]] + [line["day"] for arrivals in runs.values()
                                         for line in arrivals.values()])
    x = lambda island: left + (right - left) * island / (LAST_ISLAND + 2)
    y = lambda day: bottom - (bottom - top) * math.sqrt(day / most)

    parts = [f'<rect width="{width}" height="{height}" fill="#fffaf0"/>']
    for day in (0, 1, 7, 30, 60, 120, 180, 240, 300):
        if day <= most:
            parts += [f'<path d="M{left} {y(day):.0f}H{right}" stroke="#e6d9bb"/>',
                      label(left - 8, y(day) + 5, day, "end")]
    parts += [label(x(island), bottom + 20, island) for island in range(10, LAST_ISLAND + 1, 10)]
    parts += [label((left + right) / 2, height - 6, "island"), label(4, top + 24, "day", "start")]
    parts += [f'<path d="M{x(island):.0f} {y(earliest):.0f}V{y(latest):.0f}" stroke="#b5dc8c" stroke-width="14"/>'
              for island, (earliest, latest) in DAYS.items()]
    parts.append(label(left + 16, top + 24, "target", "start", "#5d9a2b"))
    # A start keeps its colour for both players.
    starts = list(dict.fromkeys((run.seed, run.start) for run in runs))
    for n, (run, arrivals) in enumerate(runs.items()):
        colour = COLOURS[starts.index((run.seed, run.start)) % len(COLOURS)]
        dash = ' stroke-dasharray="6 4"' if run.daily else ""
        points = " ".join(f"{x(line['stage']):.0f},{y(line['day']):.0f}" for line in arrivals.values())
        parts += [f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"{dash}/>',
                  label(left + 16, top + 44 + 20 * n, run, "start", colour)]
    return svg(width, height, parts)


def holds_plot(runs):
    """For each band of islands, what held the visits back: coins or battles, over all the runs
    of the player who comes three times a day."""
    width, height, left, top, right, bottom = 760, 300, 56, 40, 740, 252
    bands = {}
    for run, arrivals in runs.items():
        if run.daily:
            continue
        for first in [1, *BATTLE_BANDS]:
            band = range(first, BATTLE_BANDS.start) if first == 1 else range(first, min(first + 20, LAST_ISLAND))
            held = bands.setdefault(band, [0, 0])
            held[0] += sum(of_stay(arrivals, island, "heldByCoins") for island in band)
            held[1] += sum(of_stay(arrivals, island, "heldByBattles") for island in band)
    slot = (right - left) / max(len(bands), 1)
    y = lambda share: bottom - (bottom - top) * share
    parts = [f'<rect width="{width}" height="{height}" fill="#fffaf0"/>']
    for share in (0, LEAST_BATTLE_SHARE, 0.5, 0.75, 1):
        parts += [f'<path d="M{left} {y(share):.0f}H{right}" stroke="#e6d9bb"/>',
                  label(left - 8, y(share) + 5, f"{share:.0%}", "end")]
    for n, (band, (coins, battles)) in enumerate(sorted(bands.items(), key=lambda item: item[0].start)):
        share = battles / (coins + battles) if coins + battles else 0
        px = left + slot * n + slot * 0.2
        parts += [f'<rect x="{px:.0f}" y="{y(1):.0f}" width="{slot * 0.6:.0f}" height="{y(share) - y(1):.0f}" fill="#e3b23c"/>',
                  f'<rect x="{px:.0f}" y="{y(share):.0f}" width="{slot * 0.6:.0f}" height="{bottom - y(share):.0f}" fill="#1670b0"/>',
                  label(px + slot * 0.3, bottom + 20, f"{band.start}-{band.stop - 1}"),
                  label(px + slot * 0.3, y(share) - 6 if share < 0.9 else y(share) + 18, f"{share:.0%}",
                        fill="#fffaf0" if share >= 0.9 else "#33200f")]
    parts += [label((left + right) / 2, height - 6, "islands"),
              label(left, top - 16, "held by battles", "start", "#1670b0"),
              label(left + 150, top - 16, "held by coins", "start", "#b07f12")]
    return svg(width, height, parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("driver")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1])
    parser.add_argument("--dates", type=date.fromisoformat, nargs="+", default=[date(2027, 1, 4)])
    parser.add_argument("--daily", action="store_true", help="also the player who comes once a day")
    parser.add_argument("--plot", type=Path)
    parser.add_argument("--holds-plot", type=Path)
    parser.add_argument("--guide", type=float, nargs="?", const=SECONDS_TO_READ_A_LINE, default=0,
                        metavar="SECONDS", help="only the first islands, with the tutorial on and "
                        f"read for so many seconds a line ({SECONDS_TO_READ_A_LINE:g})")
    parser.add_argument("--jobs", type=int, default=3, help="bots that play at once")
    options = parser.parse_args()

    if options.guide:
        plan = [Run(seed, start, False, options.guide)
                for seed, start in product(options.seeds, options.dates)]
    else:
        plan = [Run(seed, start, daily) for daily in [False] + [True] * options.daily
                for seed, start in product(options.seeds, options.dates)]
    with ThreadPoolExecutor(options.jobs) as threads:
        runs = dict(zip(plan, threads.map(lambda run: play(options.driver, run), plan)))
    for run, arrivals in runs.items():
        print(f"{run}: {summary(run, arrivals)}")
    if options.plot:
        options.plot.write_text(plot(runs))
    if options.holds_plot:
        options.holds_plot.write_text(holds_plot(runs))
    sys.exit("\n".join(f"{run}: {miss}" for run in runs for miss in misses(run, runs[run])) or 0)


if __name__ == "__main__":
    main()
