"""Hats and their trimmings. A hat says where its top and its badge are, for the trimmings."""

from ._figure import C, piece
from ._pen import INK, arc, both, box, darker, ellipse, lighter, scallops, star


def cap_shape(top, half=78):
    return both(f"M0 {top}C{half * 0.7} {top} {half + 2} {top * 0.7} {half} -26Q40 -44 0 -44")


def band(pen, color, width=16, half=74):
    pen.tube(f"M{-half} -32Q0 -56 {half} -32", color, width)


@piece("hat")
def knit_cap(f, color, bobble=C.white):
    f.front.shape(scallops(arc(-14, -116, 15, 15, 0, 309, 7), 0.4), bobble, 4, 4)
    with f.front.filled(cap_shape(-106), color):
        for x in range(-48, 49, 24):
            f.front.line(f"M{x * 0.5} -104Q{x * 1.1} -80 {x * 1.2} -40", darker(color), 3)
    band(f.front, lighter(color, 0.2), 20)


@piece("hat")
def bandana(f, color, spots=None):
    f.mane.shape("M-72 -34Q-106 -58 -124 -40Q-104 -22 -76 -28Q-112 -14 -110 14Q-80 6 -70 -26Z", color, 4)
    with f.front.filled(cap_shape(-90, 77), color):
        f.front.line("M-74 -38Q-30 -60 30 -58", darker(color), 3)
        f.front.shine("M16 -78Q40 -76 54 -62")
        for x, y in ((-44, -62), (-14, -74), (10, -54), (40, -64), (62, -44), (-26, -52)) if spots else ():
            f.front.dot(x, y, 5, spots)
    f.front.bead(-76, -30, 10, color, 4)


@piece("hat")
def helmet(f, metal=C.steel):
    with f.front.filled(cap_shape(-102, 72), metal):
        f.front.tube("M0 -104L0 -46", darker(metal, 0.12), 11, 3)
        f.front.line("M-46 -80L-36 -72L-44 -62", darker(metal, 0.45), 3)
        f.front.shine("M24 -88Q46 -82 54 -64", 7)
    f.front.shape(both("M0 -58Q50 -58 76 -48L100 -24Q50 -40 0 -40"), metal, 4)
    for x in (-60, -30, 0, 30, 60):
        f.front.dot(x, -49 + x * x / 600, 2.6)
    f.hat_top = -102


@piece("hat")
def morion(f, metal=C.steel, crest=None):
    f.front.shape(both("M0 -142C34 -142 50 -116 48 -80L0 -80"), crest or darker(metal, 0.12))
    with f.front.filled(both("M0 -114C44 -112 68 -80 68 -44L0 -40"), metal):
        f.front.shine("M20 -98Q42 -90 50 -68", 7)
    f.front.shape(both("M0 -54C50 -54 90 -56 116 -86C110 -40 60 -34 0 -34"), metal, 5)
    for x in (-44, -22, 0, 22, 44):
        f.front.bead(x, -64, 4, C.gold, 2)
    f.hat_top, f.badge_y = -114, -88


def brimmed(f, color, ribbon, brim, top, crown=56, roundness=16):
    f.front.shape(ellipse(0, -52, brim, 20), color, 5)
    with f.front.filled(both(f"M0 {top}Q{crown} {top} {crown} {top + roundness}L62 -58Q30 -48 0 -48"), color):
        f.front.tube("M-70 -70Q0 -50 70 -70", ribbon, 14, 3)
        f.front.shine(f"M22 {top + 11}Q38 {top + 12} {crown - 14} {top + 24}")
    f.hat_top, f.badge_y = top, -62


@piece("hat")
def straw_hat(f, ribbon, color=C.straw):
    brimmed(f, color, ribbon, 118, -114, roundness=40)
    for _ in f.front.sides():
        f.front.line("M76 -56L84 -44M92 -58L100 -48M110 -46L124 -38M104 -42L112 -32", darker(color, 0.4), 3)


@piece("hat")
def boater(f, ribbon):
    f.mane.shape("M-60 -60L-128 -24L-112 -20L-114 -2Z", ribbon, 4)
    brimmed(f, C.straw, ribbon, 104, -102, 60, 8)


@piece("hat")
def tall_hat(f, color, ribbon=C.leather):
    brimmed(f, color, ribbon, 100, -150, 46, 8)
    f.front.tube(box(-10, -71, 10, -51), C.gold, 4, 2.5)


@piece("hat")
def wide_hat(f, color, trim=C.gold):
    with f.front.at(turn=-6):
        with f.front.filled(both("M0 -124C44 -124 60 -100 62 -56L0 -50"), color):
            f.front.tube("M-70 -82Q0 -68 70 -82", trim, 10, 3)
            f.front.shine("M16 -112Q36 -110 44 -98")
        with f.front.filled("M-134 -76C-90 -58 -50 -70 0 -68C60 -70 110 -62 140 -36C90 -22 50 -42 0 -38"
                            "C-60 -34 -116 -32 -134 -76Z", color, 5):
            f.front.line("M-128 -70C-112 -38 -60 -41 0 -44C50 -48 90 -29 132 -39", trim, 5)
    f.hat_top, f.badge_y = -112, -94


