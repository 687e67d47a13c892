"""What stands about in the yards, each on the origin, and what flutters, burns and smokes."""

import math

from ._masonry import *
from ._site import LOOP_SECONDS, around, star

DECORATIONS = []


def decoration(draw):
    """Also a picture of its own, Buildings/props/<name>, for the layouts' decorations."""
    DECORATIONS.append(draw)
    return draw


def put(d, draw, x, y, *arguments, zoom=1, flip=False):
    with d.at(x, y, zoom, flip=flip):
        draw(d, *arguments)


def barrel(d, color=WOOD, hoops=SLATE):
    d.shape("M-25 6Q-38 36 -25 68L25 68Q38 36 25 6Q0 -8 -25 6Z", color, MEDIUM)
    d.line("M-10 2Q-15 36 -10 62M10 2Q15 36 10 62", darker(color, 0.35), 2.5)
    d.line("M-28 22Q0 9 28 22M-28 50Q0 37 28 50", hoops, 6)
    d.detail(oval(0, 68, 25, 9), lighter(color, 0.3))


def cask(d, r=44, color=WOOD):
    """Lying, with its tap towards us."""
    x, y = spot(0, r * 1.3)
    d.shape(oval(x, y + r, r), darker(color))
    d.shape(polygon((-r * 0.62, r * 0.22), (x - r * 0.62, y + r * 0.22), (x + r * 0.62, y + r * 1.78), (r * 0.62, r * 1.78)), darker(color), 0)
    d.line(through((-r * 0.62, r * 0.22), (x - r * 0.62, y + r * 0.22)) + through((x + r * 0.62, y + r * 1.78), (r * 0.62, r * 1.78)), INK, OUTLINE)
    d.shape(oval(0, r, r), SLATE)
    d.detail(oval(0, r, r * 0.82), lighter(color, 0.25))
    d.line("".join(through((k * r, r * 0.28), (k * r, r * 1.72)) for k in (-0.3, 0.3)), darker(color), 3)
    d.tube(f"M0 {r * 0.75}L8 {r * 0.62}L8 {r * 0.45}", GOLD, 6)


def crate(d, size=56, color=PINE):
    with d.on(-size / 4):
        block(d, size, size * 0.8, size * 0.9, color)
        with d.front():
            d.line(rect(7, 7, size - 14, size * 0.9 - 14) + through((7, 7), (size - 7, size * 0.9 - 7)), darker(color, 0.35), 4)


def sack(d, color=CREAM):
    d.shape("M-11 52C-42 34 -38 -2 0 -2C38 -2 42 34 11 52L19 68Q0 60 -19 68Z", color, MEDIUM)
    d.tube("M-11 51L11 51", WOOD, 3)
    d.line("M-17 30Q-22 16 -12 9", darker(color), 4)


def heap(d, colors, r=11, rows=3):
    for row in range(rows):
        for i in range(rows - row):
            x, y = (i - (rows - row - 1) / 2) * r * 1.9, r + row * r * 1.55
            d.detail(oval(x, y, r), colors[(i + row) % len(colors)])
            d.wash(oval(x + r * 0.25, y + r * 0.35, r * 0.28), WHITE, 0.6)


def fish(d, color=BLUE):
    """Hanging by its tail."""
    d.shape("M0 -14L-17 4Q0 -2 17 4ZM0 -12C-26 -36 -20 -66 0 -82C20 -66 26 -36 0 -12Z", color, 4)
    d.wash("M3 -22C17 -40 14 -60 2 -75Q8 -48 3 -22Z", WHITE, 0.75)
    d.line("M-13 -54Q0 -49 12 -56", INK, 2.5)
    d.wash(oval(-4, -64, 3), INK)


def roast(d):
    d.detail(oval(0, 4, 36, 11), STEEL)
    d.tube("M12 18L34 36", WHITE, 5)
    d.shape("M-26 6C-32 44 26 44 24 6Q0 -2 -26 6Z", "#d9812f", 4)
    d.shine("M-14 22Q-6 30 4 28", 4)


def tankard(d):
    d.tube("M18 40C48 44 48 8 18 12", STEEL, 6)
    d.shape(rect(-22, 0, 44, 50), "#f5a82a", 4)
    d.line("M-8 8L-8 36M8 8L8 36", LAMP, 4)
    d.shape("M-26 44C-40 62 -16 72 -8 64C0 78 20 72 20 62C38 62 30 38 16 44Q8 30 0 44Z", WHITE, 4)


