"""Weapons and tools. Each is drawn upright, with its grip at (0, 0)."""

from ._clothes import fist
from ._figure import C, piece
from ._hats import flame
from ._pen import INK, both, box, darker, ellipse, lighter, star

WEAPONS = {}
BLADE = "#dfe9f3"


def held(motion, tilt):
    """`motion` names the rig that attacks with it; `tilt` is how far it leans forward at rest."""
    def register(draw):
        WEAPONS[draw.__name__] = (draw, motion, tilt)
        return draw
    return register


@piece("weapon")
def weapon(f, name, *colors):
    f.motion = WEAPONS[name][1]
    hold(f, f.pens["weapon"], 1, name, colors)


@piece("weapon")
def offhand(f, name, *colors):
    hold(f, f.off_arm, -1, name, colors)


def hold(f, pen, side, name, colors):
    draw, _, tilt = WEAPONS[name]
    x, y = f.hand
    with pen.at(side * x, y, tilt, side=side):
        draw(pen, *colors)
        if draw is not hook:
            fist(f, pen, 0, 0)


def shaft(pen, top, bottom=26, color=C.wood, width=9):
    pen.tube(f"M0 {bottom}L0 {top}", color, width, 4.5)


def hilt(pen, half=22, color=C.gold):
    pen.bead(0, 24, 7, color, 4)
    pen.tube(f"M{-half} -22Q0 -16 {half} -22", color, 8, 4)


@held("swing", 0)
def nothing(pen):
    pass


@held("swing", 14)
def cutlass(pen, metal=BLADE):
    with pen.filled("M-9 -20Q-6 -90 -18 -128L-8 -130Q-12 -146 -20 -164C24 -136 22 -80 10 -20Z", metal, 5):
        pen.shine("M6 -40Q12 -90 2 -126", 4)
    pen.tube("M20 -20Q34 14 2 24", C.gold, 5, 4)
    hilt(pen)


@held("swing", 16)
def scimitar(pen, metal=BLADE):
    with pen.filled("M-7 -20Q6 -80 -16 -116L-8 -120Q-18 -144 -38 -156C40 -146 34 -70 9 -20Z", metal, 5):
        pen.shine("M12 -56Q20 -100 2 -130", 4)
    hilt(pen)


@held("swing", 16)
def storm_sabre(pen):
    pen.glow(8, -120, 54, C.sky, 0.6)
    with pen.filled("M-9 -20L-16 -78L-4 -74L-18 -132L-6 -128L-8 -198L22 -106L9 -110L22 -56L10 -58L10 -20Z", C.ice, 4):
        pen.line("M0 -24L4 -66L2 -118L-2 -160", C.yellow, 4)
    pen.line("M32 -140L44 -128L34 -120L46 -104", C.yellow, 4)
    hilt(pen, 28)
    pen.bead(0, -21, 7, C.sky)


@held("swing", 12)
def greatsword(pen, metal=BLADE):
    with pen.filled(both("M0 -214L18 -186L15 -22L0 -22"), metal, 5):
        pen.line("M0 -30L0 -176", darker(metal), 4)
    hilt(pen, 36)
    pen.bead(0, -21, 8, C.red)


@held("thrust", 22)
def rapier(pen):
    pen.plain(both("M0 -186L5 -150L5 -20L0 -20"), BLADE, 4)
    hilt(pen, 26, C.silver)
    pen.plain(both("M0 -38Q18 -36 20 -16L0 -16"), C.silver, 4)


@held("throw", 20)
def dagger(pen, metal=BLADE, grip=C.gold):
    pen.shape(both("M0 -98Q16 -60 9 -20L0 -20"), metal, 4, 4.5)
    hilt(pen, 15, grip)


@held("swing", 20)
def knife(pen, metal=BLADE):
    shaft(pen, -20, 20)
    pen.shape("M-8 -20L-8 -104Q24 -76 16 -20Z", metal, 4, 4.5)


