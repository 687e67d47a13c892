#!/usr/bin/env python3
"""Measures what each captain is worth in a ladder crew beyond their power: `FIGHT_WORTH` in
content/tables/battles.py.

Bots of once a day play a few voyages, keeping a record from each arrival. From the records of some
islands, `saltwind-drive rungs` fights the crew against the next rungs and gives the enemies' level
at which it still wins half the fights. A rung is the harder the less power its enemies need, at
their level and stars, to hold that crew even; each captain's worth is what fits the hardness of
the rungs that hold them best, by least squares over every crew's rungs.

    tools/content/fight_worth.py build/release/saltwind-drive --seeds 1-12
"""

import argparse
import json
import math
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content" / "tables"))

import plan  # noqa: E402
from common import Quality  # noqa: E402
from pacing import scattered, seeds  # noqa: E402

# Outlaws only ever stand among enemies; the ids below are rivals.
FIRST_OUTLAW = 201
# Keeps the fit steady where a captain stood in few rungs.
RIDGE = 0.01


def hardness(line):
    """The less power the enemies need to hold the crew even, the harder the rung: minus its log."""
    return -math.log(plan.level_power(line["even"]) * plan.star_power(Quality.S, line["star"]))


def measured(lines):
    """The rungs whose even level lies inside the levels, and whose enemies are all of a kind."""
    return [line for line in lines
            if 0 < line["even"] < plan.MAX_LEVEL and line["star"] >= plan.STAR_RANGE[Quality.S][0]]


def members(line):
    counts = {}
    for card in line["crew"]:
        counts[card] = counts.get(card, 0) + 1
    return counts


def solve(matrix, vector):
    """Gaussian elimination with partial pivoting."""
    size = len(vector)
    rows = [matrix[i][:] + [vector[i]] for i in range(size)]
    for column in range(size):
        pivot = max(range(column, size), key=lambda row: abs(rows[row][column]))
        rows[column], rows[pivot] = rows[pivot], rows[column]
        for row in range(size):
            if row != column:
                factor = rows[row][column] / rows[column][column]
                for k in range(column, size + 1):
                    rows[row][k] -= factor * rows[column][k]
    return [rows[i][size] / rows[i][i] for i in range(size)]


def fit(crews):
    """{captain: worth as a share of power} from each crew's lines. A crew's own strength is taken
    off as its mean hardness; rivals and outlaws are each measured against their own kind, since
    every rung holds as many of each as its place says."""
    samples = []
    for lines in crews:
        lines = measured(lines)
        if not lines:
            continue
        mean = sum(map(hardness, lines)) / len(lines)
        samples += [(members(line), hardness(line) - mean) for line in lines]
    names = sorted({card for counts, _ in samples for card in counts})
    index = {card: i for i, card in enumerate(names)}
    size = len(names) + 1  # and the intercept
    matrix = [[0.0] * size for _ in range(size)]
    vector = [0.0] * size
    for counts, value in samples:
        x = [0.0] * size
        x[-1] = 1.0
        for card, count in counts.items():
            x[index[card]] = count
        for i in range(size):
            vector[i] += x[i] * value
            for j in range(size):
                matrix[i][j] += x[i] * x[j]
    for i in range(size - 1):
        matrix[i][i] += RIDGE * len(samples)
    weights = dict(zip(names, solve(matrix, vector)))
    worth = {}
    for kind in (lambda card: card < FIRST_OUTLAW, lambda card: card >= FIRST_OUTLAW):
        ours = [card for card in names if kind(card)]
        mean = sum(weights[card] for card in ours) / len(ours) if ours else 0
        worth.update({card: math.exp(weights[card] - mean) - 1 for card in ours})
    return worth


def spread(crews, worth):
    """How far the rungs stand from their crew's mean, in log power, before and after weighing."""
    before, after = [], []
    for lines in crews:
        lines = measured(lines)
        if not lines:
            continue
        weighed = [hardness(line) - sum(math.log(1 + worth.get(card, 0)) for card in line["crew"])
                   for line in lines]
        raw = [hardness(line) for line in lines]
        for values, out in ((raw, before), (weighed, after)):
            mean = sum(values) / len(values)
            out += [(value - mean) ** 2 for value in values]
    return tuple(math.sqrt(sum(out) / len(out)) for out in (before, after))


def crews_of(driver, seed, islands, count, folder):
    saves = folder / str(seed)
    start = str(int(scattered(seed).timestamp()))
    subprocess.run([driver, "--seed", str(seed), "--now", start, "--offline", "campaign",
                    "--visits", "1", "--to", str(max(islands) + 1), "--saves", saves],
                   check=True, stdout=subprocess.DEVNULL)
    crews = []
    for island in islands:
        measured = subprocess.run([driver, "--offline", "--from", saves / f"{island}.json", "rungs",
                                   "--count", str(count)],
                                  check=True, stdout=subprocess.PIPE, text=True)
        crews.append([json.loads(line) for line in measured.stdout.splitlines()])
    return crews


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("driver")
    parser.add_argument("--seeds", type=seeds, nargs="+", default=[seeds("1-12")])
    parser.add_argument("--islands", type=int, nargs="+", default=[30, 40, 50, 60, 70])
    parser.add_argument("--rungs", type=int, default=200, help="rungs measured from each record")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()

    chosen = [seed for some in options.seeds for seed in some]
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(options.jobs) as threads:
        measured = threads.map(lambda seed: crews_of(options.driver, seed, options.islands,
                                                     options.rungs, Path(folder)), chosen)
        crews = [crew for some in measured for crew in some]
    worth = fit(crews)
    before, after = spread(crews, worth)
    print("FIGHT_WORTH = {")
    cells = [f"{card}: {worth[card]:.3f}" for card in sorted(worth)]
    for first in range(0, len(cells), 8):
        print("    " + ", ".join(cells[first:first + 8]) + ",")
    print("}")
    print(f"spread of the rungs about their crew's mean: {before:.4f} of log power, "
          f"{after:.4f} once weighed", file=sys.stderr)


if __name__ == "__main__":
    main()