@piece("hat")
def flat_cap(f, color):
    with f.front.filled("M-78 -30C-100 -80 -40 -102 20 -96C70 -92 90 -66 78 -40Q0 -56 -78 -30Z", color):
        f.front.line("M0 -96Q-30 -80 -36 -50M4 -96Q36 -80 40 -54", darker(color), 3)
    f.front.shape("M-24 -48Q50 -66 104 -32Q50 -28 -24 -48Z", darker(color, 0.15), 4)
    f.front.bead(2, -97, 6, color)


@piece("hat")
def beret(f, color):
    band(f.front, C.gold, 10, 70)
    with f.front.filled("M-70 -42C-100 -70 -60 -112 10 -108C80 -104 124 -66 104 -42Q90 -34 70 -44Q0 -62 -70 -42Z", color):
        f.front.shine("M24 -94Q60 -90 80 -72")


@piece("hat")
def hunter_cap(f, color):
    f.front.shape("M-74 -36Q-64 -96 -22 -126Q40 -104 76 -44Z", color)
    f.front.shape("M-90 -78Q-10 -56 112 -44Q40 -34 -78 -28Z", lighter(color, 0.15), 5)


@piece("hat")
def souwester(f, color):
    f.mane.shape(both("M0 -60L84 -50Q116 -10 112 24Q60 34 0 20"), darker(color, 0.15))
    with f.front.filled(cap_shape(-106, 70), color):
        f.front.line("M0 -106Q-26 -84 -28 -50M0 -106Q30 -84 32 -50", darker(color), 3)
    f.front.shape(both("M0 -70Q70 -70 102 -16Q56 -44 0 -44"), color, 5)


@piece("hat")
def bonnet(f, color=C.white):
    f.mane.shape(ellipse(0, -42, 90, 68), color)
    frill = [*arc(0, -4, 86, 84, -96, 96, 11), *arc(0, -2, 68, 56, 92, -92, 9)]
    f.front.shape(scallops(frill, 0.3), color, 4, 4)


@piece("hat")
def winged_cap(f):
    with f.front.filled(both("M0 -132C30 -120 70 -84 76 -36Q36 -56 0 -56"), C.white):
        for x, y in arc(0, -30, 54, 42, -64, 64, 7):
            f.front.dot(x, y, 3.5, C.sky)
    for _ in f.front.sides():
        with f.front.filled("M58 -62Q84 -34 126 -66Q128 -6 76 -4Q62 -24 58 -62Z", C.white, 5):
            f.front.line("M84 -16Q110 -20 116 -44", C.sky, 3)


@piece("hat")
def turban(f, color, jewel=C.red):
    f.front.shape(ellipse(0, -104, 50, 30), darker(color, 0.08))
    for _ in f.front.sides():
        with f.front.filled("M-22 -50Q-10 -106 50 -108C96 -96 94 -44 76 -22Q40 -46 -22 -50Z", color):
            f.front.line("M6 -58Q30 -92 72 -90M26 -52Q50 -70 84 -62", darker(color), 3)
    f.front.bead(0, -62, 13, C.gold)
    f.front.bead(0, -62, 7, jewel, 2)
    f.hat_top = -120


@piece("hat")
def fur_hat(f, fur, cloth=C.leather):
    for _ in f.front.sides():
        f.front.shape(scallops([(64, -36), (88, -34), (94, -4), (88, 24), (70, 22), (66, -6)], 0.3), fur, 4)
    f.front.shape(scallops(arc(0, -138, 13, 13, 0, 309, 7), 0.4), fur, 4, 4)
    with f.front.filled(cap_shape(-130, 74), cloth):
        f.front.shine("M18 -116Q40 -110 50 -94")
    f.front.shape(scallops([*arc(0, -52, 86, 24, -84, 84, 7), *arc(0, -24, 84, 18, 80, -80, 7)], 0.2), fur, 5)
    f.badge_y = -96


@piece("hat")
def tricorn(f, color, lace=C.gold):
    with f.front.filled(both("M0 -124C40 -124 62 -104 66 -60L0 -50"), color):
        f.front.shine("M14 -113Q34 -112 44 -102")
    edge = "M0 -58C24 -96 60 -112 84 -94Q104 -76 126 -62"
    with f.front.filled(both(edge + "Q104 -36 66 -40Q30 -48 0 -32"), color, 5):
        for _ in f.front.sides():
            f.front.line(edge, lace, 17)
    f.hat_top, f.badge_y = -118, -96