@held("throw", 18)
def knives(pen, tassel=C.red):
    for turn in (-26, 26, 0):
        with pen.at(turn=turn):
            pen.tube("M0 0L0 -30", tassel, 6, 3.5)
            pen.plain(both("M0 -88L9 -48L4 -30L0 -30"), BLADE, 4)


@held("throw", 22)
def fan(pen, color):
    for turn in (-48, -24, 0, 24, 48):
        with pen.at(turn=turn):
            pen.plain(both("M0 -98L8 -70L0 -60"), BLADE, 3)
            pen.plain(both("M0 -78L17 -72L0 0"), color if turn % 48 else C.black, 3)
            pen.dot(0, -60, 4, C.gold)


@held("swing", 18)
def club(pen, color=C.wood):
    with pen.filled("M-6 24L-8 -30C-26 -90 -22 -124 0 -124C24 -124 26 -90 8 -30L6 24Z", color, 5):
        pen.line("M-6 -100L-4 -76M8 -84L6 -58", darker(color, 0.4), 3)


@held("swing", 18)
def rolling_pin(pen):
    shaft(pen, -128, 18, C.leather)
    pen.shape(box(-16, -108, 16, -22, 8), C.sand, 5)


@held("swing", 14)
def ladle(pen):
    shaft(pen, -90)
    pen.shape(ellipse(0, -112, 26, 30), C.wood, 4)
    pen.plain(ellipse(2, -113, 16, 20), C.leather, 3)


@held("swing", 16)
def tongs(pen):
    pen.glow(0, -108, 34, C.orange)
    pen.plain(box(-11, -122, 11, -94), C.orange)
    for _ in pen.sides():
        pen.tube("M-7 24L-3 -54Q26 -78 11 -104", C.iron, 6, 4)


@held("swing", 14)
def mallet(pen, head=C.wood, hoop=C.iron, size="1"):
    with pen.at(zoom=float(size)):
        shaft(pen, -128, color=C.leather)
        with pen.filled(box(-38, -122, 38, -74, 9), head, 6):
            pen.tube("M-25 -126L-25 -70M25 -126L25 -70", hoop, 7, 3)
            pen.shine("M-12 -112L12 -112")


@held("swing", 14)
def axe(pen, metal=C.steel):
    shaft(pen, -148, 40)
    with pen.filled("M-22 -122L-8 -132Q24 -128 44 -158C72 -130 70 -92 46 -68Q26 -102 -8 -104Z", metal, 5):
        pen.line("M46 -154C70 -128 68 -94 47 -72", C.white, 14)


@held("swing", 14)
def pickaxe(pen):
    shaft(pen, -136, 34)
    pen.shape(both("M0 -134Q44 -134 66 -92Q36 -112 0 -110"), C.steel, 4)


@held("swing", 8)
def spade(pen):
    shaft(pen, -110, 70)
    pen.tube("M-14 72L14 72", C.wood, 8, 4)
    with pen.filled(both("M0 -200Q38 -180 34 -110L0 -110"), C.steel, 5):
        pen.tube("M0 -108L0 -156", C.blue, 9, 3)
        pen.shine("M20 -126Q22 -160 12 -176")


@held("swing", 18)
def saw(pen):
    teeth = "".join(f"L24 {y - 6}L15 {y - 12}" for y in range(-24, -120, -12))
    pen.shape(f"M-10 -24L15 -24{teeth}L-10 -128Z", BLADE, 4, 4)
    pen.plain(box(-13, -32, 15, 22, 9), C.leather, 4)


@held("swing", 14)
def anchor(pen):
    pen.tube(ellipse(0, 38, 12), C.iron, 6, 4)
    pen.tube("M0 24L0 -146M-26 -30L26 -30M-50 -100Q-40 -148 0 -150Q40 -148 50 -100", C.slate, 15)
    for _ in pen.sides():
        pen.plain("M56 -76L66 -114L34 -104Z", C.slate, 4.5)


@held("swing", 20)
def flail(pen):
    shaft(pen, -70, color=C.leather, width=11)
    for x, y in ((4, -80), (17, -88), (31, -86), (41, -75)):
        pen.tube(ellipse(x, y, 7), C.steel, 3, 2.5)
    pen.shape(ellipse(52, -40, 29), C.iron)
    pen.shine("M54 -58Q66 -56 70 -44")


