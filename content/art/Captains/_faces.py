"""Builds, faces, beards, and what is worn on the face."""

from ._figure import Build, C, piece
from ._pen import INK, arc, both, box, darker, ellipse, lighter, mix, scallops

BUILDS = dict(
    boy=Build(0.78, 0.74, 0.8, 0.78, 64, 19, "soft"),
    lean=Build(0.88, 0.76, 0.9, 1.05, 98, 20, "long"),
    man=Build(1.08, 1, 1.05, 1, 86, 26, "round"),
    stout=Build(1.1, 1.6, 1.35, 1.02, 62, 28, "plump"),
    burly=Build(1.42, 1.2, 1.15, 1.08, 80, 34, "square"),
    giant=Build(1.75, 1.55, 1.35, 1.25, 82, 42, "square"),
    girl=Build(0.72, 0.7, 0.9, 0.74, 56, 18, "soft", True),
    lass=Build(0.86, 0.68, 1, 0.92, 90, 20, "soft", True),
    lady=Build(0.98, 0.76, 1.08, 1.02, 100, 23, "soft", True),
    dame=Build(1.08, 1.25, 1.4, 0.95, 74, 27, "plump", True),
    crone=Build(0.86, 1, 1.1, 0.72, 56, 19, "round", True),
)
JAWS = dict(
    soft="C70 36 40 63 0 63",
    round="C70 42 46 66 0 66",
    long="C70 30 44 74 0 74",
    plump="C70 8 78 18 76 32C72 58 40 68 0 68",
    square="C70 20 74 44 60 58C48 70 20 70 0 70",
    skull="C72 22 62 34 46 38L42 60Q24 70 0 70",
)
# The heights of the upper lid and of the brow, each at its inner and its outer end.
GAZES = dict(round=(-19, -19, -27, -24), bold=(-11, -17, -21, -28), stern=(-3, -12, -13, -24),
             sly=(-4, -7, -19, -25), sleepy=(-2, 2, -24, -17), wild=(-22, -22, -24, -33),
             kind=(-16, -12, -28, -20))
LIVING_SKINS = (C.pale, C.fair, C.tan, C.olive, C.brown, C.deep)
EYE_X = 28
MOUTH_RED = "#7a1f22"


@piece("body")
def build(f, name, skin, jaw=None):
    f.take_shape(BUILDS[name], skin)
    for _ in f.head.sides():
        if jaw != "skull":
            f.head.shape(ellipse(71, 8, 13, 15), skin, 4)
            f.head.line("M74 2Q80 8 75 14", darker(skin, 0.35), 3)
    f.skull = both("M0 -68C44 -68 70 -44 70 -4" + JAWS[jaw or f.build.jaw])
    with f.head.filled(f.skull, skin, 6):
        f.head.shine("M14 -56Q36 -54 48 -42", 6)
        for _ in f.head.sides():
            f.head.flat(ellipse(45, 29, 14, 9), "#ff5a4d", 0.3 if skin in LIVING_SKINS else 0)


@piece("eyes")
def eyes(f, gaze, iris=C.chestnut):
    inner, outer = GAZES.get(gaze, GAZES["kind"])[2:]
    for pen, mood in ((f.eyes, gaze), (f.eyes_shut, "happy"), (f.eyes_hurt, "hurt")):
        for side in (-1, 1):
            with pen.at(side * EYE_X, 3, side=side):
                if gaze == "hollow":
                    socket(pen, iris if mood == gaze else None)
                    continue
                if mood == "happy":
                    pen.line("M-12 4Q0 -12 13 4" + ("L18 1" if f.build.woman else ""), width=5)
                elif mood == "hurt":
                    pen.line("M11 -9L-10 1L11 9", width=5)
                else:
                    open_eye(f, pen, gaze, iris, side)
                lift = 6 if gaze == "sly" and side > 0 else 0
                brow = f"M-12 {inner - lift}Q2 {(inner + outer) / 2 - 5 - lift} 16 {outer - lift}"
                if f.build.woman:
                    pen.line(brow, mix(f.hair_color, INK, 0.6), 4)
                else:
                    pen.tube(brow, f.hair_color, 4.5, 2.5)


def open_eye(f, pen, gaze, iris, side):
    inner, outer = GAZES[gaze][:2]
    rx, ry, pupil = (17, 18, 6) if gaze == "wild" else (15, 17, 11)
    with pen.inside(f"M-20 {inner}L20 {outer}L20 22L-20 22Z"):
        with pen.upon(ellipse(0, 0, rx, ry), 3.5):
            pen.flat(box(-20, -20, 20, 20), "#ffffff")
            pen.flat(ellipse(3 * side, 1, pupil, pupil * 1.17), f"{darker(iris, 0.5)}..{lighter(iris, 0.15)}")
            pen.flat(ellipse(3.5 * side, 1, pupil * 0.56, pupil * 0.68), "#1d1210")
            pen.dot(7 * side, max(-5, (inner + outer) / 2 + 6), pupil * 0.34, "#ffffff")
    lid = (inner + outer) / 2
    if lid > -15:
        reach = rx * (1 - (lid / ry) ** 2) ** 0.5 + 2
        slope = (outer - inner) / 40 * reach
        pen.line(f"M{-reach} {lid - slope}L{reach} {lid + slope}", width=4.5)
    if f.build.woman:
        y = max(outer, -12)
        pen.flat(f"M8 {y - 3}Q17 {y} 24 {y - 6}Q23 {y + 6} 14 {y + 9}Z", INK)
        if lid <= -15:
            pen.line("M-13 -9Q0 -24 14 -8", width=5)