def sword(d):
    d.detail("M-7 22L7 22L7 84L0 98L-7 84Z", STEEL)
    d.tube("M0 0L0 20M-15 22L15 22", GOLD, 4)


def cannon(d, color=IRON):
    """Pointing right."""
    d.shape("M-52 8L36 16L30 48L-36 40Z", RED, MEDIUM)
    d.shape(oval(-58, 44, 9), color, 4)
    d.shape("M-34 27L70 58L62 88L-42 72C-66 64 -58 24 -34 27Z", color)
    d.shine("M-32 63L50 79", 5)
    d.shape("M64 51L80 56L70 96L54 92Z", GOLD, 4)
    for x, y in ((-30, 12), (22, 18)):
        d.shape(oval(x, y, 20), WOOD, MEDIUM)
        d.detail(oval(x, y, 6), GOLD)


def cartwheel(d, r, color=WOOD, spokes=8):
    d.tube("".join(through((0, 0), tip) for tip in around(spokes, r)), color, max(3, r / 12))
    d.tube(oval(0, 0, r), color, max(6, r / 6))
    d.detail(oval(0, 0, r / 5), IRON)


def post(d, x, y, h, color=WOOD, width=11):
    d.tube(through((x, y), (x, y + h)), color, width)


def skull(d, x, y, r, color=WHITE):
    with d.at(x, y, r / 20):
        d.line("M-27 -25L27 9M27 -25L-27 9", color, r / 4)
        d.shape("M-10 -18L-10 -9C-30 0 -18 22 0 22C18 22 30 0 10 -9L10 -18Z", color, 2.5)
        d.wash(oval(-7, 3, 5) + oval(7, 3, 5), INK)


def coin(d, x, y, r):
    d.shape(oval(x, y, r), GOLD, MEDIUM)
    d.line(oval(x, y, r * 0.72), darker(GOLD, 0.25), 3)
    d.wash(star(x, y, r * 0.5), darker(GOLD, 0.25))


def flag(d, x, y, color, pole=110, length=84, emblem=None):
    post(d, x, y, pole, PINE, 5)
    d.detail(oval(x, y + pole + 6, 8), GOLD)

    def cloth(phase):
        def edge(drop):
            return [(x + 5 + length * k / 8, y + pole - 6 - drop + k * 1.1 * math.sin(k * 0.8 - phase * math.tau)) for k in range(9)]
        top, bottom = edge(0), edge(length * 0.58)
        d.shape(polygon(*top, between(top[6], bottom[6], 0.5), *bottom[::-1]), color, 4)
        if emblem:
            emblem(d, *between(top[3], bottom[3], 0.5), length * 0.17)
    d.flicker("flag", cloth, 6, 9)


def crest(d, x, y, r):
    """The islands' own emblem, an anchor."""
    with d.at(x, y, r / 14):
        d.line("M0 -13L0 10M-7 5L7 5M-12 -4Q-9 -14 0 -14Q9 -14 12 -4" + oval(0, 13, 3), WHITE, r / 3.6)


def banner(d, x, y, color, w=44, h=96, emblem=crest):
    """Hanging from its top."""
    d.detail(polygon((x - w / 2, y), (x + w / 2, y), (x + w / 2, y - h), (x, y - h + 18), (x - w / 2, y - h)), color)
    emblem(d, x, y - h * 0.4, w * 0.3)
    d.tube(through((x - w / 2 - 5, y), (x + w / 2 + 5, y)), GOLD, 4)


def bunting(d, a, b, sag=30, colors=(RED, LAMP, BLUE, WHITE)):
    count = round(math.dist(a, b) / 34)
    knots = [(x, y - sag * math.sin(math.pi * i / count)) for i in range(count + 1) for x, y in [between(a, b, i / count)]]

    def pennants(phase):
        for i, (p, q) in enumerate(zip(knots, knots[1:])):
            x, y = between(p, q, 0.5)
            d.shape(polygon(p, q, (x + 5 * math.sin(i + phase * math.tau), y - 30)), colors[i % len(colors)], 3)
    d.flicker("bunting", pennants, 4, 5)


def smoke(d, x, y, tint="f4f1ea", size=0.6, rise=150):
    for i in range(4):
        timing = f"repeat 2 shift {i}"
        d.particle("smoke", x, y, f"puff scale {size} tint {tint} alpha 0", f"y linear 0 {rise} {timing}",
                   f"x in-sine 0 {rise // 3} {timing}", f"scale out-sine .3 1.3 {timing}", f"alpha 0:0 .3:.9 2:.7 4:0 {timing}")


