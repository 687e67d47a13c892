#!/usr/bin/env python3
"""Plays the campaign bot to the last island and holds its times against the pacing targets.

    tools/content/pacing.py build/release/saltwind-drive --seeds 1 2 --dates 2027-01-04 2027-06-14 \\
        --daily --plot docs/pacing.svg --holds-plot docs/holds.svg
    tools/content/pacing.py build/release/saltwind-drive --seeds 1-20 --scattered --daily --online

Each seed is played from noon of each date, from each moment of `--start`, or with `--scattered`
from a moment of its own in 2027 that the seed draws: by the player who comes three times a day,
and with `--daily` also by one who comes once a day for ten minutes; offline, and with `--online`
also against the embedded servers. Each player has targets of their own for the days of the
voyage; for both, no island may hold them more than a week, no visit may end with only tasks that
wait on a clock, and battles have to hold their share of the visits that something holds back.
`--jobs` bots play at once. With more than one start, a table gives the spread of each player.

    tools/content/pacing.py build/release/saltwind-drive --seeds 1 2 3 --guide

plays only the first islands, as a newcomer with the tutorial on: each of its lines read for a few
seconds, each arrow followed after a moment's look, by taps. Their first hour holds the same targets
for the first islands, and has something to do at least every ten seconds.
"""

import argparse
import json
import math
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from datetime import date, datetime, time, timedelta, timezone
from itertools import pairwise, product
from pathlib import Path
from typing import NamedTuple

LAST_ISLAND = 80
MOST_MINUTES = {2: 4, 5: 40}
# The days on which each island is reached: three times a day, and once a day.
DAYS = {10: (2, 3.5), 20: (6, 14), 40: (25, 50), 80: (130, 190)}
DAILY_DAYS = {10: (0, 7), 20: (0, 18), 40: (0, 55), 80: (0, 240)}
MOST_DAYS_ON_AN_ISLAND = 7
LONGEST_WAIT_ON_THE_FIRST_ISLAND = 10
# A newcomer who reads the guide: the islands measured, those of the tutorial among them, and the
# longest that those may leave them without a building, a level, a task or a step of the guide to tap.
GUIDED_ISLANDS = range(1, 6)
TUTORIAL_ISLANDS = range(1, 4)
LONGEST_IDLE_OF_A_NEWCOMER = 10
SECONDS_TO_READ_A_LINE = 5
# Battles hold at least this share of the visits that something holds back, in each band of
# islands from the first one after the ladder's lesson. A visit counts for them only if it fought.
BATTLE_BANDS = [range(first, min(first + 20, LAST_ISLAND + 1)) for first in range(7, LAST_ISLAND, 20)]
LEAST_BATTLE_SHARE = 0.25


NOON = time(12)


class Run(NamedTuple):
    seed: int
    start: datetime
    daily: bool
    reading: float = 0  # seconds a line of the guide is read for; none when it is off
    online: bool = False
    goal: int = LAST_ISLAND  # the island that the voyage stops at, on arriving there


    def __str__(self):
        start = f"{self.start:%Y-%m-%d}" + ("" if self.start.time() == NOON else f" {self.start:%H:%M:%S}")
        return (f"seed {self.seed} from {start}" + (", once a day" if self.daily else "")
                + (", online" if self.online else "")
                + (f", guided at {self.reading:g} s a line" if self.reading else ""))

    def player(self):
        return ("once a day" if self.daily else "three times a day") + (", online" if self.online else ", offline")


