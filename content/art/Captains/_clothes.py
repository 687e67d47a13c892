"""Coats with their sleeves, what is worn over them, capes and legs."""

import math

from ._figure import C, piece
from ._pen import INK, arc, both, box, curve_point, darker, ellipse, lighter, scallops, spell, star

TO_WAIST = "M0 -126C34 -126 50 -116 50 -94Q50 -64 50 -36"
TORSO = both(TO_WAIST + "Q50 -14 50 6Q26 16 0 16")


def down_to(f, clearance, flare):
    """A garment that ends this far above the ground."""
    hem = f.build.legs - clearance
    return both(TO_WAIST + f"Q{flare - 2} -4 {flare} {hem}Q{flare / 2} {hem + 10} 0 {hem + 10}"), hem


def sleeves(f, color, cuff=None, length=1.0):
    """The weapon arm is held out. The other rests on the hip, unless it holds or carries something too."""
    (x, y), (u, v), width = f.shoulder, f.hand, f.build.arms
    held_out = [(x, y), (x + 22, y + 52), (u, v)]
    hip = f.build.fit(52, -30)
    elbow = max(x + 58, hip[0] + 58) + width / 2
    akimbo = [(x, y), (elbow, y + 30), (hip[0] + 8, hip[1])]
    for pen, side, curve in ((f.arm, 1, held_out), (f.off_arm, -1, held_out if f.holds_out_both else akimbo)):
        with pen.at(side=side):
            pen.tube(part_of(curve, 1), f.skin, width * 0.85)
            if length:
                end = 0.8 * length
                pen.tube(part_of(curve, end), color, width)
                pen.tube(across(curve, end + 0.06, width), cuff or lighter(color, 0.2), 13, 4)
            if side < 0:
                fist(f, pen, *curve[-1])


def part_of(curve, share):
    return spell([("M", curve[:1]), ("Q", [curve_point(curve[:2], share), curve_point(curve, share)])])


def across(curve, share, width):
    (x, y), ahead = curve_point(curve, share), curve_point(curve, share + 0.01)
    stretch = width / 2 / math.dist((x, y), ahead)
    dx, dy = (ahead[1] - y) * stretch, (x - ahead[0]) * stretch
    return f"M{x - dx} {y - dy}L{x + dx} {y + dy}"


def fist(f, pen, x, y):
    r = 8 + f.build.arms * 0.3
    pen.shape(ellipse(x, y, r), f.skin, 3, 4.5)
    pen.line(f"M{x + 3} {y - 4}L{x + r - 2} {y - 4}M{x + 3} {y + 4}L{x + r - 2} {y + 4}", darker(f.skin, 0.45), 2.5)


def garment(f, path, color):
    f.silhouette = path
    return f.body.filled(path, color, 9)


def buttons(pen, x, color=C.gold, rows=(-88, -70, -52)):
    for y in rows:
        pen.bead(x, y, 4.5, color, 2.5)


@piece("coat")
def shirt(f, color, sleeve="long"):
    with garment(f, TORSO, color):
        f.body.plain("M-14 -126L4 -88L22 -126Z", f.skin)
    sleeves(f, color, length=dict(long=1, rolled=0.55, bare=0)[sleeve])


@piece("coat")
def stripes(f, color, stripe):
    with garment(f, TORSO, color):
        for y in range(-104, 10, 24):
            f.body.line(f"M-60 {y}Q0 {y + 12} 60 {y}", stripe, 9)
    sleeves(f, color, stripe, 0.6)


@piece("coat")
def jersey(f, color, pattern=C.white):
    with garment(f, TORSO, color):
        for y in (-80, -58):
            f.body.line(f"M-56 {y}" + "".join(f"L{x} {y + 8 * (x // 14 % 2)}" for x in range(-42, 57, 14)), pattern, 4)
        f.body.tube("M-60 2Q0 16 60 2", lighter(color, 0.2), 12, 3)
    sleeves(f, color, pattern)


@piece("coat")
def vest(f, color, under=C.white, sleeve="long"):
    with garment(f, TORSO, under):
        for _ in f.body.sides():
            f.body.shape("M16 -130L64 -130L64 20L24 20Q10 -40 16 -130Z", color, 5, 4)
            buttons(f.body, 26, C.brass, (-78, -56))
    sleeves(f, under, length=dict(long=1, rolled=0.55, bare=0)[sleeve])