def glow(d, x, y, size=1, tint="ffe27a"):
    d.particle("glow", x, y, f"glow scale {size} tint {tint}", "alpha .35 .6 .4 .5 .35 repeat 5")


def twinkles(d, *places):
    for i, (x, y) in enumerate(places):
        d.particle("twinkle", x, y, "twinkle scale .8 tint fffbd0", f"scale 0:0 .35:1 .8:0 repeat 3 shift {0.1 + i * 0.9:.1f}")


def flame(d, x, y, zoom=1):
    with d.at(x, y, zoom):
        with d.part("flame", "sy 1 1.22 .9 1.12 1 repeat 9", "rot -5 5 -5 repeat 7"):
            d.shape("M0 0C-34 0 -34 34 -18 52L-12 36Q-14 62 4 80Q4 56 16 46L20 58C38 32 32 0 0 0Z", "#ff7a22", 3.5)
            d.wash("M0 4C-18 4 -16 26 0 44C14 28 20 4 0 4Z", LAMP)


def chimney(d, w, h, color=BRICK):
    block(d, w, w, h, color, bricks)
    ledge(d, w, w, h, darker(STONE, 0.1), 16, 7)
    with d.floor(z=h + 16):
        d.wash(rect(5, 5, w - 10, w - 10), DARK)


def lantern(d, x, y):
    d.detail(polygon((x - 10, y - 16), (x + 10, y - 16), (x + 15, y + 14), (x - 15, y + 14)), LAMP)
    d.detail(polygon((x - 20, y + 14), (x + 20, y + 14), (x, y + 30)), IRON)


def gulls(d, x, y):
    for i in range(2):
        timing = f"shift {0.1 + i * 3}"
        with d.at(x + 50 * i, y - 40 * i), d.part("gull", f"x -130 130 -130 {timing}", f"y -18 18 -18 shift {2.1 + i * 3}", "sy 1 .2 1 repeat 11"):
            d.tube("M-26 8Q-12 20 0 0Q12 20 26 8", WHITE, 4)


def fence(d, a, b, color=WHITE, h=52):
    count = round(math.dist(a, b) / 30)
    d.tube(through((a[0], a[1] + h * 0.5), (b[0], b[1] + h * 0.5)), darker(color, 0.12), 6)
    for x, y in (between(a, b, i / count) for i in range(count + 1)):
        d.detail(polygon((x - 8, y), (x + 8, y), (x + 8, y + h - 10), (x, y + h), (x - 8, y + h - 10)), color)


def boulder(d, w, h, color=STONE):
    edge = [(-0.5, 0.05), (-0.44, 0.55), (-0.2, 0.94), (0.12, 1), (0.38, 0.7), (0.5, 0.1), (0.2, -0.08), (-0.22, -0.08)]
    points = [(x * w, y * h) for x, y in edge]
    d.shape(polygon(*points), color)
    d.wash(polygon(*points[:3], (-0.16 * w, 0.55 * h), points[7]), "#3a2038", 0.2)
    d.wash(polygon((-0.18 * w, 0.9 * h), (0.11 * w, 0.96 * h), (0.33 * w, 0.7 * h), (-0.12 * w, 0.6 * h)), WHITE, 0.28)


def cypress(d, h=210, color="#3c9a4a"):
    post(d, 0, 0, 30, TIMBER, 12)
    d.shape(f"M0 18C-70 18 -46 {h * 0.62} 0 {h}C46 {h * 0.62} 70 18 0 18Z", color)
    d.line("".join(f"M{x - 9} {h * y}Q{x} {h * y - 12} {x + 9} {h * y}" for x, y in ((-14, 0.3), (16, 0.42), (-6, 0.58), (12, 0.22))), lighter(color, 0.35), 4)


@decoration
def bush(d, blossom=PINK):
    d.shape("M-50 0C-76 8 -66 50 -40 46C-40 84 10 92 22 60C56 74 76 14 48 0Q0 -14 -50 0Z", "#48a843", 5)
    d.shine("M-22 58Q-10 72 6 64", 5)
    for x, y in ((-38, 24), (-6, 42), (32, 34), (8, 14)):
        d.shape(star(x, y, 9, inner=0.7), blossom, 2)


@decoration
def barrels(d):
    put(d, barrel, 24, 14)
    put(d, barrel, -22, 0, zoom=0.9)