def socket(pen, spark):
    pen.flat("M-17 -6Q2 -22 18 -12Q24 14 2 17Q-18 16 -17 -6Z", INK)
    if spark:
        pen.glow(1, 2, 15, spark)
        pen.dot(1, 2, 5, lighter(spark, 0.6))


@piece("nose")
def nose(f, style, color=None):
    color = color or mix(f.skin, "#e8604a", 0.25)
    if style == "button":
        f.front.line("M0 19Q10 23 2 27", darker(f.skin, 0.55), 3.5)
    elif style == "hole":
        f.front.flat("M1 18L8 32L-6 32Z", INK)
    else:
        f.front.plain(dict(round=ellipse(2, 22, 11, 9), big=ellipse(3, 21, 16, 13),
                           long="M-2 10Q16 18 26 26Q14 33 -5 29",
                           hook="M-2 4Q26 6 24 34Q12 26 -5 29")[style], color)
        f.front.dot(7, 19, 2.6, "#ffffff", 0.6)


@piece("mouth")
def mouth(f, style, lips=INK):
    pen = f.front
    lines = dict(smile="M-15 40Q0 53 16 39", smirk="M-12 44Q6 50 19 37", frown="M-13 48Q0 39 14 47",
                 firm="M-11 45Q2 47 13 43", teeth="M-34 50Q0 58 34 50M-22 44L-22 60M-8 46L-8 63M7 46L7 63M21 44L21 60")
    if style in lines:
        if lips != INK:
            pen.flat(both("M0 41Q7 37 14 42Q9 54 0 53"), lips)
        pen.line(lines[style], INK, 3 if lips != INK else 4)
        return
    opening = dict(grin="M-20 38Q0 42 22 36Q18 56 1 56Q-15 56 -20 38Z",
                   gap="M-20 38Q0 42 22 36Q18 56 1 56Q-15 56 -20 38Z",
                   laugh="M-19 36Q0 39 20 35Q19 60 1 60Q-17 60 -19 36Z",
                   snarl="M-20 43Q0 38 21 38Q25 52 16 53Q0 50 -16 54Q-23 52 -20 43Z")[style]
    if lips != INK:
        pen.line(opening, lips, 8)
    with pen.upon(opening, 3.5):
        pen.flat(opening, MOUTH_RED)
        pen.flat(ellipse(2, 60, 13, 9), "#f0726e")
        pen.flat(box(-26, 30, 26, dict(snarl=58, laugh=43).get(style, 47)), "#ffffff")
        if style == "gap":
            pen.flat(box(3, 36, 10, 48, 1), MOUTH_RED)
        if style == "snarl":
            pen.line("M-8 38L-8 56M10 36L10 56", width=2)
            pen.flat(box(1, 38, 9, 54, 1), C.gold)


@piece("mark")
def freckles(f):
    for _ in f.head.sides():
        for x, y in ((36, 27), (45, 31), (52, 25)):
            f.head.dot(x, y, 2.2, darker(C.copper, 0.15))


@piece("mark")
def soot(f):
    f.head.line("M-54 30L-38 25M-52 38L-36 33M38 34L52 28", C.black, 6, 0.4)


@piece("mark")
def scar(f):
    f.head.line("M52 16L38 44M40 24L53 30M36 33L48 39", "#a63a30", 3.2)


@piece("mark")
def mole(f):
    f.head.dot(30, 40, 2.6)


@piece("mark")
def wrinkles(f):
    for _ in f.head.sides():
        f.head.line("M50 6L58 3M50 12L58 14M20 24Q30 28 40 23", darker(f.skin, 0.35), 2.5)
    f.head.line("M-18 -42Q0 -46 18 -42", darker(f.skin, 0.3), 2.5)


@piece("mark")
def stubble(f):
    with f.head.inside(f.skull):
        f.head.flat(both("M0 28Q40 26 50 34L72 8L80 80L0 80"), C.black, 0.28)


@piece("mark")
def barnacles(f):
    for x, y, r in ((-48, -40, 11), (-30, -56, 8), (-60, -20, 7), (54, 40, 8), (42, -52, 9)):
        f.front.bead(x, y, r, C.bone)
        f.front.dot(x, y, r * 0.4)


