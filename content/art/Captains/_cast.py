"""Everyone who is drawn from parts, with the pictures and the skeleton that each one needs."""

import math
from dataclasses import dataclass
from pathlib import Path

from . import _clothes, _faces, _hair, _hats, _pets, _weapons  # noqa: F401 (they define the pieces)
from ._figure import PARENTS, Figure, read_descriptions

FOLDER = Path(__file__).parent
EYE_LAYERS = ("eyes_shut", "eyes_hurt")


@dataclass
class Troupe:
    """Figures that share a description file, a size on screen and a set of clips."""
    file: str
    art: str
    skeleton: str
    rig: str
    size: float
    resolution: float
    line_weight: float

    def figures(self):
        return [(d.key, Figure(d, self.line_weight)) for d in read_descriptions(FOLDER / self.file)]

    def parts(self, key, figure):
        """Every part is drawn in place, with its pivot between the feet."""
        for pen in figure.drawn([*PARENTS, *EYE_LAYERS]):
            left, top, right, bottom = bounds([pen], 4)
            view = (left, top, right - left, bottom - top)
            yield self.art.format(key) + pen.name, picture([pen], view, self.resolution)

    def skeleton_text(self, key, figure):
        lines = [f"art {self.art.format(key)}", f"scale {self.size}", "mix .1",
                 f"part shadow pic Captains/shadow scale {0.5 + figure.build.hem / 2:.2f} 1", "bone root"]
        for name, parent in figure.parents.items():
            x, y = figure.joints.get(name, (0, 0))
            kind = "part" if figure.pens[name].svg else "bone"
            hidden = " alpha 0" if name == "load" else ""
            lines.append(f"{kind} {name} on {parent} joint {x:.0f} {-y:.0f}{hidden}")
        lines += ["use rigs/figure", f"use {self.rig.format(figure.motion)}"]
        return "\n".join(lines) + "\n"


CAPTAINS = Troupe("captains.txt", "Captains/{}/", "pirate_{0}/pirate_{0}_SkeletonData", "rigs/{}", 0.76, 1.3, 1)
TOWNSFOLK = Troupe("townsfolk.txt", "Folk/{}_", "Folk/{}", "rigs/townsfolk", 0.28, 0.5, 1.6)


def bounds(pens, margin=0):
    lefts, tops, rights, bottoms = zip(*(pen.bounds() for pen in pens))
    return (math.floor(min(lefts)) - margin, math.floor(min(tops)) - margin,
            math.ceil(max(rights)) + margin, math.ceil(max(bottoms)) + margin)


def picture(pens, view, resolution):
    drawing = "".join(shape for pen in pens for shape in pen.svg)
    return f'<svg viewBox="{" ".join(map(str, view))}" pivot="0 0" scale="{resolution}">{drawing}</svg>'