@held("swing", 24)
def guitar(pen):
    with pen.filled(both("M0 -156C44 -156 44 -112 24 -102C36 -80 24 -62 0 -62"), C.amber):
        pen.dot(0, -98, 11)
        pen.line("M-13 -132L13 -132", INK, 6)
    shaft(pen, -80, 30, C.chestnut, 10)
    pen.line("M-2 -130L-2 20M3 -130L3 20", C.cream, 1.4)
    pen.plain(box(-10, 22, 10, 46), C.amber)


@held("swing", 6)
def tankard(pen):
    pen.tube("M16 -22Q-14 -22 -10 0Q-12 22 16 18", C.steel, 6, 4)
    with pen.filled(box(10, -38, 62, 28, 7), C.wood, 5):
        pen.tube("M6 -20L66 -20M6 14L66 14", C.steel, 6, 2.5)
    pen.shape("M8 -36Q0 -56 20 -56Q30 -72 46 -58Q70 -62 66 -38Q66 -16 56 -20Q52 -34 40 -32Q24 -26 8 -36Z", C.white, 4, 4)


@held("swing", 20)
def bottle(pen, glass=C.emerald):
    with pen.filled(both("M0 -112L20 -112Q25 -112 25 -104L25 -56Q24 -40 9 -32L9 22L0 22"), glass, 5):
        pen.plain(box(-30, -94, 30, -62), C.cream, 3)
        pen.line("M-7 -85L7 -71M7 -85L-7 -71", INK, 3.5)


@held("throw", 6)
def flask(pen, brew=C.jade):
    pen.plain(box(-7, -104, 7, -84), C.wood)
    with pen.filled(both("M0 -90L10 -90L10 -68C44 -56 36 -8 0 -8"), C.ice, 4):
        pen.plain(box(-40, -48, 40, 0), brew, 2.5)
        pen.shine("M14 -52Q24 -42 20 -28")
    for x, y, r in ((14, -114, 5), (2, -128, 7)):
        pen.bead(x, y, r, brew, 2.5)


@held("throw", 6)
def bomb(pen):
    pen.tube("M8 -66Q12 -88 28 -86", C.sand, 4, 3)
    pen.plain(box(-3, -74, 17, -58), C.slate)
    pen.shape(ellipse(4, -34, 30), C.black)
    pen.shine("M8 -53Q22 -50 25 -38")
    pen.plain(star(32, -88, 16, 7, 7), C.yellow, 2.5)


@held("throw", 6)
def fruit(pen):
    pen.shape(ellipse(2, -28, 23), C.orange, 5)
    pen.plain("M2 -50Q10 -72 30 -64Q22 -46 2 -50Z", C.green)


@held("swing", 12)
def torch(pen):
    flame(pen, 0, -88, 1.9)
    shaft(pen, -70)
    pen.plain("M-19 -92L19 -92L10 -64L-10 -64Z", C.gold, 4)


@held("thrust", 6)
def boat_hook(pen):
    pen.tube("M0 -120L0 -168M0 -130Q34 -160 30 -122", C.steel, 6, 4)
    shaft(pen, -120, 84)


@held("thrust", 6)
def pike(pen):
    shaft(pen, -160, 120)
    pen.plain("M2 -160L48 -150L34 -140L46 -126L2 -130Z", C.red)
    pen.shape(both("M0 -232L16 -182L6 -162L0 -162"), BLADE, 4, 4.5)


@held("throw", 8)
def harpoon(pen):
    shaft(pen, -150, 110)
    pen.tube("M0 -120Q44 -80 28 -30Q20 20 0 50", C.sand, 4, 3)
    pen.shape(both("M0 -214L22 -164L6 -172L6 -140L0 -140"), C.steel, 4, 4.5)