@piece("coat")
def coat(f, color, trim=C.gold, under=C.white):
    hem = f.build.legs * 0.52
    f.cape.shape(both(f"M0 -40L48 -40L60 {hem - 4}L0 {hem - 8}"), darker(color, 0.4))
    with garment(f, both(TO_WAIST + f"Q60 -4 68 {hem}Q44 {hem + 10} 24 {hem + 4}L12 6L0 8"), color):
        f.body.plain(box(-17, -130, 17, 14), under)
        buttons(f.body, 0, trim, (-62, -46))
        for _ in f.body.sides():
            f.body.tube(f"M17 -40L17 4L28 {hem - 1}Q46 {hem + 4} 70 {hem - 6}", trim, 6, 2.5)
            f.body.plain("M14 -128L42 -112L32 -96L38 -88L16 -42Z", trim)
            buttons(f.body, 38, trim, (-70, -52))
    f.body.plain(scallops([(-11, -116), (11, -116), (12, -94), (0, -78), (-12, -94)], 0.25), C.white, 3)
    sleeves(f, color, trim)


@piece("coat")
def robe(f, color, trim=None):
    path, hem = down_to(f, 22, 64)
    with garment(f, path, color):
        f.body.line(f"M-30 0L-36 {hem}M32 0L38 {hem}", darker(color), 3)
        if trim:
            f.body.tube(f"M-70 {hem - 6}Q0 {hem + 12} 70 {hem - 6}", trim, 10, 3)
            f.body.tube(f"M-24 -124L6 -76M28 -124L4 -76L4 {hem}", trim, 10, 3)
    sleeves(f, color, trim)


@piece("coat")
def dress(f, bodice, skirt, blouse=C.white):
    path, hem = down_to(f, 26, 70)
    with garment(f, path, skirt):
        f.body.line(f"M-24 -10L-36 {hem}M28 -10L40 {hem}M2 0L2 {hem}", darker(skirt), 3)
        f.body.tube(f"M-76 {hem - 4}Q0 {hem + 14} 76 {hem - 4}", blouse, 9, 3)
        f.body.plain(box(-60, -130, 60, -70), blouse)
        f.body.shape(both("M0 -84Q24 -100 60 -90L60 -34L0 -18"), bodice, 5, 4)
        f.body.line("M-9 -76L11 -64L-9 -52L11 -40M11 -76L-9 -64L11 -52L-9 -40", C.cream, 2.5)
    sleeves(f, blouse, length=0.6)


@piece("coat")
def gown(f, color, frill):
    hem = f.build.legs - 22
    for bottom, half in ((hem, 92), (hem * 0.62 - 6, 78), (hem * 0.24 - 10, 64)):
        edge = [(half * x / 3, bottom + 9 - x * x) for x in range(3, -4, -1)]
        with f.body.filled(scallops([(-40, -40), (40, -40), *edge], 0.16), color):
            f.body.line(f"M{-half} {bottom - 2}Q0 {bottom + 20} {half} {bottom - 2}", frill, 11)
    with garment(f, both(TO_WAIST + "L0 -14"), color):
        f.body.plain(ellipse(2, -122, 30, 26), f.skin)
        f.body.tube("M-50 -106Q2 -76 50 -106", frill, 9, 3)
        buttons(f.body, 2, frill, (-68, -52, -36))
    sleeves(f, color, frill, 0.75)


@piece("coat")
def doublet(f, color, slash):
    with garment(f, both(TO_WAIST + "Q60 -10 58 18Q30 28 0 28"), color):
        for _ in f.body.sides():
            for x in (18, 36):
                f.body.plain(ellipse(x, -66, 4, 22), slash, 2.5)
                f.body.plain(ellipse(x + 3, 4, 4, 13), slash, 2.5)
        buttons(f.body, 0, C.white)
    sleeves(f, slash, C.white)


@piece("coat")
def armour(f, metal, cloth, trim=C.gold):
    with f.body.filled(both("M0 -40L50 -40L62 26Q30 36 0 36"), cloth):
        for _ in f.body.sides():
            for y in (2, -18):
                f.body.shape(f"M10 {y - 10}L66 {y - 16}L70 {y + 12}L16 {y + 20}Z", metal, 4, 4)
    with garment(f, both(TO_WAIST + "L50 -24L0 -12"), metal):
        f.body.line("M3 -100L3 -16", darker(metal), 3)
        f.body.tube("M-40 -118Q2 -80 42 -118", trim, 7, 3)
        f.body.shine("M22 -84Q34 -70 28 -50", 8)
    for _ in f.body.sides():
        with f.body.filled("M30 -118C56 -132 76 -108 72 -82Q44 -82 30 -118Z", metal, 4):
            f.body.line("M30 -116Q44 -82 72 -82", trim, 13)
    sleeves(f, cloth, metal)