@piece("hat")
def bicorn(f, color, lace=C.gold):
    edge = "M0 -142C44 -142 66 -120 82 -90Q98 -58 132 -42"
    with f.front.filled(both(edge + "Q104 -24 66 -38Q30 -48 0 -44"), color):
        for _ in f.front.sides():
            f.front.line(edge, lace, 18)
        f.front.shine("M24 -120Q44 -114 54 -98")
    f.hat_top, f.badge_y = -130, -88


@piece("hat")
def hood(f, color, lining=None):
    f.mane.shape(both("M0 -96C70 -96 98 -40 98 20Q100 70 112 100Q60 116 0 100"), darker(color, 0.08))
    opening = "M76 46C72 -20 50 -46 0 -48"
    with f.front.filled(both("M0 -100C60 -98 96 -50 92 30L76 46C72 -20 50 -46 0 -48"), color):
        if lining:
            f.front.tube(opening + "C-50 -46 -72 -20 -76 46", lining, 22, 3)


@piece("hat")
def sun_crown(f):
    f.mane.shape(star(0, -36, 134, 92, 14), C.gold)
    f.mane.plain(ellipse(0, -36, 88), C.orange)
    with f.front.filled(both("M0 -128L18 -84L42 -114L50 -76L80 -96L72 -32Q36 -46 0 -46"), C.yellow, 5):
        band(f.front, C.gold, 14, 80)
    for x, color in ((-44, C.turquoise), (0, C.red), (44, C.turquoise)):
        f.front.bead(x, -64 + abs(x) / 8, 9 - abs(x) / 16, color)


@piece("hat")
def comb(f, color=C.gold):
    """Stands behind the hair, however late it is named."""
    hair_drawn = len(f.mane.svg)
    with f.mane.filled(scallops([(-30, -70), *arc(0, -92, 60, 56, -80, 80, 7), (30, -70)], 0.3), color):
        for x, y in arc(0, -92, 48, 44, -66, 66, 6):
            f.mane.dot(x, y, 5, darker(color, 0.5))
    f.mane.svg = f.mane.svg[hair_drawn:] + f.mane.svg[:hair_drawn]


@piece("hat")
def mantilla(f, color):
    side = [(30, -128), (66, -100), (92, -62), (106, -20), (114, 24), (118, 68), (104, 108), (60, 110)]
    with f.mane.filled(scallops(side + [(-x, y) for x, y in reversed(side)], 0.25), color):
        for _ in f.mane.sides():
            for x, y in side:
                f.mane.line(ellipse(x * 0.9, y * 0.9, 6), lighter(color, 0.35), 2.5)
    veil = scallops([*arc(0, -20, 78, 66, -90, 90, 7), *arc(0, -14, 70, 4, 90, -90, 7)], 0.2)
    f.front.flat(veil, color, 0.4)
    f.front.plain(both("M0 -116L14 -90L32 -104L38 -82L56 -86L52 -62Q26 -76 0 -76"), C.silver)
    for x, y, r in ((0, -88, 8), (-34, -79, 5), (34, -79, 5)):
        f.front.bead(x, y, r, C.red)


@piece("hat")
def shells(f):
    for x, y, turn, zoom, color in ((-56, -52, -48, 0.7, C.cream), (56, -52, 48, 0.7, C.cream), (0, -62, 0, 1.15, C.pink)):
        with f.front.at(x, y, turn, zoom):
            ribs = arc(0, -22, 38, 36, -80, 80, 6)
            with f.front.filled(scallops([*ribs, (8, 6), (-8, 6)], 0.22), color, 4, 4):
                for u, v in ribs:
                    f.front.line(f"M0 4L{u} {v}", darker(color, 0.35), 2.5)
    f.front.bead(0, -58, 9, C.white)


@piece("hat")
def goggles(f):
    f.front.tube("M-76 -36Q0 -76 76 -36", C.leather, 11, 4)
    for _ in f.front.sides():
        f.front.plain(ellipse(25, -62, 23, 21), C.brass, 4)
        f.front.plain(ellipse(25, -62, 14, 13), C.sky, 3)
        f.front.shine("M19 -62L26 -69", 4)


@piece("trim")
def plume(f, *colors):
    """Feathers that sweep back from behind the hat."""
    for index, color in reversed(list(enumerate(colors))):
        with f.mane.at(-34, f.hat_top + 30, 14 - 30 * index, 1 - 0.08 * index):
            with f.mane.filled("M4 6C10 -50 -40 -86 -98 -58Q-84 -52 -84 -40Q-72 -44 -64 -38L-66 -26"
                               "Q-52 -30 -44 -22L-44 -10Q-20 -12 4 6Z", color, 5, 4.5):
                f.mane.line("M0 0Q-24 -54 -78 -58", darker(color), 3)


