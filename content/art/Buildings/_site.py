"""The sheet that a building is drawn on. Lengths are pixels of its scene, and y points up.

A building is a few sets, each of which becomes one skeleton, so that people can walk between them.
"""

import math
import re
from contextlib import contextmanager
from dataclasses import dataclass, field

INK = "#33200f"
OUTLINE, MEDIUM, THIN = 7, 5.5, 4
# One pixel along a front wall, and one along a side wall, away from us.
ALONG, AWAY = (1, 0.21), (-0.75, 0.585)
# All idle motion repeats within this time.
LOOP_SECONDS = 8
KINDS = {}


def building(kind):
    """Makes a function the drawing of a row of buildings.csv; its name is the folder of its art."""
    def register(draw):
        KINDS[kind] = draw
        return draw
    return register


def spot(u=0, v=0, z=0):
    """Where a point lies that is `u` along the front, `v` towards the back and `z` up."""
    return (u * ALONG[0] + v * AWAY[0], u * ALONG[1] + v * AWAY[1] + z)


def between(a, b, share):
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)


def blend(color, other, share):
    pairs = ((int(color[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lighter(color, share=0.25):
    return blend(color, "#fffbe8", share)


def darker(color, share=0.22):
    return blend(color, "#3a2038", share)


def through(*points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(*points):
    return through(*points) + "Z"


def rect(x, y, w, h):
    return polygon((x, y), (x + w, y), (x + w, y + h), (x, y + h))


def arch(x, y, w, h):
    """Standing on the middle of its sill."""
    r = w / 2
    return f"M{x - r} {y}L{x - r} {y + h - r}C{x - r} {y + h + r / 3} {x + r} {y + h + r / 3} {x + r} {y + h - r}L{x + r} {y}Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    a, b = rx * 0.552, ry * 0.552
    return (f"M{x - rx} {y}C{x - rx} {y + b} {x - a} {y + ry} {x} {y + ry}C{x + a} {y + ry} {x + rx} {y + b} {x + rx} {y}"
            f"C{x + rx} {y - b} {x + a} {y - ry} {x} {y - ry}C{x - a} {y - ry} {x - rx} {y - b} {x - rx} {y}Z")


def around(count, radius, start=0):
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(radius * math.cos(a), radius * math.sin(a)) for a in angles]


def star(x, y, r, points=5, inner=0.5):
    tips = zip(around(points, r, 90), around(points, r * inner, 90 + 180 / points))
    return polygon(*((x + px, y + py) for pair in tips for px, py in pair))


@dataclass
class Picture:
    name: str
    svg: list = field(default_factory=list)
    points: list = field(default_factory=list)
    # Shown only when a clip asks for it.
    is_spare: bool = False
    is_still: bool = False


@dataclass
class Set:
    name: str
    origin: tuple
    loop: str
    clips: str
    in_portrait: bool
    pictures: list = field(default_factory=list)
    parts: list = field(default_factory=list)
    motions: list = field(default_factory=list)
    openings: Picture = field(default_factory=lambda: Picture("openings"))


class Site:
    def __init__(self):
        self.matrix = (1, 0, 0, 1, 0, 0)
        self.sets = []
        self.ground = Picture("ground")
        self.picture = None
        self.parent = None
        # The walls and towers, from which the footings and the building site are drawn.
        self.masses = []
        # How far above the lawn the drawing stands, where its layout moves it down.
        self.lift = 0

    def set(self, name, origin=(0, 0), loop="donghua,guandian,jianzhao", clips="", in_portrait=True):
        """Begins a set, whose node stands at `origin`. `clips` are those that a script plays."""
        self.sets.append(Set(name, origin, loop, clips, in_portrait))
        self.picture = None

    def place(self, x=0, y=0):
        a, b, c, d, e, f = self.matrix
        return (a * x + c * y + e, b * x + d * y + f)

    @contextmanager
    def warped(self, *matrix):
        before = a, b, c, d, _, _ = self.matrix
        p, q, r, s, x, y = matrix
        self.matrix = (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, *self.place(x, y))
        yield
        self.matrix = before

    def at(self, x=0, y=0, zoom=1, turn=0, flip=False):
        cos, sin, side = zoom * math.cos(math.radians(turn)), zoom * math.sin(math.radians(turn)), -1 if flip else 1
        return self.warped(cos * side, sin * side, -sin, cos, x, y)

    def on(self, u=0, v=0, z=0, zoom=1):
        return self.at(*spot(u, v, z), zoom)

    def front(self, u=0, v=0, z=0):
        """Draws on a front wall: x runs along it."""
        return self.warped(*ALONG, 0, 1, *spot(u, v, z))

    def side(self, u=0, v=0, z=0):
        """Draws on a side wall: x runs towards the back."""
        return self.warped(*AWAY, 0, 1, *spot(u, v, z))

    def floor(self, u=0, v=0, z=0):
        return self.warped(*ALONG, *AWAY, *spot(u, v, z))

    @contextmanager
    def into(self, picture):
        before, self.picture = self.picture, picture
        yield
        self.picture = before

    def below(self):
        """Draws on the ground, under everyone's feet."""
        return self.into(self.ground)

    def joint(self, x, y):
        (x, y), (left, bottom) = self.place(x, y), self.sets[-1].origin
        return f"{x - left:.0f} {y - bottom:.0f}"

    def declare(self, name, settings, motions):
        """Adds a part to the set's skeleton. What is drawn next lies over it."""
        here = self.sets[-1]
        taken = {line.split()[1] for line in here.parts}
        name = name if name not in taken else f"{name}{len(here.parts)}"
        parent = f" on {self.parent}" if self.parent else ""
        here.parts.append(f"part {name}{parent} {settings}")
        here.motions += [f"  {name} {motion}" for motion in motions]
        self.picture = None
        return name

    @contextmanager
    def part(self, name, *motions, joint=(0, 0), hidden=False):
        """What is drawn inside moves as one, in the words of docs/animation.md."""
        name = self.declare(name, f"joint {self.joint(*joint)}" + " alpha 0" * hidden, motions)
        here, line = self.sets[-1], len(self.sets[-1].parts) - 1
        picture = self.picture = Picture(name, is_spare=hidden)
        here.pictures.append(picture)
        outer, self.parent = self.parent, name
        yield name
        if not picture.svg:
            here.pictures.remove(picture)
            here.parts[line] = here.parts[line].replace("part", "bone", 1)
        self.parent, self.picture = outer, None

    def flicker(self, name, draw, count=4, per_second=6):
        """A part that runs through `count` drawings; `draw` is told the phase, from 0 to 1."""
        with self.part(name) as name:
            draw(0)
        frames = [name] + [f"{name}_{i}" for i in range(1, count)]
        for i in range(1, count):
            self.sets[-1].pictures.append(Picture(frames[i], is_spare=True))
            with self.into(self.sets[-1].pictures[-1]):
                draw(i / count)
        self.sets[-1].motions.append(f"  {name} pic " + " ".join(frames * (LOOP_SECONDS * per_second // count)))

    def particle(self, name, x, y, look, *motions):
        """A part that borrows a picture of content/art/Particles: `look` is "puff scale .5"."""
        return self.declare(name, f"at {self.joint(x, y)} pic Particles/{look}", motions)

    def opening(self, *paths):
        """Here, those who are indoors or behind the set can be seen in front of it."""
        with self.into(self.sets[-1].openings):
            for path in paths:
                self.add(path, "")

    def add(self, path, attributes):
        if self.picture is None:
            name = self.declare("still", "", ())
            self.picture = Picture(name, is_still=not self.parent)
            self.sets[-1].pictures.append(self.picture)

        def placed(match):
            x, y = self.place(float(match[1]), float(match[2]))
            self.picture.points.append((x, -y))
            return f"{x:.1f} {-y:.1f}"
        number = r"(-?[\d.]+(?:e-\d+)?)"
        self.picture.svg.append(f'<path d="{re.sub(f"{number} {number}", placed, path)}" {attributes}/>')

    def shape(self, path, color, width=OUTLINE):
        """Paths are absolute M, L, Q and C."""
        self.add(path, f'fill="{lighter(color, 0.2)}..{darker(color, 0.1)}" stroke="{INK}" stroke-width="{width}"')

    def detail(self, path, color):
        self.shape(path, color, THIN)

    def wash(self, path, color, opacity=1):
        self.add(path, f'fill="{color}" opacity="{opacity}"')

    def line(self, path, color=INK, width=THIN, opacity=1):
        self.add(path, f'fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}"')

    def tube(self, path, color, width=9):
        self.line(path, INK, width + 2 * THIN + 1)
        self.line(path, color, width)

    def shine(self, path, width=6):
        self.line(path, "#ffffff", width, 0.45)

    def shadow(self, path):
        with self.below():
            self.wash(path, "#12300f", 0.2)