class Voyage(NamedTuple):
    """The bot's line on arriving at each island, whose visits and holds are those of the one
    before, and the line on finishing the last island, which tells of its stay."""
    arrivals: dict
    end: dict | None
    failure: str = ""  # why the bot stopped before the end, if it did
    goal: int = LAST_ISLAND

    def played(self):
        """The islands whose stays the lines tell of: short of the goal, or all with the last."""
        return range(1, LAST_ISLAND + 1 if self.goal == LAST_ISLAND else self.goal)

    def bands(self):
        return [band for band in (range(band.start, min(band.stop, self.played().stop))
                                  for band in BATTLE_BANDS) if band]

    def stays(self):
        """Days on each island, the last one's too once it is finished."""
        lines = [*self.arrivals.values()] + ([self.end] if self.end else [])
        return {a["stage"]: b["day"] - a["day"] for a, b in pairwise(lines)}

    def of_stay(self, island, key):
        """What the line on leaving the island says of its stay there."""
        if island + 1 in self.arrivals:
            return self.arrivals[island + 1][key]
        return self.end[key] if self.end and self.end["stage"] == island else 0

    def total(self, key):
        return sum(line[key] for line in self.arrivals.values()) + (self.end[key] if self.end else 0)

    def battle_shares(self, key="heldByBattlesFought"):
        """For each band of islands: the share of held visits that battles held, counting those
        that fought or, with "heldByBattles", every visit at a gate or below a ladder's task."""
        shares = {}
        for band in self.bands():
            coins = sum(self.of_stay(island, "heldByCoins") for island in band)
            battles = sum(self.of_stay(island, "heldByBattles") for island in band)
            counted = sum(self.of_stay(island, key) for island in band)
            shares[band] = counted / (coins + battles) if coins + battles else 0
        return shares

    def dead_share(self):
        return self.total("deadVisits") / max(self.total("visits"), 1)


def play(driver, run):
    command = [driver, "--seed", str(run.seed), "--now", str(int(run.start.timestamp()))]
    command += ([] if run.online else ["--offline"]) + ["campaign", "--visits", "1" if run.daily else "3"]
    command += (["--to", str(GUIDED_ISLANDS.stop), "--guide", str(run.reading)] if run.reading
                else ["--to", str(run.goal)])
    played = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    lines = [json.loads(line) for line in played.stdout.splitlines()]
    end = lines.pop() if lines and lines[-1].get("finished") else None
    # One start that fails leaves the others to be told.
    failure = f"the campaign failed ({played.returncode})\n{played.stderr[-2000:]}" if played.returncode else ""
    return Voyage({line["stage"]: line for line in lines}, end, failure, run.goal)


def guided_misses(voyage):
    for island, minutes in MOST_MINUTES.items():
        if voyage.arrivals[island]["activeMinutes"] > minutes:
            yield f"island {island} takes a newcomer more than {minutes} minutes to reach"
    for island in TUTORIAL_ISLANDS:
        idle = voyage.of_stay(island, "longestIdle")
        if idle > LONGEST_IDLE_OF_A_NEWCOMER:
            yield f"island {island} leaves a newcomer {idle:g} seconds with nothing to do"


def guided_summary(voyage):
    return ", ".join(
        [f"island {island}: {voyage.arrivals[island]['activeMinutes']:.1f} min" for island in (2, 3, 5)]
        + ["longest with nothing to do " + " ".join(
            f"{island}: {voyage.of_stay(island, 'longestIdle'):g} s" for island in GUIDED_ISLANDS)])


def misses(run, voyage):
    if voyage.failure:
        yield voyage.failure
        return
    if run.reading:
        yield from guided_misses(voyage)
        return
    arrivals = voyage.arrivals
    if not voyage.end and run.goal == LAST_ISLAND:
        yield f"island {LAST_ISLAND} is never finished"
    for island, days in voyage.stays().items():
        # A week of daily visits lasts a few minutes over seven days.
        if round(days, 1) > MOST_DAYS_ON_AN_ISLAND:
            yield f"island {island} holds the bot for {days:.1f} days"
    if not run.daily:
        for island, minutes in MOST_MINUTES.items():
            # An arrival after the first visit has few active minutes too, but hours behind it.
            if arrivals[island]["activeMinutes"] > minutes or arrivals[island]["day"] > 0.04:
                yield f"island {island} takes more than {minutes} minutes to reach"
    for island, (earliest, latest) in (DAILY_DAYS if run.daily else DAYS).items():
        if island > run.goal:
            continue
        if island not in arrivals:
            yield f"island {island} is never reached"
        elif not earliest <= arrivals[island]["day"] <= latest:
            yield f"island {island} is reached on day {arrivals[island]['day']}"
    if arrivals[2]["longestWait"] > LONGEST_WAIT_ON_THE_FIRST_ISLAND:
        yield f"the first island has a wait of {arrivals[2]['longestWait']} seconds"
    for hold in ("heldByCoins", "heldByBattlesFought"):
        if not voyage.total(hold):
            yield f"the bot is never {hold}"
    for band, share in voyage.battle_shares().items():
        if share < LEAST_BATTLE_SHARE:
            yield (f"battles that were fought hold {share:.0%} of the held visits on islands "
                   f"{band.start}-{band.stop - 1}")
    for island in voyage.played():
        if dead := voyage.of_stay(island, "deadVisits"):
            yield f"island {island}: {dead} visits end with only tasks that wait on a clock"


