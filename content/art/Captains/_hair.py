"""Hair: what lies on the head goes on the front layer, what hangs behind it on the mane."""

from ._faces import plait
from ._figure import C, piece
from ._pen import arc, both, box, darker, ellipse, lighter, scallops

DOME = "M-74 12C-88 -50 -50 -84 0 -84C50 -84 88 -50 74 12"
SWEPT = DOME + "C68 -10 58 -30 32 -50C12 -32 -24 -28 -56 -32C-64 -16 -68 -4 -74 12Z"
PARTED = both("M0 -84C50 -84 88 -50 74 14C64 -22 36 -30 0 -56")
BANGS = DOME + "L62 -30L40 -32L34 -44L28 -32L-20 -32L-26 -44L-32 -32L-60 -30Z"
TOUSLED = DOME + "L63 -6L61 -34Q46 -34 38 -48Q26 -32 6 -46Q-14 -30 -30 -46Q-42 -32 -60 -34L-62 -6Z"
CURLY = scallops([*arc(0, -16, 78, 66, -100, 100, 9), (60, -28), (32, -44), (0, -42), (-32, -44), (-60, -28)], 0.42)


def crown_of(f, path, color):
    with f.front.filled(path, color, 6):
        f.front.line("M-46 -58Q-34 -70 -18 -72M22 -72Q44 -68 54 -54", lighter(color, 0.4), 5)


def hanging(f, path, color):
    with f.mane.filled(path, darker(color, 0.1)):
        for _ in f.mane.sides():
            f.mane.line("M84 10Q92 40 82 70M68 60Q74 86 66 104", darker(color, 0.36), 3)


@piece("hair")
def bald(f, color):
    """Only gives the brows and the beard their colour."""


@piece("hair")
def tonsure(f, color):
    for _ in f.front.sides():
        f.front.shape(scallops([(52, -48), (72, -44), (82, -24), (76, -4), (62, -18)], 0.45), color, 4)


@piece("hair")
def crop(f, color):
    crown_of(f, TOUSLED, color)


@piece("hair")
def curly(f, color):
    crown_of(f, CURLY, color)


@piece("hair")
def wild(f, color):
    hanging(f, both("M0 -122L18 -92L50 -118L52 -84L94 -92L80 -58L116 -48L88 -26L108 0L74 10L0 10"), color)
    crown_of(f, TOUSLED, color)


@piece("hair")
def curls(f, color):
    side = [(70, -48), (94, -14), (102, 24), (100, 62), (76, 94), (40, 98)]
    hanging(f, scallops(side + [(-x, y) for x, y in reversed(side)], 0.45), color)
    crown_of(f, CURLY, color)


@piece("hair")
def long(f, color):
    hanging(f, both("M0 -80C70 -80 92 -40 92 10C92 50 112 76 104 112Q94 104 90 96Q88 124 68 136L58 116L0 110"), color)
    crown_of(f, SWEPT, color)


@piece("hair")
def bob(f, color):
    hanging(f, both("M0 -80C70 -80 92 -30 92 20Q92 58 62 62L0 56"), color)
    crown_of(f, BANGS, color)


@piece("hair")
def bun(f, color):
    with f.mane.filled(ellipse(-6, -96, 36, 30), color):
        f.mane.line("M-24 -100Q-8 -118 12 -108", lighter(color, 0.35), 4)
    crown_of(f, PARTED, color)


@piece("hair")
def parted(f, color):
    crown_of(f, PARTED, color)


@piece("hair")
def braids(f, color, ribbon=C.red):
    for _ in f.front.sides():
        plait(f.front, [(72, 22), (74, 42), (72, 62), (68, 81)], color, 14, ribbon)
    crown_of(f, PARTED, color)


@piece("hair")
def many_braids(f, color):
    for x, y in ((104, 70), (88, 96), (68, 110)):
        for _ in f.mane.sides():
            f.mane.tube(f"M40 -60Q{x} -50 {x} {y}", lighter(color, 0.1), 15, 4)
            f.mane.plain(box(x - 10, y - 18, x + 10, y - 6), C.gold)
    crown_of(f, PARTED, color)


@piece("hair")
def crown_braid(f, color):
    crown_of(f, PARTED, color)
    for x, y in arc(0, -14, 74, 68, -80, 80, 9):
        f.front.shape(ellipse(x, y, 17, 15), color, 5, 4)


@piece("hair")
def pigtails(f, color):
    for _ in f.mane.sides():
        with f.mane.filled("M66 -14Q84 -58 126 -52L116 -38L138 -26L120 -16L130 4Q90 14 66 -14Z", color):
            f.mane.flat("M112 -70L150 -60L150 20L112 20L104 -10L112 -24L102 -40Z", C.black, 0.7)
    crown_of(f, BANGS, color)


@piece("hair")
def ponytail(f, color):
    with f.mane.filled("M-40 -66C-70 -128 -142 -98 -130 -30C-126 0 -130 20 -146 40C-96 50 -76 10 -70 -30Z", color):
        f.mane.line("M-84 -80Q-116 -66 -108 -10", lighter(color, 0.35), 4)
    f.mane.bead(-58, -66, 14, C.teal)
    crown_of(f, SWEPT, color)


@piece("hair")
def windblown(f, color):
    hanging(f, "M40 -76C-20 -104 -80 -70 -146 -84Q-138 -54 -112 -44Q-136 -30 -160 -34Q-146 2 -110 4"
               "Q-120 24 -140 32C-90 66 -40 56 60 50Q96 20 80 -30Z", color)
    crown_of(f, SWEPT, color)


@piece("hair")
def wig(f, color, rolls="2"):
    crown_of(f, both("M0 -92C50 -94 84 -60 74 -10L60 -22Q54 -48 24 -48L0 -42"), color)
    for _ in f.front.sides():
        for roll in reversed(range(int(rolls))):
            y = -22 + 27 * roll
            f.front.shape(ellipse(80, y, 20, 16), color, 5)
            f.front.line(f"M88 {y}Q84 {y - 8} 77 {y - 3}Q75 {y + 5} 82 {y + 4}", darker(color, 0.4), 2.5)


@piece("hair")
def lion_mane(f, color):
    hanging(f, both("M0 -112Q20 -110 28 -96Q56 -110 80 -96L72 -78Q104 -72 114 -44L96 -40Q122 -14 118 16"
                    "L102 8Q116 42 100 70L88 56Q86 86 62 98L0 90"), color)
    crown_of(f, PARTED, color)
