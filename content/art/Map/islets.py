"""The islets, each in five layers so that the game can tint the land and move the surf."""

import math
import random

from Map._ground import INK, line, moved, on_grid, picture, polygon

STEPS = 180
# Each folder fits one atlas page, so the ground of a whole island takes three draw calls.
LAYERS = [("Surf", "shallows", .3), ("Surf", "ripple", .5), ("Surf", "foam", .6),
          ("Shore", "shore", 1), ("Lawn", "lawn", 1)]
SHORE_FINDS = [
    # A starfish, a scallop and two pebbles.
    '<path d="M0-12 4-4 14-4 6 2 9 10 0 5-9 10-6 2-14-4-4-4z" fill="#ff8a66" stroke="#a5452a" stroke-width="2.5"/>',
    '<path d="M0 7-11-2Q0-15 11-2z" fill="#fff3ea" stroke="#b98a5c" stroke-width="2.5"/>'
    '<path d="M0 6V-7M0 6-5-5M0 6 5-5" stroke="#e0b99a" stroke-width="1.5"/>',
    '<ellipse rx="11" ry="7" fill="#cfc8ba" stroke="#8a7a60" stroke-width="2.5"/>'
    '<ellipse cx="15" cy="5" rx="6" ry="4" fill="#e2dccf" stroke="#8a7a60" stroke-width="2.5"/>',
]


class Islet:
    def __init__(self, seed, radius, squareness, cliff, wobble):
        self.dice = random.Random(seed)
        self.radius, self.squareness, self.cliff, self.wobble = radius, squareness, cliff, wobble
        self.bays = [(turns, self.dice.uniform(0, 2 * math.pi)) for turns in (3, 5, 7, 9)]
        self.canvas = (round(radius * 2900 + 420), round(radius * 1400 + 420))

    def point(self, angle, margin=0):
        """On the shore, or `margin` grid steps out from it."""
        u, v = math.cos(angle), math.sin(angle)
        reach = self.radius * (1 + self.wobble * sum(math.sin(n * angle + p) for n, p in self.bays))
        reach = (reach + margin) / (abs(u) ** self.squareness + abs(v) ** self.squareness) ** (1 / self.squareness)
        return on_grid(u * reach, v * reach)

    def outline(self, margin=0, frill=0, frills=1, drop=0):
        angles = (2 * math.pi * i / STEPS for i in range(STEPS))
        return moved([self.point(a, margin + frill * abs(math.sin(frills * a / 2))) for a in angles], 0, drop)

    def front(self):
        """The stretch of shore whose cliff faces the viewer, from right to left."""
        shore = self.outline() * 2
        right = shore.index(max(shore))
        return shore[right:shore.index(min(shore), right) + 1]

    def shallows(self):
        rings = [(0.11, 0.16), (0.07, 0.24)]
        return "".join(f'<path d="{polygon(self.outline(margin, 0.012, 9, self.cliff))}" fill="#a8fff2" opacity="{alpha}"/>'
                       for margin, alpha in rings)

    def ripple(self):
        return (f'<path d="{polygon(self.outline(0.036, 0.004, 18, self.cliff))}" fill="none" stroke="#fff" '
                'stroke-width="7" stroke-dasharray="190 26 70 30 12 24" opacity=".8"/>')

    def foam(self):
        frills = 30 if self.radius > 0.2 else 15
        return f'<path d="{polygon(self.outline(0.028, 0.01, frills, self.cliff))}" fill="#f2fdff" opacity=".92"/>'

    def cliff_face(self):
        front = self.front()

        def band(top, bottom):
            return polygon(moved(front, 0, top) + moved(front[::-1], 0, bottom))

        body = f'<path d="{band(0, self.cliff)}" fill="#c58b4f"/>'
        body += f'<path d="{band(self.cliff * .66, self.cliff)}" fill="#9c6537"/>'
        body += f'<path d="{band(0, self.cliff * .22)}" fill="#a8703c"/>'
        for x, y in front[3:-3:4]:
            top, length = self.dice.uniform(.3, .5) * self.cliff, self.dice.uniform(.2, .4) * self.cliff
            body += (f'<path d="M{x + self.dice.uniform(-14, 14):.0f} {y + top:.0f}l-2 {length:.0f}" '
                     'stroke="#84522a" stroke-width="4" opacity=".7"/>')
        return body + f'<path d="{band(0, self.cliff)}" fill="none" stroke="{INK}" stroke-width="6"/>'

    def shore(self):
        body = self.cliff_face()
        body += f'<path d="{polygon(self.outline())}" fill="#fdeab4..#f3d388" stroke="{INK}" stroke-width="6"/>'
        body += (f'<path d="{line(moved(self.front()[6:-6], 0, -11))}" fill="none" stroke="#fff8dc" '
                 'stroke-width="6" stroke-dasharray="150 30 40 60" opacity=".8"/>')
        for _ in range(int(self.radius * 260)):
            x, y = self.point(self.dice.uniform(0, 2 * math.pi), self.dice.uniform(-.05, -.016))
            body += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="3.4" ry="2.2" fill="#d7ad62" opacity=".7"/>'
        for i, find in enumerate(SHORE_FINDS * (2 if self.radius > 0.2 else 1)):
            x, y = self.point(0.3 + i * 0.62 + self.dice.uniform(0, .3), -.03)
            body += f'<g transform="translate({x:.0f} {y:.0f})">{find}</g>'
        return body

    def lawn(self):
        """Nearly white: the sea area gives it its colour."""
        inset = -0.066 if self.radius > 0.2 else -0.056
        edge = self.outline(inset, 0.008, 36 if self.radius > 0.2 else 15, drop=-6)
        body = f'<path d="{polygon(moved(edge, 0, 9))}" fill="#7fa697" stroke="#6b9386" stroke-width="4"/>'
        body += f'<path d="{polygon(edge)}" fill="#fffff4..#c8dfd6" stroke="#9dc0b0" stroke-width="3"/>'

        def spot(reach):
            return self.point(self.dice.uniform(0, 2 * math.pi), inset - (self.radius + inset) * (1 - reach))

        for _ in range(int(self.radius * 30)):
            (x, y), size = spot(self.dice.uniform(.2, .72)), self.dice.uniform(70, 170) * self.radius
            body += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{size:.0f}" ry="{size * .4:.0f}" '
                     f'fill="{self.dice.choice(["#fffff0", "#b4d2c6"])}" opacity=".35"/>')
        for _ in range(int(self.radius ** 2 * 190)):
            x, y = spot(self.dice.uniform(.35, .92))
            body += (f'<path d="M{x:.0f} {y:.0f}v-15m-8 15-4-11m20 11 4-11" fill="none" stroke="#7fa697" '
                     'stroke-width="3.5"/>')
        return body


def sprites():
    for number in (1, 2, 3):
        families = {"plot": Islet(number * 11, 0.385, 3.4 + 0.3 * number, 44, 0.013),
                    "cay": Islet(number * 7, 0.165, 2.3, 28, 0.03)}
        for family, islet in families.items():
            for folder, layer, scale in LAYERS:
                yield f"Map/{folder}/{family}_{layer}{number}", picture(getattr(islet, layer)(), *islet.canvas, scale)