def summary(run, voyage):
    if voyage.failure:
        return voyage.failure.splitlines()[0]
    if run.reading:
        return guided_summary(voyage)
    arrivals, total = voyage.arrivals, voyage.total
    reached = lambda island: f"day {arrivals[island]['day']:.1f}" if island in arrivals else "never"
    stays = voyage.stays()
    last = (f"island {LAST_ISLAND} {stays[LAST_ISLAND]:.1f} days in {voyage.end['visits']} visits"
            if voyage.end else f"island {LAST_ISLAND} never finished" if run.goal == LAST_ISLAND
            else f"to island {run.goal}")
    shares = lambda key: " ".join(f"{band.start}-{band.stop - 1} {share:.0%}"
                                  for band, share in voyage.battle_shares(key).items())
    return ", ".join(
        ([] if run.daily else
         [f"island {island}: {arrivals[island]['activeMinutes']:.1f} min" for island in MOST_MINUTES])
        + [f"{island}: {reached(island)}" for island in DAYS if island <= run.goal]
        + [last, f"longest stay {max(stays.values()):.1f} days",
           f"visits held by coins {total('heldByCoins')}, by battles {total('heldByBattles')}"
           f" ({total('heldByGuards')} at gates, {total('heldByBattlesFought')} fought)",
           "by battles fought in islands " + shares("heldByBattlesFought"),
           "or counting every battle's hold " + shares("heldByBattles"),
           f"visits left with only tasks on a clock {total('deadVisits')} of {total('visits')}"])


def spread(runs):
    """For each player, the earliest and latest arrival at each target island, the longest stay,
    the visits that waited on a clock and the least share of battles fought, over all the starts."""
    players = {}
    for run, voyage in runs.items():
        if not voyage.failure:
            players.setdefault(run.player(), []).append(voyage)
    targets = [island for island in DAYS if island <= max(run.goal for run in runs)]
    header = (["player", "runs"] + [f"island {island}" for island in targets]
              + ["longest stay", "dead visits", "least battle share"])
    rows = [header, ["---"] * len(header)]
    for player, voyages in players.items():
        def days(island):
            reached = [voyage.arrivals[island]["day"] for voyage in voyages if island in voyage.arrivals]
            return f"{min(reached):g}-{max(reached):g}" if len(reached) == len(voyages) else "not all"
        stays = [max(voyage.stays().values()) for voyage in voyages]
        dead = sum(voyage.total("deadVisits") for voyage in voyages)
        visits = sum(voyage.total("visits") for voyage in voyages)
        share = min(min(voyage.battle_shares().values()) for voyage in voyages)
        rows.append([player, str(len(voyages))] + [days(island) for island in targets]
                    + [f"{max(stays):.1f} days", f"{dead} of {visits}", f"{share:.0%}"])
    return "\n".join("| " + " | ".join(row) + " |" for row in rows)


def scattered(seed):
    """A moment of 2027 that the seed draws, at any second of the day."""
    first = datetime(2027, 1, 1, tzinfo=timezone.utc)
    return first + timedelta(seconds=random.Random(seed).randrange(365 * 86400))


def seeds(text):
    """A seed, or a range of them such as 1-20."""
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def svg(width, height, parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            'font-family="sans-serif" font-size="14">\n' + "\n".join(parts) + "\n</svg>\n")


def label(px, py, text, anchor="middle", fill="#33200f"):
    return f'<text x="{px:.0f}" y="{py:.0f}" text-anchor="{anchor}" fill="{fill}">{text}</text>'


COLOURS = ["#1670b0", "#d05a46", "#74401c", "#5d9a2b", "#8a4fb0", "#c08a1a"]


