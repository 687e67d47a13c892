"""The bursts with which a building goes up and grows. Every kind has its clip by number."""

import csv
import math
from pathlib import Path

KINDS = Path(__file__).parents[2] / "tables/design/buildings.csv"
STARS = 12
PUFFS = 9


def kind_ids():
    with KINDS.open(encoding="utf-8") as lines:
        return [row["id"] for row in csv.DictReader(line for line in lines if not line.startswith("#"))]


def stars(lift):
    return [f"part star{i} pic Particles/star at 0 {lift} scale .9 tint {'ffe14d' if i % 2 else 'fff8d0'} alpha 0"
            for i in range(STARS)]


def stars_fly(start):
    for i in range(STARS):
        angle, reach = 2 * math.pi * i / STARS, 520 if i % 2 else 380
        yield f"  star{i} x {start}:0 out-cubic 1.4:{math.cos(angle) * reach:.0f}"
        yield f"  star{i} y {start}:0 out-cubic 1.4:{math.sin(angle) * reach * .7:.0f}"
        yield f"  star{i} rot linear 0 {200 - 400 * (i % 2)}"
        yield f"  star{i} alpha {start}:0 {start + .1:.1f}:1 1:1 1.4:0"


def finished():
    """A cloud hides the site, and clears on the finished building."""
    places = [(0, 130)] + [(math.cos(a) * 190, 130 + math.sin(a) * 130)
                           for a in (2 * math.pi * i / (PUFFS - 1) for i in range(PUFFS - 1))]
    lines = [f"part puff{i} pic Particles/puff at {x:.0f} {y:.0f} scale 2.6 tint fffaf0 alpha 0"
             for i, (x, y) in enumerate(places)]
    lines += stars(130)
    lines.append(f"clip {','.join(kind + ending for kind in kind_ids() for ending in ('', 'sj'))} 1.4")
    for i, (x, y) in enumerate(places):
        lines += [f"  puff{i} scale 0:.1 out-back .4:1 .6:1 in-quad 1.2:.2", f"  puff{i} alpha 0:0 .1:1 .7:1 1.2:0",
                  f"  puff{i} x .55:0 1.2:{x * .9:.0f}", f"  puff{i} y .55:0 1.2:{(y - 130) * .9:.0f}"]
    return "\n".join(lines + list(stars_fly(.5)))


def upgraded():
    """Is placed well below its building, so all of it is lifted."""
    ground = 493
    lines = [f"part ring pic Map/selection at 0 {ground} glow alpha 0",
             f"part rays pic Particles/rays at 0 {ground + 130} scale 1.6 tint ffe9a0 glow alpha 0"]
    lines += [f"part arrow{i} pic Map/arrow_step at {x} {ground + y} scale 1.3 alpha 0"
              for i, (x, y) in enumerate(((-260, 0), (-90, -70), (110, -30), (270, 20)))]
    lines += stars(ground + 130)
    arrows = "arrow0,arrow2,arrow1,arrow3 stagger .1"
    lines += ["clip animation 1.4", "  ring scale 0:.2 out-cubic .8:1.1", "  ring alpha 0:.6 .3:.6 .8:0",
              "  rays alpha 0:0 .2:.4 1.2:0", "  rays rot linear 0 50",
              f"  {arrows} y 0:0 .9:300", f"  {arrows} alpha 0:0 .15:1 .6:1 .9:0"]
    return "\n".join(lines + list(stars_fly(0)))


def skeletons():
    yield "Map/finished", finished()
    yield "Map/upgraded", upgraded()