@held("cast", 6)
def trident(pen):
    pen.glow(0, -180, 76, C.jade)
    pen.tube("M0 120L0 -204M-32 -190Q-36 -138 0 -138Q36 -138 32 -190", C.gold, 9, 4.5)
    for x, y in ((-32, -186), (0, -204), (32, -186)):
        pen.plain(f"M{x} {y - 30}L{x + 13} {y}L{x - 13} {y}Z", C.ghost, 4)
    pen.bead(0, -138, 11, C.turquoise)


@held("cast", 6)
def tulip(pen):
    shaft(pen, -130, 110, C.green)
    pen.plain("M0 -60Q44 -70 42 -118Q6 -106 0 -60Z", C.green, 4)
    with pen.filled(both("M0 -196L14 -174L30 -192C40 -146 22 -126 0 -126"), C.red, 5):
        pen.line("M14 -174Q16 -146 0 -128M-14 -174Q-16 -146 0 -128", darker(C.red), 3)


@held("cast", 8)
def pinwheel(pen):
    shaft(pen, -150, 110)
    for index, color in enumerate((C.red, C.white, C.blue, C.yellow)):
        with pen.at(0, -156, 90 * index + 20):
            pen.plain("M0 0L0 -54Q36 -36 24 -14Z", color, 4)
    pen.bead(0, -156, 7, C.gold)


@held("cast", 6)
def sun_staff(pen, jewel=C.white):
    pen.glow(0, -164, 70, C.yellow)
    shaft(pen, -140, 110, C.gold)
    pen.shape(star(0, -164, 48, 27, 10), C.gold, 4, 4)
    pen.bead(0, -164, 17, jewel, 4)


@held("cast", 14)
def sceptre(pen):
    pen.glow(0, -112, 64, C.yellow)
    shaft(pen, -90, 40, C.gold, 11)
    pen.plain(star(0, -146, 17, 7, 4), C.white)
    pen.shape(ellipse(0, -112, 23), C.red, 5)
    pen.tube("M-24 -112Q0 -100 24 -112M-14 -86L14 -86", C.gold, 6, 3)
    pen.shine("M4 -126Q12 -124 14 -118", 4)


@held("cast", 6)
def astrolabe(pen):
    pen.glow(0, -166, 64, C.sky)
    shaft(pen, -130, 116, C.midnight)
    pen.bead(0, -166, 15, C.sky)
    for turn, ry in ((0, 36), (35, 13), (-35, 13)):
        with pen.at(0, -166, turn):
            pen.tube(ellipse(0, 0, 36, ry), C.gold, 4, 3)


@held("cast", 6)
def driftwood(pen):
    pen.glow(10, -150, 54, C.jade)
    pen.tube("M0 84Q-8 20 2 -30Q10 -80 -8 -116C-34 -170 30 -196 38 -156", lighter(C.leather), 10, 4.5)
    pen.bead(10, -148, 15, C.jade, 4)


@held("cast", 0)
def lantern(pen, frame=C.brass):
    pen.tube("M0 30L4 -100Q10 -132 44 -120L44 -104", C.wood, 7, 4)
    pen.glow(44, -66, 64, C.yellow)
    with pen.filled("M22 -88L66 -88L61 -42L27 -42Z", "#fff08a", 0, 4):
        flame(pen, 44, -48, 0.6)
    pen.plain("M16 -88L34 -106L54 -106L72 -88Z", frame, 4)
    pen.plain(box(22, -44, 66, -34), frame, 4)


@held("cast", 0)
def paper_lantern(pen):
    pen.tube("M0 30L4 -110Q10 -142 50 -130L50 -30", C.gold, 4, 3.5)
    pen.glow(50, -82, 66, C.orange)
    pen.plain(box(36, -116, 64, -48), C.gold)
    with pen.filled(ellipse(50, -82, 35, 28), C.red, 5):
        pen.line(ellipse(50, -82, 17, 30) + "M50 -110L50 -54", C.gold, 2.5)
    pen.plain("M50 -38L58 -10L42 -10Z", C.red, 3)