def plot(runs):
    """Days against islands, both players' and their targets. The days' scale is a square root, so
    that the first week shows."""
    width, height, left, top, right, bottom = 760, 440, 56, 20, 740, 392
    lines = lambda voyage: [*voyage.arrivals.values()] + ([voyage.end] if voyage.end else [])
    most = max([DAYS[LAST_ISLAND][1], DAILY_DAYS[LAST_ISLAND][1]]
               + [line["day"] for voyage in runs.values() for line in lines(voyage)])
    x = lambda island: left + (right - left) * island / (LAST_ISLAND + 2)
    y = lambda day: bottom - (bottom - top) * math.sqrt(day / most)

    parts = [f'<rect width="{width}" height="{height}" fill="#fffaf0"/>']
    for day in (0, 1, 7, 30, 60, 120, 180, 240, 300):
        if day <= most:
            parts += [f'<path d="M{left} {y(day):.0f}H{right}" stroke="#e6d9bb"/>',
                      label(left - 8, y(day) + 5, day, "end")]
    parts += [label(x(island), bottom + 20, island) for island in range(10, LAST_ISLAND + 1, 10)]
    parts += [label((left + right) / 2, height - 6, "island"), label(4, top + 24, "day", "start")]
    # Three times a day's targets left of each island, once a day's to its right.
    for targets, shift, colour in ((DAYS, -5, "#b5dc8c"), (DAILY_DAYS, 5, "#dcd08c")):
        parts += [f'<path d="M{x(island) + shift:.0f} {y(earliest):.0f}V{y(latest):.0f}" '
                  f'stroke="{colour}" stroke-width="9"/>' for island, (earliest, latest) in targets.items()]
    parts += [label(left + 16, top + 24, "target three times a day", "start", "#5d9a2b"),
              label(left + 230, top + 24, "once a day (dashed)", "start", "#a08a1a")]
    # A start keeps its colour for both players.
    starts = list(dict.fromkeys((run.seed, run.start) for run in runs))
    for n, (run, voyage) in enumerate(runs.items()):
        colour = COLOURS[starts.index((run.seed, run.start)) % len(COLOURS)]
        dash = ' stroke-dasharray="6 4"' if run.daily else ""
        points = " ".join(f"{x(line['stage'] + bool(line.get('finished'))):.0f},{y(line['day']):.0f}"
                          for line in lines(voyage))
        parts += [f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"{dash}/>',
                  label(left + 16, top + 44 + 20 * n, run, "start", colour)]
    return svg(width, height, parts)