@piece("trim")
def feather(f, color):
    with f.front.at(-42, -58, -34):
        f.front.shape("M0 0C-24 -30 -14 -66 2 -84C18 -60 18 -26 0 0Z", color, 4, 4)
        f.front.line("M0 4L1 -62", darker(color, 0.4), 3)


@piece("trim")
def skull(f, color=C.white):
    with f.front.pinned(0, f.badge_y):
        f.front.tube("M-24 -12L24 18M24 -12L-24 18", color, 5, 2.5)
        f.front.plain(both("M0 -20C22 -20 22 4 10 8L10 17L0 17"), color, 3)
        for _ in f.front.sides():
            f.front.dot(7, -3, 4.5)


@piece("trim")
def cockade(f, outer, inner=C.gold):
    with f.front.pinned(0, f.badge_y):
        f.front.plain(scallops(arc(0, 0, 16, 16, 0, 320, 9), 0.35), outer)
        f.front.bead(0, 0, 8, inner)


@piece("trim")
def crown(f):
    with f.front.at(0, f.hat_top + 16):
        f.front.shape(both("M0 -58L14 -30L32 -48L36 -24L56 -38L46 4Q22 12 0 12"), C.gold, 5)
        for x, y in ((0, -58), (-32, -48), (32, -48), (-56, -38), (56, -38)):
            f.front.bead(x, y, 5.5, C.white)
        for x, color in ((-26, C.sky), (0, C.red), (26, C.sky)):
            f.front.bead(x, -6, 7, color)


@piece("trim")
def halo(f):
    f.aura.glow(f.face[0], f.face[1] - 20, 150, C.yellow, 0.6)
    f.front.tube(ellipse(0, -120, 48, 11), C.yellow, 6, 3)


def blossom(pen, x, y, r, color):
    pen.plain(scallops(arc(x, y, r, r, 0, 288, 5), 0.75), color)
    pen.bead(x, y, r * 0.45, C.yellow, 2.5)


@piece("trim")
def flower(f, color):
    f.front.plain("M-58 -48Q-92 -50 -96 -24Q-66 -22 -58 -48Z", C.green)
    blossom(f.front, -58, -54, 14, color)


@piece("trim")
def wreath(f):
    for index, (x, y) in enumerate(arc(0, -22, 78, 50, -76, 76, 7)):
        f.front.plain(f"M{x} {y}Q{x * 1.3 - 14} {y - 14} {x * 1.3} {y - 30}Q{x * 1.3 + 14} {y - 10} {x} {y}Z", C.green)
        blossom(f.front, x, y, 9, (C.pink, C.white, C.orange)[index % 3])


@piece("trim")
def hairpins(f, color):
    for _ in f.front.sides():
        f.front.tube("M30 -98L72 -122", C.gold, 4, 3)
        f.front.line("M74 -120L76 -92", INK, 2.5)
        f.front.bead(74, -123, 9, color)
        f.front.bead(76, -90, 6, color)


def flame(pen, x, y, zoom=1):
    with pen.at(x, y, zoom=zoom):
        pen.glow(0, -18, 36, C.yellow, 0.6)
        pen.plain("M0 0C-20 -2 -18 -22 -10 -32L-6 -24Q-6 -40 4 -50Q4 -36 12 -28C22 -16 16 0 0 0Z", C.orange)
        pen.flat("M0 -3C-12 -6 -6 -18 1 -26C8 -18 12 -5 0 -3Z", "#fff08a")


@piece("trim")
def candle(f):
    f.front.plain(box(-10, f.hat_top - 20, 10, f.hat_top + 14), C.cream, 4)
    flame(f.front, 0, f.hat_top - 22, 0.7)


@piece("trim")
def corals(f):
    for _ in f.mane.sides():
        f.mane.tube("M50 -100Q84 -112 88 -152M80 -120Q106 -118 116 -138M70 -112Q58 -134 64 -156", C.coral, 10, 4)
    f.front.plain(star(0, f.badge_y, 27, 12), C.orange)


@piece("trim")
def fuses(f):
    """Slow matches that smoulder in a beard."""
    for _ in f.front.sides():
        f.front.tube("M58 62Q88 66 94 42", C.sand, 5, 3)
        for x, y, r in ((100, 16, 9), (108, -6, 13)):
            f.front.flat(ellipse(x, y, r), C.silver, 0.85)
        f.front.plain(star(94, 40, 13, 6, 7), C.orange, 2.5)


@piece("trim")
def seaweed(f):
    for path in ("M-6 -70C-30 -84 -70 -70 -74 -30Q-74 -10 -84 4", "M-6 -70C20 -88 56 -72 66 -40Q70 -24 80 -18",
                 "M-6 -72Q-2 -56 -14 -42"):
        f.front.tube(path, C.kelp, 12, 4)
