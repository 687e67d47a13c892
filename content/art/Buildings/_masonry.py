"""Walls, roofs and towers. A block stands with its near corner on the origin, a tower with its middle."""

import math
import random

from ._site import INK, MEDIUM, OUTLINE, arch, between, darker, lighter, oval, polygon, rect, spot, through

WOOD, TIMBER, PINE, THATCH = "#b9783c", "#7f4823", "#e2b06a", "#ecc25e"
STONE, SLATE, IRON, STEEL, SANDSTONE = "#b9b4ae", "#6f7f9c", "#515871", "#cdd8e4", "#e6c48a"
WHITE, CREAM, BRICK, COPPER, GOLD = "#fbf7ee", "#fbe9bf", "#c8664a", "#e58a4a", "#fcc230"
RED, BLUE, NAVY, TEAL, GREEN, PLUM, PINK = "#e5483a", "#3b93e6", "#35529c", "#2fb5b0", "#55b03c", "#9552c8", "#f79ab8"
DARK, LAMP, WATER, EARTH = "#3b2530", "#ffe271", "#62d0ee", "#d9b274"
# A circle on the ground is this much as high as it is wide.
SQUASH = 0.36
LOWEST_WALL = 110


def planks(d, w, h, color):
    d.line("".join(through((x, 3), (x, h - 3)) for x in range(28, int(w) - 10, 28)), darker(color, 0.3), 3, 0.6)


def boards(d, w, h, color):
    d.line("".join(through((3, y), (w - 3, y)) for y in range(24, int(h) - 8, 24)), darker(color, 0.3), 3, 0.6)