def holds_plot(runs):
    """For each band of islands and each player, what held the visits back: coins, battles that
    were fought, or battles that waited for a fight, over all the runs."""
    width, height, left, top, right, bottom = 760, 300, 56, 40, 740, 252
    bands = [range(1, BATTLE_BANDS[0].start), *BATTLE_BANDS]
    held = {}
    for run, voyage in runs.items():
        for band in bands:
            counts = held.setdefault((band.start, run.daily), [0, 0, 0])
            for n, key in enumerate(("heldByCoins", "heldByBattles", "heldByBattlesFought")):
                counts[n] += sum(voyage.of_stay(island, key) for island in band)
    slot = (right - left) / len(bands)
    y = lambda share: bottom - (bottom - top) * share
    parts = [f'<rect width="{width}" height="{height}" fill="#fffaf0"/>']
    for share in (0, LEAST_BATTLE_SHARE, 0.5, 0.75, 1):
        parts += [f'<path d="M{left} {y(share):.0f}H{right}" stroke="#e6d9bb"/>',
                  label(left - 8, y(share) + 5, f"{share:.0%}", "end")]
    for n, band in enumerate(bands):
        for daily in (False, True):
            if (band.start, daily) not in held:
                continue
            coins, battles, fought = held[band.start, daily]
            whole = max(coins + battles, 1)
            px = left + slot * n + slot * (0.12 if not daily else 0.52)
            bar = lambda low, high, fill: (f'<rect x="{px:.0f}" y="{y(high):.0f}" width="{slot * 0.36:.0f}" '
                                           f'height="{y(low) - y(high):.0f}" fill="{fill}"/>')
            parts += [bar(battles / whole, 1, "#e3b23c"), bar(fought / whole, battles / whole, "#9cc3e0"),
                      bar(0, fought / whole, "#1670b0"),
                      label(px + slot * 0.18, y(fought / whole) - 6 if fought / whole < 0.9 else y(fought / whole) + 18,
                            f"{fought / whole:.0%}", fill="#fffaf0" if fought / whole >= 0.9 else "#33200f"),
                      label(px + slot * 0.18, bottom + 34, "once" if daily else "thrice", fill="#7a6a55")]
        parts.append(label(left + slot * (n + 0.5), bottom + 18, f"{band.start}-{band.stop - 1}"))
    parts += [label((left + right) / 2, height + 12, "islands, three visits a day and one"),
              label(left, top - 16, "by battles fought", "start", "#1670b0"),
              label(left + 150, top - 16, "by battles not fought", "start", "#5f8fb0"),
              label(left + 330, top - 16, "by coins", "start", "#b07f12")]
    return svg(width, height + 16, parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("driver")
    parser.add_argument("--seeds", type=seeds, nargs="+", default=[[1]], help="seeds, or ranges of them as 1-20")
    parser.add_argument("--dates", type=date.fromisoformat, nargs="+", default=[],
                        help="days whose noon (UTC) the voyages start at; 4 January 2027 by default")
    parser.add_argument("--start", type=int, nargs="+", default=[], metavar="UNIX_SECONDS",
                        help="moments that the voyages start at, to repeat a run as it was played")
    parser.add_argument("--scattered", action="store_true",
                        help="each seed from a moment of its own in 2027, in place of the dates")
    parser.add_argument("--daily", action="store_true", help="also the player who comes once a day")
    parser.add_argument("--online", action="store_true", help="also online, with the embedded servers")
    parser.add_argument("--plot", type=Path)
    parser.add_argument("--holds-plot", type=Path)
    parser.add_argument("--guide", type=float, nargs="?", const=SECONDS_TO_READ_A_LINE, default=0,
                        metavar="SECONDS", help="only the first islands, with the tutorial on and "
                        f"read for so many seconds a line ({SECONDS_TO_READ_A_LINE:g})")
    parser.add_argument("--to", type=int, default=LAST_ISLAND, metavar="ISLAND",
                        help="stop each voyage on arriving there, and hold only the islands before it")
    parser.add_argument("--jobs", type=int, default=3, help="bots that play at once")
    parser.add_argument("--lines", type=Path, help="a folder for each bot's lines, a file a run")
    options = parser.parse_args()

    starts = ([datetime.combine(day, NOON, timezone.utc) for day in options.dates]
              + [datetime.fromtimestamp(moment, timezone.utc) for moment in options.start]
              or [datetime.combine(date(2027, 1, 4), NOON, timezone.utc)])
    chosen = [seed for some in options.seeds for seed in some]
    starting = ([(seed, scattered(seed)) for seed in chosen] if options.scattered
                else list(product(chosen, starts)))
    onlines = [False] + [True] * options.online
    if options.guide:
        plan = [Run(seed, start, False, options.guide, online)
                for online in onlines for seed, start in starting]
    else:
        plan = [Run(seed, start, daily, 0, online, options.to) for online in onlines
                for daily in [False] + [True] * options.daily for seed, start in starting]
    with ThreadPoolExecutor(options.jobs) as threads:
        runs = dict(zip(plan, threads.map(lambda run: play(options.driver, run), plan)))
    for run, voyage in runs.items():
        print(f"{run}: {summary(run, voyage)}")
    if options.lines:
        options.lines.mkdir(parents=True, exist_ok=True)
        for run, voyage in runs.items():
            lines = [*voyage.arrivals.values()] + ([voyage.end] if voyage.end else [])
            (options.lines / f"{run}.jsonl".replace(" ", "_").replace(",", "").replace(":", "")).write_text(
                "".join(json.dumps(line) + "\n" for line in lines))
    if not options.guide and len(starting) > 1:
        print(spread(runs))
    if options.plot:
        options.plot.write_text(plot(runs))
    if options.holds_plot:
        options.holds_plot.write_text(holds_plot(runs))
    sys.exit("\n".join(f"{run}: {miss}" for run in runs for miss in misses(run, runs[run])) or 0)


if __name__ == "__main__":
    main()
