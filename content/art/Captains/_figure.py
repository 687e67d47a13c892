"""Puts a figure together from its description. The feet are at (0, 0), and y points down."""

from contextlib import ExitStack
from dataclasses import dataclass, field
from types import SimpleNamespace

from ._pen import Pen

COLORS = dict(
    pale="#fbdcc6", fair="#f9c9a0", tan="#e9a974", olive="#cf9561", brown="#a5663c", deep="#7d4a2d",
    white="#fbf6ea", cream="#f6e3b4", bone="#efe6cc", silver="#cfd6e2", steel="#b4c3d4",
    grey="#98989f", slate="#5f6b80", iron="#4d5366", black="#322d42",
    blond="#f6ce5c", flax="#fbedb5", ginger="#ee8330", copper="#d6612a", auburn="#a8401f",
    chestnut="#74421f", leather="#8f5a2e", wood="#b47a40", straw="#ecc566", sand="#d9b77c",
    gold="#fbbf2d", brass="#dca23a", yellow="#ffd530", amber="#f2a226", orange="#f5821f",
    rust="#c2502a", red="#dc3b2e", crimson="#b31f3a", brick="#bf6658", pink="#f78bb2",
    violet="#9a5bd6", purple="#6d3aa6", plum="#5a2a5e", midnight="#2a2c6b", navy="#2b3f7e",
    blue="#2f7fdc", sky="#78c6f5", ice="#c4e9fa", turquoise="#2cc4c0", teal="#1b8790",
    jade="#5ed6a0", emerald="#179a58", green="#5bab3a", moss="#66793a", kelp="#2d7550",
    coral="#ff7a6b", seagreen="#7fd0b4", drowned="#8ba7ba", toad="#9cc26a", ghost="#cdf3ee",
)
C = SimpleNamespace(**COLORS)

# The order of drawing. A figure may have several pieces of one slot.
SLOTS = "body aura cape legs coat wear eyes mark beard mouth moustache nose hair mask hat trim weapon pet rider".split()
# What `like` takes over: the person, without the clothes.
PERSONAL_SLOTS = {"body", "eyes", "mark", "beard", "mouth", "moustache", "nose", "hair"}
HEAD_LAYERS = ("mane", "head", "eyes", "eyes_shut", "eyes_hurt", "front")
# Back to front, each with the part that it hangs on.
PARENTS = dict(aura="root", cape="body", mane="head", off_arm="body", arm="body", back_leg="root",
               leg="root", body="root", head="body", eyes="head", front="head", weapon="arm",
               load="body", pet="body")

PIECES = {}


def piece(slot):
    """Makes a function a word of the descriptions."""
    def register(draw):
        PIECES[draw.__name__] = (slot, draw)
        return draw
    return register


@dataclass
class Build:
    """Widths and height as shares of the plain torso; legs and arms in pixels."""
    shoulders: float
    waist: float
    hem: float
    height: float
    legs: float
    arms: float
    jaw: str
    woman: bool = False

    def fit(self, x, y):
        """From the plain torso (hips at 0, waist at -36, shoulders at -104) to this one."""
        end, share = (self.shoulders, (-36 - y) / 68) if y < -36 else (self.hem, (y + 36) / 56)
        width = self.waist + (end - self.waist) * min(share, 1) ** 1.5
        return x * width, (y * self.height if y < 0 else y) - self.legs


class Figure:
    """Has a pen for each layer. Head pens draw around the middle of the head, turned a little to
    the right; the body's and the cape's draw on the plain torso."""

    def __init__(self, description, weight=1):
        self.pens = {name: Pen(name, weight) for name in (*PARENTS, *HEAD_LAYERS)}
        vars(self).update(self.pens)
        self.parents, self.joints, self.warps = dict(PARENTS), {}, ExitStack()
        self.hair_color, self.motion = C.chestnut, "swing"
        self.hat_top, self.badge_y = -84, -60
        self.holds_out_both = any(word.name == "offhand" or word.slot == "rider" for word in description.words)
        for word in description.words:
            if word.slot == "hair":
                self.hair_color = word.arguments[0]
        for word in sorted(description.words, key=lambda word: SLOTS.index(word.slot)):
            try:
                PIECES[word.name][1](self, *word.arguments)
            except (TypeError, ValueError, KeyError) as error:
                raise ValueError(f"{word.origin}: {word.name}: {error}") from None

    def take_shape(self, build, skin):
        self.build, self.skin = build, skin
        neck = build.fit(0, -120)
        self.face = (2, neck[1] - 54)
        for name in HEAD_LAYERS:
            self.warps.enter_context(self.pens[name].at(*self.face))
            self.warps.enter_context(self.pens[name].warped(three_quarters))
        for pen in (self.body, self.cape):
            self.warps.enter_context(pen.warped(build.fit))
        x, y = self.shoulder = build.fit(41, -98)
        self.hand = (max(x + 70, 108), y + 36)
        self.joints.update(head=neck, mane=self.face, cape=neck, body=build.fit(0, 0), arm=(x, y),
                           off_arm=(-x, y), weapon=self.hand, aura=self.face,
                           leg=build.fit(21, 0), back_leg=build.fit(-21, 0))

    def drawn(self, names):
        return [self.pens[name] for name in names if self.pens[name].svg]


def three_quarters(x, y):
    return x + 9 * max(0, 1 - (x / 72) ** 2), y


@dataclass
class Word:
    name: str
    slot: str
    arguments: list
    origin: str


@dataclass
class Description:
    key: str
    words: list = field(default_factory=list)


def read_descriptions(file):
    """An unindented line names a figure; the lines below it hold its pieces, between commas."""
    figures = {}
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if not line[0].isspace():
            key = line.split()[0]
            figure = figures[key] = Description(key)
            continue
        for name, *arguments in map(str.split, line.split(",")):
            if name == "like":
                figure.words += [w for w in figures[arguments[0]].words if w.slot in PERSONAL_SLOTS]
            elif name in PIECES:
                arguments = [COLORS.get(argument, argument) for argument in arguments]
                figure.words.append(Word(name, PIECES[name][0], arguments, f"{file}:{number}"))
            else:
                raise ValueError(f"{file}:{number}: there is no piece called '{name}'")
    return list(figures.values())