def stones(d, w, h, color, size=(50, 28)):
    chance = random.Random(int(w * h))
    for row in range(int(h // size[1])):
        for x in range(6 + row % 2 * size[0] // 2, int(w) - size[0] + 4, size[0]):
            if chance.random() < 0.55:
                tone = chance.choice((darker(color, 0.16), darker(color, 0.1), lighter(color, 0.3)))
                d.add(rect(x + 3, row * size[1] + 8, size[0] - 14, size[1] - 13), f'fill="{tone}" stroke="{tone}" stroke-width="7"')


def bricks(d, w, h, color):
    stones(d, w, h, color, (34, 19))


def plaster(d, w, h, color):
    d.detail(rect(0, 0, w, 26), darker(STONE, 0.08))
    d.line("".join(through((x, 0), (x, 26)) for x in range(40, int(w) - 10, 44)), INK, 2.5, 0.5)


def framed(d, w, h, color):
    bays = max(1, round(w / 95))
    edges = [7 + (w - 14) * i / bays for i in range(bays + 1)]
    d.line("".join(through((x, 6), (x, h - 6)) for x in edges) + through((6, 7), (w - 6, 7)) + through((6, h - 7), (w - 6, h - 7))
           + through((7, h - 55), (50, h - 7)) + through((w - 7, h - 55), (w - 50, h - 7)), TIMBER, 11)


def face(d, w, h, color, texture):
    d.shape(rect(0, 0, w, h), color)
    if texture:
        texture(d, w, h, color)
        d.line(rect(0, 0, w, h), INK, OUTLINE)


def block(d, w, depth, h, color, texture=None, top=None):
    with d.side():
        face(d, depth, h, darker(color), texture)
    with d.front():
        face(d, w, h, color, texture)
    with d.floor(z=h):
        d.shape(rect(0, 0, w, depth), top or lighter(color))


def walls(d, w, depth, h, color, texture=None, top=None):
    """A block that stands on the ground, casts a shadow, and is the first thing to be built."""
    d.masses.append((d.matrix, w, depth, h, color, texture))
    with d.floor():
        d.shadow(f"M-30 -10Q-30 -40 0 -40L{w} -40Q{w + 30} -40 {w + 30} -10L{w + 20} {depth}L-30 {depth + 10}Z")
    block(d, w, depth, h, color, texture, top)


def ledge(d, w, depth, z, color, h=16, out=10, top=None):
    with d.on(-out, -out, z):
        block(d, w + 2 * out, depth + 2 * out, h, color, top=top)


def slope(d, corners, color, style="tiles"):
    """One side of a roof: the two ends of the eaves, then those of the ridge in the other order."""
    a, b, c, e = corners
    d.shape(polygon(*corners), color)
    rows = max(2, round(math.dist(between(a, b, 0.5), between(c, e, 0.5)) / 36))
    marks = ""
    for row in range(1, rows):
        left, right = between(a, e, row / rows + 0.04), between(b, c, row / rows + 0.04)
        count = max(1, round(math.dist(left, right) / 38))
        for i in range(count):
            p, q = (between(left, right, 0.03 + 0.94 * k / count) for k in (i, i + 1))
            x, y = between(p, q, 0.5)
            if style == "tiles":
                marks += f"M{p[0]:.1f} {p[1]:.1f}Q{x:.1f} {y - 20:.1f} {q[0]:.1f} {q[1]:.1f}"
            else:
                x, y = between(p, q, 0.25 + row % 2 / 2)
                fall = (x + (a[0] + b[0] - c[0] - e[0]) * 0.3 / rows, y + (a[1] + b[1] - c[1] - e[1]) * 0.3 / rows)
                marks += through((x, y), fall) + (through(p, q) if style == "shingles" else "")
    d.line(marks, darker(color, 0.35), 3.5, 0.6)
    d.shine(through(between(between(e, a, 0.08), between(c, b, 0.08), 0.06), between(between(e, a, 0.08), between(c, b, 0.08), 0.6)))


def gable_roof(d, w, depth, z, rise, color, wall, style="tiles", eaves=24):
    """The ridge runs along the front."""
    low, left, right = z - eaves * rise / depth, -eaves, w + eaves
    ridge = spot(left, depth / 2, z + rise + 8), spot(right, depth / 2, z + rise + 8)
    d.shape(polygon(spot(left, depth + eaves, low), spot(0, depth, z - 22), spot(0, depth / 2, z), ridge[0]), darker(color, 0.45))
    with d.side(z=z):
        d.shape(polygon((0, -8), (depth, -8), (depth, 0), (depth / 2, rise), (0, 0)), darker(wall))
    with d.front():
        d.wash(rect(0, low - 40, w, 44), INK, 0.16)
    slope(d, [spot(left, -eaves, low), spot(right, -eaves, low), ridge[1], ridge[0]], color, style)
    d.tube(through(spot(left, depth + eaves, low), ridge[0], spot(left, -eaves, low), spot(right, -eaves, low)), darker(color, 0.15), 9)


def front_gable(d, w, depth, z, rise, color, wall, style="tiles", eaves=20, trim=None):
    """The gable faces us."""
    low, apex = z - 2 * eaves * rise / w + 8, z + rise + 8
    ridge = spot(w / 2, -eaves, apex), spot(w / 2, depth + eaves, apex)
    d.shape(polygon(spot(w + eaves, -eaves, low), spot(w + eaves, depth + eaves, low), ridge[1], ridge[0]), color)
    with d.front(z=z):
        d.shape(polygon((0, 0), (w, 0), (w / 2, rise)), wall)
    slope(d, [spot(-eaves, depth + eaves, low), spot(-eaves, -eaves, low), *ridge], color, style)
    d.tube(through(spot(-eaves, -eaves, low), ridge[0], spot(w + eaves, -eaves, low)), trim or darker(color, 0.15), 11)


def hip_roof(d, w, depth, z, rise, color, style="tiles", eaves=22, inset=None):
    inset = min(w, depth) / 2 if inset is None else inset
    near, far = min(inset, depth / 2), depth - min(inset, depth / 2)
    corner, back, end = spot(-eaves, -eaves, z), spot(-eaves, depth + eaves, z), spot(w + eaves, -eaves, z)
    peak = z + rise
    d.shape(polygon(back, spot(w + eaves, depth + eaves, z), end, corner), darker(color))
    d.shape(polygon(end, spot(w + eaves, depth + eaves, z), spot(w - inset, far, peak), spot(w - inset, near, peak)), color)
    d.shape(polygon(back, spot(w + eaves, depth + eaves, z), spot(w - inset, far, peak), spot(inset, far, peak)), darker(color))
    with d.floor(z=peak):
        d.shape(rect(inset, near, w - 2 * inset, far - near), lighter(color))
    slope(d, [back, corner, spot(inset, near, peak), spot(inset, far, peak)], darker(color), style)
    slope(d, [corner, end, spot(w - inset, near, peak), spot(inset, near, peak)], color, style)
    d.tube(through(back, corner, end), darker(color, 0.15), 8)


def battlements(d, w, depth, z, color, sides=("back", "near"), size=34):
    along = [(w - size) * i / round(w / size / 1.9) for i in range(round(w / size / 1.9) + 1)][::-1]
    away = [(depth - size) * i / round(depth / size / 2) for i in range(1, round(depth / size / 2))][::-1]
    rows = dict(back=[(u, depth - size) for u in along] + [(w - size, v) for v in away],
                near=[(0, v) for v in away] + [(u, 0) for u in along])
    for u, v in (place for side in sides for place in rows[side]):
        with d.on(u, v + (0 if v == 0 else size * 0.3), z):
            block(d, size, size * 0.7, size * 0.85, color)


def rim(r, z, back=False):
    """The near half of a ring, from left to right or back."""
    dip, side = z - r * SQUASH * 4 / 3, -1 if back else 1
    return f"{-r * side} {z}C{-r * side} {dip} {r * side} {dip} {r * side} {z}"


def drum(d, r, z, h, color, top_r=None, top=None, texture=None):
    top_r = top_r or r
    body = f"M{rim(r, z)}L{rim(top_r, z + h, True)}Z"
    d.shape(body, color)
    if texture:
        chance = random.Random(int(r + h))
        for level in range(14, int(h) - 16, 27):
            radius = r + (top_r - r) * level / h
            for angle in chance.sample(range(-54, 55, 27), 2):
                x, y = radius * math.sin(math.radians(angle)), z + level - radius * SQUASH * math.cos(math.radians(angle))
                d.line(through((x - 10, y - angle / 18), (x + 10, y + angle / 18)), darker(color, 0.14), 17)
    d.wash(f"M{-r} {z}Q{-r * 0.94} {z - r * 0.22} {-r * 0.5} {z - r * 0.32}L{-top_r * 0.5} {z + h - top_r * 0.32}L{-top_r} {z + h}Z", "#3a2038", 0.2)
    d.line(body, INK, OUTLINE)
    d.shape(oval(0, z + h, top_r, top_r * SQUASH), top or lighter(color))


def tower(d, r, h, color, top_r=None, texture=stones, z=0):
    d.masses.append((d.matrix, r, None, h, color, texture))
    d.shadow(oval(0, -8, r + 34, (r + 34) * SQUASH))
    drum(d, r, z, h, color, top_r, texture=texture)


def crown(d, r, z, color, h=34):
    """The head of a round tower, with its battlements."""
    drum(d, r, z, h, color, top=darker(color, 0.3))
    for angle in (180, 128, 232, 77, 283, 26, 334):
        x, y = (r - 13) * math.sin(math.radians(angle)), z + h - (r - 8) * SQUASH * math.cos(math.radians(angle))
        d.shape(rect(x - r * 0.19, y - 4, r * 0.38, 30), darker(color, 0.12) if x < -r / 2 else color, MEDIUM)


def cone(d, r, z, rise, color):
    body = f"M{rim(r, z)}Q{r * 0.35} {z + rise * 0.4} 0 {z + rise}Q{-r * 0.35} {z + rise * 0.4} {-r} {z}Z"
    d.shape(body, color)
    for share, width in ((0.22, 0.68), (0.46, 0.4)):
        d.line("M" + rim(r * width, z + rise * share), darker(color, 0.35), 3.5, 0.6)
    d.wash(f"M{-r} {z}Q{-r * 0.35} {z + rise * 0.4} 0 {z + rise}L{-r * 0.45} {z - r * 0.33}Q{-r * 0.94} {z - r * 0.22} {-r} {z}Z", "#3a2038", 0.2)
    d.shine(through((r * 0.08, z + rise * 0.65), (r * 0.45, z + rise * 0.12)))


def dome(d, r, z, rise, color):
    top = z + rise
    d.shape(f"M{rim(r, z)}C{r} {z + rise * 0.6} {r * 0.55} {top} 0 {top}C{-r * 0.55} {top} {-r} {z + rise * 0.6} {-r} {z}Z", color)
    for x in (-0.68, -0.25, 0.25, 0.68):
        d.line(f"M0 {top}Q{r * x} {top - rise * 0.15} {r * x} {z - r * SQUASH * math.sqrt(1 - x * x)}", darker(color, 0.35), 3.5, 0.6)
    d.shine(f"M{r * 0.3} {z + rise * 0.8}Q{r * 0.7} {z + rise * 0.6} {r * 0.8} {z + rise * 0.25}", 9)


def window(d, x, y, w=50, h=58, shutters=None, is_arched=False, glass=LAMP, flowers=False):
    if shutters:
        d.detail(rect(x - w / 2 - 20, y, w + 40, h), shutters)
    d.shape(arch(x, y, w, h) if is_arched else rect(x - w / 2, y, w, h), glass, MEDIUM)
    d.line(through((x, y), (x, y + h)) + through((x - w / 2, y + h / 2), (x + w / 2, y + h / 2)))
    if flowers:
        for i, color in enumerate((PINK, RED, WHITE, PINK)):
            d.shape(oval(x - w / 2 + i * w / 3, y + 5 + i % 2 * 4, 9), color, 2.5)
    d.detail(rect(x - w / 2 - 8, y - (14 if flowers else 9), w + 16, 14 if flowers else 9), GREEN if flowers else WOOD)


def porthole(d, x, y, r=22, frame=GOLD, glass=LAMP):
    d.shape(oval(x, y, r), frame, MEDIUM)
    d.detail(oval(x, y, r * 0.68), glass)


def doorway(d, x, w=96, h=150, frame=STONE, inside=DARK, y=0):
    d.shape(arch(x, y, w + 26, h + 13), frame, MEDIUM)
    d.shape(arch(x, y, w, h), inside, MEDIUM)


def door_leaf(d, x, w=96, h=150, color=WOOD, is_arched=True, y=0):
    d.shape(arch(x, y, w, h) if is_arched else rect(x - w / 2, y, w, h), color, MEDIUM)
    d.line("".join(through((x + k * w / 6, y + 3), (x + k * w / 6, y + h - 8)) for k in (-1, 1)), darker(color, 0.4), 3)
    d.line("".join(through((x - w / 2 + 4, y + h * k), (x + w / 2 - 4, y + h * k)) for k in (0.2, 0.62)), IRON, 7)
    d.shape(oval(x + w * 0.3, y + h * 0.42, 6), GOLD, 2.5)


def door(d, x, w=84, h=138, color=WOOD, frame=STONE, y=0):
    doorway(d, x, w, h, frame, y=y)
    door_leaf(d, x, w, h, color, y=y)


def bars(d, x, y, w, h, gap=22, rails=(0.12, 0.8)):
    count = round(w / gap)
    d.tube("".join(through((x + w * i / count, y), (x + w * i / count, y + h)) for i in range(count + 1))
           + "".join(through((x, y + h * k), (x + w, y + h * k)) for k in rails), "#8791ab", 2.5)


def column(d, x, y, h, color=WHITE, r=14):
    d.shape(rect(x - r, y, 2 * r, h), color, MEDIUM)
    d.line(through((x - r / 2, y + 14), (x - r / 2, y + h - 14)), darker(color, 0.2), 6)
    for level in (y - 2, y + h - 12):
        d.detail(rect(x - r - 6, level, 2 * r + 12, 14), color)


def awning(d, u, w, z, color, reach=70, drop=34, other=WHITE, v=0):
    count = round(w / 36) | 1
    for i in range(count):
        left, right = u + w * i / count, u + w * (i + 1) / count
        a, b = spot(left, v - reach, z - drop), spot(right, v - reach, z - drop)
        hem = f"C{b[0]:.1f} {b[1] - 28:.1f} {a[0]:.1f} {a[1] - 28:.1f} {a[0]:.1f} {a[1]:.1f}Z"
        d.shape(through(a, spot(left, v, z), spot(right, v, z), b) + hem, other if i % 2 else color, 4)


def steps(d, w, count, color=STONE, tread=22, riser=14):
    """Going down towards us from the origin."""
    for i in range(count):
        with d.on(0, -tread * (count - i), riser * i):
            block(d, w, tread * (count - i), riser, color)


def paving(d, x, y, rx, ry, color=EARTH):
    """Trodden ground, with a few flagstones."""
    chance = random.Random(int(x + rx))
    with d.below(), d.front(), d.at(x, y - x * 0.21):
        d.wash(oval(0, 0, rx, ry), color, 0.85)
        for _ in range(int(rx * ry / 1500)):
            angle, reach = chance.uniform(0, math.tau), math.sqrt(chance.uniform(0, 0.72))
            tone = chance.choice((lighter(color, 0.35), darker(color, 0.1)))
            d.wash(oval(rx * reach * math.cos(angle), ry * reach * math.sin(angle), chance.uniform(12, 22), 8), tone)