@piece("coat")
def ribs(f, color):
    with garment(f, TORSO, C.black):
        f.body.line("M0 -120L0 0" + "".join(f"M-26 {y}Q0 {y - 14} 26 {y}" for y in (-88, -68, -48)), C.bone, 8)
        for _ in f.body.sides():
            f.body.shape("M22 -130L64 -130L64 20L46 -4L38 12L26 -10L32 -50L24 -60Z", color, 5, 4)
    sleeves(f, color, length=0)


@piece("wear")
def belt(f, color=C.chestnut, buckle=C.gold):
    with f.body.upon(f.silhouette):
        f.body.tube("M-70 -32Q0 -20 70 -32", color, 15, 3.5)
    with f.body.pinned(3, -26):
        f.body.plain(box(-14, -13, 14, 13), buckle)
        f.body.plain(box(-6, -5, 6, 5, 2), color, 2.5)


@piece("wear")
def sash(f, color):
    with f.body.upon(f.silhouette):
        f.body.tube("M-70 -36Q0 -20 70 -32", color, 19, 3.5)
    with f.body.pinned(-32, -26):
        f.body.shape("M0 0Q-24 20 -22 48L-8 40L-2 18L4 46L16 38Q14 16 0 0Z", color, 3, 4)
        f.body.bead(0, 0, 10, color, 4)


@piece("wear")
def baldric(f, color, studs=None):
    with f.body.upon(f.silhouette):
        f.body.tube("M-46 -122Q-6 -64 58 -30", color, 18, 3.5)
    for t in (0.25, 0.45, 0.65, 0.85) if studs else ():
        f.body.bead(*curve_point([(-46, -122), (-6, -64), (58, -30)], t), 8, studs)


@piece("wear")
def apron(f, color):
    hem = f.build.legs * 0.45
    f.body.tube("M-24 -90L-28 -120M26 -90L30 -120M-48 -38L48 -38", darker(color, 0.1), 6, 3)
    with f.body.filled(both(f"M0 -92L27 -92Q28 -50 40 -38L44 {hem}Q20 {hem + 8} 0 {hem + 8}"), color, 5, 4):
        f.body.plain(box(-16, -22, 20, 4), darker(color, 0.12), 3)


@piece("wear")
def shawl(f, color):
    with f.body.filled(both("M0 -128C40 -130 62 -114 64 -76Q30 -62 0 -74"), color, 5):
        f.body.line("M-62 -86Q-30 -72 0 -86Q30 -72 62 -86", lighter(color, 0.45), 3)
    with f.body.pinned(2, -76):
        f.body.plain("M0 0L-16 30L-2 24L0 8L6 28L18 22Z", color)
        f.body.bead(0, 0, 8, color)


@piece("wear")
def neckerchief(f, color):
    f.body.shape(both("M0 -124L34 -122Q26 -92 0 -76"), color, 4, 4)


@piece("wear")
def ruff(f):
    with f.body.pinned(2, -112):
        with f.body.filled(scallops(arc(0, 0, 76, 24, 0, 340, 18), 0.45), C.white, 4, 4):
            for x, y in arc(0, 0, 76, 24, 100, 260, 9):
                f.body.line(f"M{x * 0.6} 0L{x} {y}", C.silver, 2.5)


@piece("wear")
def fur_collar(f, color=C.white, spots=None):
    for _ in f.body.sides():
        f.body.shape(scallops([(14, -126), (44, -130), (68, -114), (66, -90), (42, -82), (20, -66), (16, -96)], 0.3), color, 5)
        for x, y in ((52, -104), (30, -90)) if spots else ():
            f.body.flat(ellipse(x, y, 3, 6), spots)


@piece("wear")
def necklace(f, color):
    for x, y in arc(2, -112, 30, 30, 100, 260, 7):
        f.body.bead(x, y, 5.5, color, 2.5)


@piece("wear")
def epaulettes(f, color=C.gold):
    for side in (-1, 1):
        with f.body.pinned(side * 52, -108, side * 22):
            with f.body.filled(box(-17, 0, 17, 22), color, 3, 3.5):
                f.body.line("M-8 4L-8 22M0 4L0 22M8 4L8 22", darker(color, 0.4), 2.5)
            f.body.plain(ellipse(0, 0, 21, 9), color, 4)


