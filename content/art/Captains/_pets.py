"""Companions. Birds and climbers ride on the free hand; the others sit on the ground."""

from ._figure import C, piece
from ._pen import INK, both, darker, ellipse, lighter


def on_arm(f):
    x, y = f.hand
    f.parents["pet"] = "off_arm"
    f.joints["pet"] = (-x - 8, y - 13)
    return f.pet.at(*f.joints["pet"])


def on_ground(f):
    f.parents["pet"] = "root"
    f.joints["pet"] = (-62 - 62 * f.build.hem, 0)
    return f.pet.at(*f.joints["pet"], zoom=1.1)


def bright_eye(pen, x, y, r=6.5, white=C.white):
    pen.bead(x, y, r, white, 2)
    pen.dot(x + r * 0.2, y, r * 0.58)
    pen.dot(x + r * 0.4, y - r * 0.25, r * 0.2, "#ffffff")


def bird(f, body, wing, tail, beak, beak_color, crest=False):
    pen = f.pet
    with on_arm(f):
        pen.shape("M-6 -24L-44 26L-30 22L-26 34L6 -10Z", tail, 3, 4)
        pen.tube("M-2 -8L-2 2M9 -8L9 2", C.amber, 3, 2.5)
        if crest:
            pen.plain("M10 -78Q6 -98 -8 -96L-4 -86Q-16 -90 -22 -80L-4 -70Z", wing)
        pen.shape("M-14 -56C-14 -88 30 -88 28 -56C34 -24 20 -4 0 -6C-22 -8 -24 -34 -14 -56Z", body, 5, 4.5)
        with pen.filled("M-10 -48C14 -48 12 -14 -26 -2Q-28 -34 -10 -48Z", wing, 3, 3.5):
            pen.line("M-30 -10L6 -18", tail, 9)
        pen.plain(beak, beak_color)
        bright_eye(pen, 12, -62)


HOOKED_BEAK = "M24 -68Q48 -68 42 -42Q34 -52 24 -50Z"
STRAIGHT_BEAK = "M25 -66L52 -57L26 -51Z"


@piece("rider")
def parrot(f, body=C.green, wing=C.yellow, tail=C.red):
    bird(f, body, wing, tail, HOOKED_BEAK, C.amber, crest=True)


@piece("rider")
def gull(f):
    bird(f, C.white, C.steel, C.slate, STRAIGHT_BEAK, C.yellow)


@piece("rider")
def raven(f):
    bird(f, C.black, C.purple, C.black, STRAIGHT_BEAK, C.grey)


@piece("rider")
def dove(f):
    bird(f, C.white, C.white, C.ice, "M25 -64L40 -58L26 -53Z", C.coral)


@piece("rider")
def owl(f):
    pen = f.pet
    with on_arm(f):
        with pen.filled(both("M0 -70L12 -70L28 -84C36 -50 38 0 0 0"), C.leather, 5, 4.5):
            pen.flat(ellipse(0, -14, 18, 22), C.cream)
            pen.line("M-9 -22L-5 -18L-1 -22M2 -14L6 -10L10 -14", C.leather, 2.5)
        for x in (-13, 13):
            bright_eye(pen, x, -52, 12, C.yellow)
        pen.plain("M-5 -44L5 -44L0 -32Z", C.orange, 2.5)


@piece("rider")
def monkey(f):
    pen = f.pet
    with on_arm(f):
        pen.tube("M-12 -8C-50 -4 -56 -46 -36 -46Q-26 -44 -32 -34", C.leather, 6, 3.5)
        pen.shape(ellipse(0, -18, 19, 21), C.red, 4, 4)
        for _ in pen.sides():
            pen.bead(25, -54, 9, C.tan, 3.5)
            pen.bead(12, -2, 7, C.tan, 3)
        with pen.filled(ellipse(0, -54, 24, 22), C.leather, 4, 4):
            pen.flat(both("M0 -60C14 -74 24 -56 14 -50C24 -34 6 -34 0 -34"), C.fair)
        for x in (-8, 8):
            pen.dot(x, -56, 3.4)
        pen.line("M-7 -44Q0 -38 8 -44", INK, 2.5)


def sitting(f, fur, bib, ear, tail, tail_width, ear_color=None, eye=C.white):
    pen = f.pet
    pen.tube(tail, fur, tail_width, 4)
    with pen.filled(both("M0 -60C24 -56 34 -14 26 0L0 0"), fur, 5, 4.5):
        pen.flat(ellipse(2, -28, 13, 22), bib)
    for _ in pen.sides():
        pen.plain(ellipse(12, -4, 10, 6), bib)
        pen.plain(ear, ear_color or fur, 4)
    with pen.filled(ellipse(0, -68, 31, 25), fur, 4, 4.5):
        pen.flat(ellipse(3, -54, 18, 13), ear_color or bib)
    for x in (-11, 16):
        bright_eye(pen, x, -72, 7, eye)
    pen.flat("M-2 -63L8 -63L3 -57Z", INK)
    pen.line("M-5 -54Q0 -50 3 -57Q6 -50 11 -54", INK, 2)


@piece("pet")
def cat(f):
    with on_ground(f):
        sitting(f, C.white, C.white, "M8 -88L28 -106L30 -74Z", "M-20 -8C-54 -8 -34 -44 -50 -58", 9, eye=C.jade)
        f.pet.line("M-20 -60L-40 -62M-20 -55L-38 -50M24 -60L42 -62M24 -55L40 -50", INK, 1.8)
        f.pet.bead(2, -40, 6, C.violet)


@piece("pet")
def fox(f):
    with on_ground(f):
        with f.pet.filled("M-16 -4C-66 0 -72 -46 -54 -78C-30 -60 -30 -36 -14 -26Z", C.orange, 4, 4.5):
            f.pet.flat("M-80 -44L-58 -50L-50 -42L-30 -56L-50 -90Z", C.white)
        sitting(f, C.orange, C.white, "M6 -88L30 -116L31 -72Z", "M-20 -8L-18 -8", 4)


@piece("pet")
def pug(f):
    with on_ground(f):
        sitting(f, C.sand, C.cream, "M16 -90Q44 -96 38 -66Q26 -70 16 -90Z",
                "M-24 -14C-46 -14 -44 -38 -32 -30", 7, C.chestnut)
        f.pet.plain("M-1 -52L8 -52Q8 -40 3 -41Q-2 -41 -1 -52Z", C.pink, 2)


@piece("rider")
def octopus(f, color=C.violet):
    pen = f.pet
    with on_arm(f):
        for _ in pen.sides():
            pen.tube("M14 -20Q34 0 42 -16Q46 -28 36 -30", darker(color, 0.1), 9, 4)
            pen.tube("M8 -18Q8 20 24 18Q32 14 26 8", color, 9, 4)
        with pen.filled(both("M0 -78C40 -78 36 -34 20 -16L0 -12"), color, 5, 4.5):
            for x, y in ((-12, -64), (6, -68), (18, -58)):
                pen.dot(x, y, 4, lighter(color, 0.45))
        for x in (-10, 12):
            bright_eye(pen, x, -38, 8)
