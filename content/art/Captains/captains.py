"""The parts of every captain and townsperson, and each captain's three portraits."""

from Captains._cast import CAPTAINS, TOWNSFOLK, bounds
from Captains._figure import PARENTS

FULL_SIZE = (600, 720)
PORTRAIT_SIZE = (300, 360)
HEAD_SIZE = (160, 160)
PORTRAIT_REACH = 146
CLOSEST_HAND = 84
SHADOW = '<ellipse cx="4" cy="-2" rx="92" ry="17" class="shadow"/>'


def drawing(pens, shifts={}):
    return "".join(f'<g transform="translate({shifts.get(pen.name, 0):.0f})">{"".join(pen.svg)}</g>' for pen in pens)


def framed(svg, size, middle, bottom, width):
    """Shows `width` of the figure, around `middle` and down to `bottom`."""
    place = f"translate({size[0] / 2} {size[1]}) scale({size[0] / width:.3f}) translate({-middle:.0f} {-bottom:.0f})"
    return f'<svg size="{size[0]} {size[1]}"><g transform="{place}">{svg}</g></svg>'


def full_figure(figure):
    pens = figure.drawn(PARENTS)
    left, top, right, _ = bounds(pens, 4)
    width = max(440, 2 * right, -2 * left, (24 - top) * FULL_SIZE[0] / FULL_SIZE[1])
    return framed(SHADOW + drawing(pens), FULL_SIZE, 0, 24, width)


def portrait(figure):
    """From the hat to the belt, with the arms drawn in so that what they hold stays in the frame."""
    left_out = {"aura", "pet"} if figure.parents["pet"] == "root" else {"aura"}
    pens = figure.drawn(name for name in PARENTS if name not in left_out)
    slack = figure.hand[0] - CLOSEST_HAND
    pull = min(slack, max(0, figure.weapon.bounds()[2] - PORTRAIT_REACH))
    off_pull = slack / 2 if figure.holds_out_both else 0
    shifts = dict(arm=-pull, weapon=-pull, off_arm=off_pull, pet=off_pull)

    shown = [pen for pen in pens if pen.name != "cape"]
    left = min(pen.bounds()[0] + shifts.get(pen.name, 0) for pen in shown)
    right = max(pen.bounds()[2] + shifts.get(pen.name, 0) for pen in shown)
    aspect = PORTRAIT_SIZE[0] / PORTRAIT_SIZE[1]
    top = bounds(shown, 6)[1]
    width = max(280, (figure.face[1] + 170 - top) * aspect, min(right - left + 8, 320))
    # Whoever wears no tall hat shows more of the coat instead, though never the feet.
    bottom = min(top - 20 + width / aspect, figure.face[1] + 200, -30)
    bottom = max(bottom, figure.face[1] + 170)
    middle = max(0, min(right + 4 - width / 2, 30))
    return framed(drawing(pens, shifts), PORTRAIT_SIZE, middle, bottom, width)


def head(figure):
    x, y = figure.face
    left, top, right, bottom = bounds(figure.drawn(["mane", "head", "front"]), 2)
    # Hair that falls below the chin needs shoulders to fall on.
    shoulders = ["body"] if figure.mane.svg and figure.mane.bounds()[3] > y + 80 else []
    bottom = min(bottom, y + 96)
    # A grand hat may lose its tips; the face must stay large enough to be known.
    width = min(250, max(208, 2 * (right - x), 2 * (x - left), bottom - top))
    pens = figure.drawn(["mane", *shoulders, "head", "eyes", "front"])
    return framed(drawing(pens), HEAD_SIZE, x, max(bottom, y + width * 0.36), width)


def sprites():
    yield "Captains/shadow", f'<svg viewBox="-100 -24 208 44" pivot="0 0" scale=".5">{SHADOW}</svg>'
    for key, figure in CAPTAINS.figures():
        yield from CAPTAINS.parts(key, figure)
        yield f"ResCards/pirate_{key}", full_figure(figure)
        yield f"ResCards/pirate_port_{key}", portrait(figure)
        yield f"ResCards/pirate_head_{key}", head(figure)
    for key, figure in TOWNSFOLK.figures():
        yield from TOWNSFOLK.parts(key, figure)