@piece("wear")
def medal(f, jewel=C.red):
    with f.body.pinned(2, -66):
        f.body.plain(star(0, 0, 22, 13, 8), C.gold)
        f.body.bead(0, 0, 8, jewel)


@piece("wear")
def stars(f, color=C.yellow):
    for x, y in ((-40, 6), (42, 14), (-46, 34), (30, -8), (-30, -60), (34, -70), (24, 40), (-18, 22)):
        with f.body.inside(f.silhouette), f.body.pinned(x, y):
            f.body.flat(star(0, 0, 8, 3.4), color)


@piece("wear")
def patches(f, color):
    for x, y, turn in ((-36, -6, 12), (34, -60, -14)):
        with f.body.pinned(x, y, turn):
            f.body.plain(box(-10, -9, 10, 9, 2), color, 2.5)
            f.body.line("M-13 -3L-7 -3M-13 4L-7 4M3 -12L3 -6", INK, 2)


@piece("wear")
def tattoo(f):
    with f.arm.at(*curve_point([f.shoulder, (f.shoulder[0] + 22, f.shoulder[1] + 52), f.hand], 0.5)):
        f.arm.line("M0 -10L0 9M-5 -5L5 -5M-9 3Q0 16 9 3", C.navy, 3)


@piece("cape")
def cape(f, color, trim=None, length="long"):
    hem = f.build.legs - 22 if length == "long" else -4
    wide = 108 / f.build.hem ** 0.7
    edge = f"M{-wide - 16} {hem - 16}Q{-wide * 0.7} {hem + 8} -40 {hem}Q10 {hem + 12} {wide * 0.8} {hem - 6}"
    with f.cape.filled(edge + "Q84 -60 50 -120L-50 -120Q-100 -70 " + f"{-wide - 16} {hem - 16}Z", color, 10):
        f.cape.line(f"M-62 -70Q-84 -20 {-wide * 0.78} {hem}", darker(color), 3.5)
        if trim:
            f.cape.tube(edge, trim, 20, 3)


@piece("aura")
def aura(f, color):
    x, y = f.face
    f.aura.glow(x, y + 50, 190, color, 0.7)
    for u, v, r in ((-150, -60, 16), (150, -110, 12), (-160, 120, 11), (170, 130, 15)):
        f.aura.flat(star(x + u, y + v, r, r * 0.28, 4), lighter(color, 0.7))


@piece("legs")
def legs(f, cloth, footwear="boots", leather=C.chestnut, other=None):
    """`other` gives the back leg something else, such as a peg."""
    width = 14 + f.build.arms * 0.55
    for pen, name, style in ((f.back_leg, "back_leg", other or footwear), (f.leg, "leg", footwear)):
        x, y = f.joints[name]
        foot = x * 1.15
        if style in ("shoes", "clogs", "bare"):
            pen.tube(f"M{foot} -44L{foot} -16", f.skin if style == "bare" else C.white, width * 0.66)
        if style == "peg":
            pen.shape(f"M{foot - 13} -44L{foot + 13} -44L{foot + 6} 0L{foot - 6} 0Z", C.wood, 3)
        pen.tube(f"M{x} {y}L{foot} {max(y + 18, -52)}", cloth, width)
        with pen.at(foot, 0, zoom=0.55 + width / 64):
            shoe(pen, style, f.skin if style == "bare" else leather)


def shoe(pen, style, color):
    if style == "boots":
        pen.shape("M-15 -42L15 -42L14 -24Q36 -22 36 -6Q36 0 30 0L-13 0Q-17 0 -17 -6Z", color, 5)
        pen.plain("M-20 -52L20 -52L17 -35L-17 -35Z", lighter(color, 0.14), 4.5)
        pen.shine("M18 -17Q26 -16 29 -11", 3.5)
    elif style == "clogs":
        pen.shape("M-15 -22L10 -24Q26 -16 40 -26Q42 0 18 0L-12 0Q-18 -4 -15 -22Z", C.straw, 4)
    elif style != "peg":
        pen.shape("M-13 -20L10 -22Q34 -18 34 -5Q34 0 28 0L-12 0Q-17 -4 -13 -20Z", color, 4)
        if style == "shoes":
            pen.plain(box(6, -21, 18, -10, 2), C.gold, 2.5)