@decoration
def crates(d):
    put(d, crate, 26, 10)
    put(d, crate, 22, 62, 44, WOOD)
    put(d, crate, -30, -4, 48)


@decoration
def sacks(d):
    put(d, sack, 0, 22, SANDSTONE)
    put(d, sack, -30, 2)
    put(d, sack, 30, 0, zoom=0.9)


@decoration
def shot(d):
    heap(d, [IRON], 15)


@decoration
def logs(d):
    for x, y in ((36, 22), (0, 14), (16, 48)):
        d.tube(through((x, y), (x - 56, y + 44)), TIMBER, 30)
        d.detail(oval(x, y, 18), PINE)
        d.line(oval(x, y, 8), WOOD, 3)


@decoration
def lamp_post(d):
    d.detail(oval(0, 4, 16, 9), IRON)
    post(d, 0, 8, 120, IRON, 5)
    lantern(d, 0, 142)


@decoration
def anchor(d):
    with d.at(0, 6, turn=-12):
        d.tube("M0 0L0 84M-22 66L22 66M-40 32Q-32 0 0 0Q32 0 40 32" + oval(0, 96, 11), SLATE, 8)
        d.detail("M-50 22L-42 48L-26 28ZM50 22L42 48L26 28Z", SLATE)


@decoration
def hay(d):
    d.shape("M-52 2Q-54 62 -10 86L-16 102L0 94L14 104L10 86Q54 62 52 2L36 -4L28 2L12 -10L0 -2L-16 -10L-28 0L-38 -5Z", THATCH, 5)
    d.line("M-30 14L-26 36M-8 8L-7 28M20 12L17 34M36 26L31 44M-18 50L-12 66M8 46L6 66", darker(THATCH, 0.3), 3)
    d.tube("M-12 84L12 84", WOOD, 3)


@decoration
def treasure(d):
    d.shape("M-36 46L-44 88Q0 112 34 100L38 56Z", TIMBER, MEDIUM)
    put(d, heap, 0, 38, [GOLD], 10, 4)
    with d.front(-40):
        d.shape(rect(0, 6, 80, 44), WOOD, MEDIUM)
        d.tube("M14 9L14 47M66 9L66 47M40 32L40 42", GOLD, 6)


@decoration
def topiary(d):
    post(d, 0, 30, 40, TIMBER, 6)
    d.shape("M-16 0L16 0L24 34L-24 34Z", BRICK, MEDIUM)
    d.shape(oval(0, 88, 34), "#48a843", 5)
    for x, y in ((-14, 92), (14, 102), (8, 74)):
        d.shape(oval(x, y, 6), "#ff9f2e", 2)


@decoration
def catch(d):
    for x, turn, color in ((-18, 200, BLUE), (16, 160, TEAL), (0, 184, STEEL)):
        with d.at(x / 3, 8, 0.85, turn):
            fish(d, color)
    d.shape("M-30 0Q0 -10 30 0L40 40Q0 28 -40 40Z", THATCH, MEDIUM)
    d.line("M-33 14Q0 4 33 14M-36 27Q0 16 36 27", WOOD, 3)


@decoration
def arms(d):
    for x in (-30, 0, 30):
        post(d, x, x * 0.21, 96, PINE, 4)
        d.detail(polygon((x - 9, 96 + x * 0.21), (x, 84 + x * 0.21), (x + 9, 96 + x * 0.21), (x, 128 + x * 0.21)), STEEL)
    d.tube("M-50 -12L-50 50L50 71L50 9", WOOD, 8)
    d.shape(oval(8, 22, 26), RED, MEDIUM)
    d.detail(oval(8, 22, 9), GOLD)


@decoration
def dummy(d):
    d.tube("M0 0L0 90M-44 78L44 86", WOOD, 8)
    d.shape(oval(0, 62, 25, 33), THATCH, MEDIUM)
    d.detail(oval(0, 62, 11), RED)
    d.shape(oval(0, 112, 21), CREAM, MEDIUM)
    d.line("M-12 116L-4 108M-12 108L-4 116M5 116L13 108M5 108L13 116", INK, 3)


@decoration
def kegs(d):
    for x, y in ((-28, 0), (30, 6), (0, 58)):
        with d.at(x, y, 0.9):
            barrel(d, RED, DARK)
            skull(d, 0, 31, 11)


@decoration
def rocks(d):
    put(d, boulder, 14, 8, 84, 62)
    put(d, boulder, -34, -2, 50, 34)