BEARDS = dict(
    full="C80 40 66 74 40 86L32 80Q20 100 0 102",
    square="C82 40 76 80 56 98L44 92L34 106L18 98L0 108",
    long="C84 44 70 84 50 108L44 100Q38 130 20 146L16 136Q10 156 0 166",
    short="C78 40 56 80 0 82",
)


@piece("beard")
def beard(f, cut="full", color=None):
    color = color or f.hair_color
    with f.front.filled(both("M0 30C20 24 40 38 54 24L62 -6L72 -6" + BEARDS[cut]), color):
        for _ in f.front.sides():
            f.front.line("M52 46Q50 60 42 68M24 68Q22 80 16 88M32 96Q28 112 22 120", darker(color, 0.3), 3)


@piece("beard")
def beard_braids(f, band=C.gold):
    for x, length in ((-36, 3), (36, 3), (0, 4)):
        plait(f.front, [(x * (1 + i / 12), 88 + 16 * i) for i in range(length)], f.hair_color, 12, band)


def plait(pen, knots, color, width, band):
    x, y = knots[-1]
    pen.shape(f"M{x} {y}Q{x + 18} {y + 22} {x} {y + 36}Q{x - 18} {y + 22} {x} {y}Z", color, 3, 4)
    for u, v in reversed(knots):
        pen.shape(ellipse(u, v, width, width * 0.95), color, 4, 4)
    pen.plain(box(x - 9, y + 7, x + 9, y + 16, 3), band, 3)


@piece("beard")
def kelp_beard(f, color=C.kelp):
    for x, end in ((56, 104), (38, 130), (14, 152)):
        for _ in f.front.sides():
            f.front.tube(f"M{x} 44C{x + 18} 70 {x - 14} {end - 40} {x + 2} {end - 14}"
                         f"Q{x + 8} {end - 2} {x + 16} {end - 6}", lighter(color, x / 240), 15, 4)
    beard(f, "short", color)


@piece("beard")
def chin_beard(f):
    rim = [(72, 0), *arc(0, 16, 74, 70, 110, 250, 7), (-72, 0), *arc(0, 8, 62, 54, 262, 98, 7)]
    f.front.shape(scallops(rim, 0.2), f.hair_color, 5)


@piece("beard")
def goatee(f):
    f.front.shape(both("M0 58Q10 54 17 58Q14 82 0 98"), f.hair_color, 4, 4)


@piece("beard")
def chops(f):
    for _ in f.front.sides():
        f.front.shape("M62 -14L73 -14Q88 10 84 24L90 36L78 42L78 56L64 54Q40 60 36 42Q60 30 62 -14Z",
                      f.hair_color, 5)


@piece("moustache")
def moustache(f, style):
    half = dict(walrus="M0 24C22 16 46 28 54 54Q40 54 34 46Q20 50 0 38Z",
                neat="M0 28C12 22 28 28 38 38Q16 46 0 36Z",
                curled="M0 28C14 22 26 36 40 32Q50 28 46 18C64 24 58 48 34 46Q14 44 0 36Z")[style]
    for _ in f.front.sides():
        f.front.shape(half, lighter(f.hair_color, 0.08), 3, 3.5)


@piece("mark")
def eyepatch(f):
    with f.front.inside(f.skull):
        f.front.line("M-76 20Q-20 -14 44 -66", INK, 5)
    f.front.plain("M-47 -8Q-28 -20 -10 -12Q-6 20 -28 22Q-48 18 -47 -8Z", C.black)


@piece("mask")
def spectacles(f, rim=C.brass):
    for _ in f.front.sides():
        lens(f.front, rim)
        f.front.line("M50 0L68 -4M0 0Q4 0 7 2", INK, 4)


@piece("mask")
def monocle(f):
    f.front.line("M48 16Q70 50 52 76", C.gold, 3)
    lens(f.front, C.gold)


def lens(pen, rim):
    pen.flat(ellipse(EYE_X, 4, 21), C.ice, 0.25)
    pen.tube(ellipse(EYE_X, 4, 21), rim, 3, 2.2)


@piece("mask")
def mask(f, color):
    holes = "".join(f"M{x - 15} 3Q{x - 12} 19 {x} 18Q{x + 14} 17 {x + 15} 2Q{x} -16 {x - 15} 3Z"
                    for x in (-EYE_X, EYE_X))
    f.front.plain(both("M0 -12Q30 -28 78 -24Q70 24 34 26Q12 26 0 12") + holes, color)


@piece("mask")
def face_scarf(f, color):
    with f.front.filled(both("M0 18Q36 28 72 18Q70 62 0 92"), color):
        f.front.line("M-40 44Q0 60 40 44M-22 66Q0 74 22 66", darker(color), 3)


@piece("mask")
def hoops(f):
    for _ in f.front.sides():
        f.front.tube(ellipse(75, 34, 11, 13), C.gold, 4.5, 3)


@piece("mask")
def drops(f, color):
    for _ in f.front.sides():
        f.front.plain("M74 20Q88 42 74 44Q60 42 74 20Z", color, 3)
