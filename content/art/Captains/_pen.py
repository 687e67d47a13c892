"""Draws in the storybook manner: every shape gets its outline, its gradient and its shade.

Paths use absolute M, L, Q, C and Z. The pen moves points itself instead of writing SVG transforms,
so a coat can be widened to fit a belly while its outline keeps its thickness.
"""

import math
import re
from contextlib import contextmanager

INK = "#33200f"
OUTLINE = 5
TOKEN = re.compile(r"[A-Z]|-?[\d.]+(?:e-?\d+)?")


def mix(color, other, share):
    channels = [(int(color[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(color, share=0.3):
    return mix(color, "#fffbe8", share)


def darker(color, share=0.25):
    return mix(color, "#3a1430", share)


def commands(path):
    """[(letter, [points])]"""
    steps = []
    tokens = iter(TOKEN.findall(path))
    for token in tokens:
        if token.isalpha():
            steps.append((token, []))
        else:
            steps[-1][1].append((float(token), float(next(tokens))))
    return steps


def spell(steps):
    return "".join(letter + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) for letter, points in steps)


def both(half):
    """Closes the right half of a shape, which starts and ends on x = 0, with its mirror image."""
    steps = commands(half)
    back = [
        (letter, [(-x, y) for x, y in [*points[-2::-1], before[-1]]])
        for (_, before), (letter, points) in zip(steps, steps[1:])
    ]
    return spell(steps + back[::-1]) + "Z"


def ellipse(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = 0.552 * rx, 0.552 * ry
    return (f"M{x} {y - ry}C{x + kx} {y - ry} {x + rx} {y - ky} {x + rx} {y}"
            f"C{x + rx} {y + ky} {x + kx} {y + ry} {x} {y + ry}"
            f"C{x - kx} {y + ry} {x - rx} {y + ky} {x - rx} {y}"
            f"C{x - rx} {y - ky} {x - kx} {y - ry} {x} {y - ry}Z")


def box(left, top, right, bottom, r=4):
    return (f"M{left + r} {top}L{right - r} {top}Q{right} {top} {right} {top + r}"
            f"L{right} {bottom - r}Q{right} {bottom} {right - r} {bottom}L{left + r} {bottom}"
            f"Q{left} {bottom} {left} {bottom - r}L{left} {top + r}Q{left} {top} {left + r} {top}Z")


def arc(x, y, rx, ry, start, end, count):
    """Points along an ellipse; degrees run clockwise from twelve o'clock."""
    angles = [math.radians(start + (end - start) * i / (count - 1)) for i in range(count)]
    return [(x + rx * math.sin(a), y - ry * math.cos(a)) for a in angles]


def star(x, y, outer, inner, spikes=5):
    tips, dips = (arc(x, y, r, r, 0, 360, 2 * spikes + 1) for r in (outer, inner))
    return spell([("L" if i else "M", [(dips if i % 2 else tips)[i]]) for i in range(2 * spikes)]) + "Z"


def scallops(points, bulge=0.6):
    """A closed shape that swells outwards between its clockwise corners: curls, fur, frills."""
    steps = [("M", [points[0]])]
    for (x, y), (u, v) in zip(points, points[1:] + points[:1]):
        dx, dy = (v - y) * bulge, (x - u) * bulge
        steps.append(("C", [(x + dx, y + dy), (u + dx, v + dy), (u, v)]))
    return spell(steps) + "Z"


class Pen:
    """One layer of a figure. It knows how far it has drawn, so pictures can be cut to size."""

    def __init__(self, name, weight=1):
        self.name, self.weight = name, weight
        self.svg, self.points, self.warps = [], [], []
        self.zoom, self.clips = 1, 0

    def bounds(self):
        xs, ys = zip(*self.points)
        return min(xs), min(ys), max(xs), max(ys)

    def place(self, x, y):
        for warp in reversed(self.warps):
            x, y = warp(x, y)
        return x, y

    @contextmanager
    def warped(self, warp, zoom=1):
        self.warps.append(warp)
        self.zoom *= zoom
        yield self
        self.zoom /= zoom
        self.warps.pop()

    def at(self, x=0, y=0, turn=0, zoom=1, side=1):
        """Draws somewhere else: turned clockwise, enlarged, and mirrored when `side` is -1."""
        cos, sin = (zoom * f(math.radians(turn)) for f in (math.cos, math.sin))
        return self.warped(lambda u, v: (x + side * (u * cos - v * sin), y + u * sin + v * cos), zoom)

    def sides(self):
        """`for side in pen.sides():` draws its body twice, once mirrored."""
        for side in (-1, 1):
            with self.at(side=side):
                yield side

    @contextmanager
    def pinned(self, x, y, turn=0, zoom=1):
        """Follows the warps to a spot but is not stretched by them: buttons, buckles, badges."""
        spot, warps, self.warps = self.place(x, y), self.warps, []
        with self.at(*spot, turn, zoom):
            yield self
        self.warps = warps

    def trace(self, path, reach=0):
        steps = [(letter, [self.place(*p) for p in points]) for letter, points in commands(path)]
        for (_, before), (_, points) in zip(steps[:1] + steps, steps):
            if points and not self.clips:
                for x, y in (points[-1], *curve_points([before[-1] if before else points[0], *points])):
                    self.points += [(x - reach, y - reach), (x + reach, y + reach)]
        return spell(steps)

    def flat(self, path, color, opacity=1):
        self.svg.append(f'<path d="{self.trace(path)}" fill="{color}" opacity="{opacity}"/>')

    def stroke(self, path, color, width, extra=""):
        self.svg.append(f'<path d="{self.trace(path, width / 2)}" fill="none" stroke="{color}" '
                        f'stroke-width="{width:.1f}" {extra}/>')

    def line(self, path, color=INK, width=4, opacity=1):
        self.stroke(path, color, width * self.zoom, f'opacity="{opacity}"')

    def shine(self, path, width=5):
        self.line(path, "#ffffff", width, 0.42)

    def tube(self, path, color, width, edge=OUTLINE):
        """A thick line with an outline: a sleeve, a shaft, a band of lace."""
        width *= self.zoom
        self.stroke(path, INK, width + 2 * edge * self.weight - 1)
        self.stroke(path, darker(color, 0.2) if width > 9 else color, width)
        if width > 9:
            lift = width * 0.11
            self.stroke(path, color, width * 0.7, f'transform="translate({lift:.1f} {-lift:.1f})"')

    def plain(self, path, color, edge=3.5):
        """Too small for a shade."""
        self.svg.append(f'<path d="{self.trace(path, edge)}" fill="{lighter(color, 0.25)}..{color}" '
                        f'stroke="{INK}" stroke-width="{edge * self.weight:g}"/>')

    def bead(self, x, y, r, color, edge=3):
        with self.pinned(x, y):
            self.plain(ellipse(0, 0, r * self.zoom), color, edge)

    def dot(self, x, y, r, color=INK, opacity=1):
        with self.pinned(x, y):
            self.flat(ellipse(0, 0, r * self.zoom), color, opacity)

    def glow(self, x, y, r, color, opacity=0.8):
        name = f"{self.name}{len(self.svg)}"
        stops = "".join(f'<stop offset="{offset}" stop-color="{color}" stop-opacity="{alpha}"/>'
                        for offset, alpha in ((0.25, 1), (1, 0)))
        self.svg.append(f'<radialGradient id="{name}">{stops}</radialGradient>')
        self.flat(ellipse(x, y, r), f"url(#{name})", opacity)

    @contextmanager
    def inside(self, path):
        name = f"{self.name}{len(self.svg)}"
        self.svg.append(f'<clipPath id="{name}c"><path id="{name}" d="{self.trace(path, OUTLINE)}"/>'
                        f'</clipPath><g clip-path="url(#{name}c)">')
        self.clips += 1
        yield name
        self.clips -= 1
        self.svg.append("</g>")

    @contextmanager
    def upon(self, path, edge=OUTLINE):
        """Draws within a shape, and then its outline over that."""
        with self.inside(path) as name:
            yield name
        self.svg.append(f'<use href="#{name}" fill="none" stroke="{INK}" '
                        f'stroke-width="{edge * self.weight:g}"/>')

    @contextmanager
    def filled(self, path, color, depth=7, edge=OUTLINE):
        """A shape with a pattern. The shade is what its own lit copy leaves uncovered."""
        with self.upon(path, edge) as name:
            self.svg.append(f'<use href="#{name}" fill="{darker(color, 0.22)}"/>'
                            f'<use href="#{name}" x="{depth * 0.7:g}" y="{-depth}" '
                            f'fill="{lighter(color, 0.2)}..{color}"/>')
            yield

    def shape(self, path, color, depth=7, edge=OUTLINE):
        with self.filled(path, color, depth, edge):
            pass


def curve_point(points, t):
    while len(points) > 1:
        points = [(x + (u - x) * t, y + (v - y) * t) for (x, y), (u, v) in zip(points, points[1:])]
    return points[0]


def curve_points(points):
    return [curve_point(points, t) for t in (0.25, 0.5, 0.75)] if len(points) > 2 else []
