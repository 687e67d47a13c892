"""The parts of every captain and townsperson, and each captain's three portraits."""

from Captains._cast import CAPTAINS, TOWNSFOLK, bounds
from Captains._figure import PARENTS

FULL_SIZE = (600, 720)
PORTRAIT_SIZE = (300, 360)
HEAD_SIZE = (160, 160)
SHADOW = '<ellipse cx="4" cy="-2" rx="92" ry="17" class="shadow"/>'


def framed(pens, size, middle, bottom, width, ground=""):
    """Shows `width` of the figure, around `middle` and down to `bottom`."""
    zoom = size[0] / width
    drawing = ground + "".join(shape for pen in pens for shape in pen.svg)
    place = f"translate({size[0] / 2} {size[1]}) scale({zoom:.3f}) translate({-middle:.0f} {-bottom:.0f})"
    return f'<svg size="{size[0]} {size[1]}"><g transform="{place}">{drawing}</g></svg>'


def full_figure(figure):
    pens = figure.drawn(PARENTS)
    left, top, right, _ = bounds(pens, 4)
    width = max(440, 2 * right, -2 * left, (24 - top) * FULL_SIZE[0] / FULL_SIZE[1])
    return framed(pens, FULL_SIZE, 0, 24, width, SHADOW)


def portrait(figure):
    """From the hat to the belt. The glow is left out, since the frame would cut it."""
    pens = figure.drawn(name for name in PARENTS if name != "aura")
    x, y = figure.face
    top = bounds(figure.drawn(["mane", "head", "front"]), 6)[1]
    width = max(290, (y + 165 - top) * PORTRAIT_SIZE[0] / PORTRAIT_SIZE[1])
    return framed(pens, PORTRAIT_SIZE, x + 6, y + 165, width)


def head(figure):
    pens = figure.drawn(["mane", "head", "eyes", "front"])
    x, y = figure.face
    left, top, right, bottom = bounds(pens, 2)
    bottom = min(bottom, y + 100)
    # A grand hat may lose its tips; the face must stay large enough to be known.
    width = min(256, max(196, 2 * (right - x), 2 * (x - left), bottom - top))
    return framed(pens, HEAD_SIZE, x, max(bottom, y + width * 0.36), width)


def sprites():
    yield "Captains/shadow", f'<svg viewBox="-100 -24 208 44" pivot="0 0" scale=".5">{SHADOW}</svg>'
    for key, figure in CAPTAINS.figures():
        yield from CAPTAINS.parts(key, figure)
        yield f"ResCards/pirate_{key}", full_figure(figure)
        yield f"ResCards/pirate_port_{key}", portrait(figure)
        yield f"ResCards/pirate_head_{key}", head(figure)
    for key, figure in TOWNSFOLK.figures():
        yield from TOWNSFOLK.parts(key, figure)