@held("shoot", 48)
def spyglass(pen):
    for half, top, bottom, color in ((8, -30, 26, C.brass), (12, -70, -22, C.leather), (16, -108, -64, C.brass)):
        pen.shape(box(-half, top, half, bottom), color, 4, 4.5)
    pen.plain(ellipse(0, -108, 17, 6), C.sky)


def gun(pen, length, metal, stock, muzzle=9):
    pen.shape(f"M-10 {-length * 0.6}L-14 -4Q-12 22 22 30Q34 20 26 10Q8 6 4 -16L2 {-length * 0.6}Z", stock, 3, 4.5)
    pen.tube("M-20 -8L-30 -2", metal, 5, 3.5)
    with pen.at(-12):
        pen.shape(both(f"M0 {-length}L{muzzle} {-length}Q6 {26 - length} 7 -14L0 -14"), metal, 3, 4.5)
        pen.tube(f"M{-muzzle} {-length}L{muzzle} {-length}", C.brass, 5, 3.5)


@held("shoot", 48)
def pistol(pen, metal=C.slate, stock=C.leather):
    gun(pen, 94, metal, stock)


@held("shoot", 30)
def musket(pen):
    pen.plain("M-8 -150L-6 -196L2 -150Z", BLADE)
    pen.shape("M-12 0L6 0L24 56L-8 62Z", C.leather, 3, 4.5)
    gun(pen, 154, C.slate, C.leather, 7)


@held("shoot", 42)
def blunderbuss(pen):
    gun(pen, 122, C.brass, C.chestnut, 23)


@held("shoot", 40)
def cannon(pen, metal=C.iron):
    with pen.at(-18, 4):
        pen.bead(0, 42, 9, metal, 4)
        with pen.filled(both("M0 -100L20 -100L28 10Q26 38 0 38"), metal):
            pen.tube("M-32 -4L32 -4M-32 -56L32 -56", C.brass, 7, 3)
            pen.shine("M-12 -86L-16 -16", 6)
        pen.plain(box(-27, -116, 27, -96, 8), metal, 4.5)


@held("loose", 4)
def bow(pen):
    pen.line("M-30 -92L-30 92", C.cream, 3)
    pen.tube("M-32 -96Q-24 -70 -10 -54Q14 0 -10 54Q-24 70 -32 96", C.wood, 8, 4.5)
    pen.tube("M-34 -12L56 -12", C.sand, 3.5, 3)
    pen.plain("M74 -12L52 -22L52 -2Z", BLADE)


@held("shoot", 48)
def crossbow(pen):
    pen.line("M-50 -62L0 -30L50 -62", INK, 3)
    shaft(pen, -90, 34, C.leather, 14)
    pen.tube("M-52 -60Q0 -106 52 -60", C.steel, 7, 4)
    pen.plain(both("M0 -122L10 -100L3 -100L3 -36L0 -36"), BLADE, 3)


@held("swing", 24)
def hook(pen):
    pen.tube("M0 -20L0 -42C-30 -48 -26 -86 2 -84Q20 -82 22 -64", C.silver, 8, 4)
    pen.plain(both("M0 -30Q24 -28 22 12Q12 18 0 18"), C.brass, 4)


@piece("weapon")
def carries(f, goods):
    """Shown only while the figure plays its carrying clip."""
    pen = f.load
    with pen.at(f.hand[0] - 34, f.hand[1] - 14):
        if goods == "crate":
            with pen.filled(box(-52, -50, 52, 40), C.wood):
                pen.tube("M-50 -48L50 38M50 -48L-50 38" + box(-48, -46, 48, 36), C.sand, 10, 3)
        elif goods == "barrel":
            with pen.filled(both("M0 -62L36 -62Q58 -10 36 44L0 44"), C.wood):
                pen.tube("M-56 -36L56 -36M-56 18L56 18", C.slate, 9, 3)
        else:
            pen.shape(both("M0 -74L24 -80L14 -56C70 -30 66 44 0 44"), C.cream)
            pen.tube("M-16 -56L16 -56", C.leather, 6, 3)
        fist(f, pen, 34, 34)
