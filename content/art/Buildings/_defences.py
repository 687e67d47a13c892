"""The buildings that a military captain manages."""

from ._props import *
from ._site import building


def blast(d, x, y):
    """The flash and the smoke of a gun, for `firing` to show."""
    with d.part("flash", joint=(x, y), hidden=True):
        d.shape(star(x, y, 52, 8, 0.55), "#ff9f2e", 4)
        d.wash(star(x, y, 30, 8, 0.55), LAMP)
    d.particle("fumes", x, y, "puff scale 1.1 alpha 0")


def firing(at, side):
    return (f"  gun x 0:0 {at}:0 out-quad {at + 0.1}:{-26 * side} in-out-sine {at + 0.9}:0\n"
            f"  flash alpha 0:0 step {at}:1 {at + 0.16}:0\n"
            f"  fumes alpha 0:0 step {at}:1 linear {at + 1}:0\n"
            f"  fumes scale 0:.4 {at}:.4 out-quad {at + 1}:1.6\n"
            f"  fumes x 0:0 {at}:0 out-quad {at + 1}:{70 * side}\n")


@building(3)
def customs(d):
    """A trim office with a clock tower, a toll bar and a great pair of scales."""
    paving(d, 170, 160, 300, 62, "#d8d2c4")
    d.set("house")
    with d.at(-135, 245):
        walls(d, 420, 160, 200, "#f8dc8a", plaster)
        with d.side():
            window(d, 80, 76, 52, 72, is_arched=True)
        with d.front():
            for x in (72, 350):
                window(d, x, 70, 50, 72, NAVY)
        hip_roof(d, 420, 160, 200, 110, BLUE)
        with d.on(150, -22):
            block(d, 134, 22, 200, WHITE, plaster)
            with d.on(z=200):
                block(d, 134, 100, 150, WHITE)
            with d.front():
                door(d, 67, 80, 134, NAVY, GOLD)
                banner(d, 67, 215, RED, 70, 56)
                porthole(d, 67, 282, 48, GOLD, WHITE)
                d.line("M67 282L86 292", INK, 5)
            with d.at(*spot(67, 0, 282)), d.part("hand", "rot linear 0 -360"):
                d.line("M0 0L0 27", RED, 5)
            hip_roof(d, 134, 100, 350, 96, BLUE, eaves=16)
            flag(d, *spot(67, 50, 440), RED, 76, 76, crest)
    with d.at(-290, 330):
        d.shadow(oval(0, 0, 60, 18))
        d.tube("M-26 0L26 0M0 0L0 170", IRON, 10)
        with d.at(0, 166), d.part("beam", "rot -9 9 -9 repeat 2"):
            d.tube("M-62 0L62 0", GOLD, 7)
            for x, load in ((-62, sack), (62, shot)):
                with d.at(x), d.part("pan", "rot 9 -9 9 repeat 2"):
                    d.line("M-30 -88L0 0L30 -88", INK, 3)
                    put(d, load, 0, -90, zoom=0.55)
                    d.detail("M-34 -86Q0 -116 34 -86Z", GOLD)
    d.set("barrier", in_portrait=False)
    with d.at(128, 178):
        post(d, 0, 0, 60, WHITE, 16)
        with d.at(0, 56), d.part("bar", "rot 0:0 3:0 4:-24 7:-24 8:0"), d.at(turn=140):
            d.tube("M-26 0L130 0", WHITE, 11)
            d.line("M16 0L30 0M62 0L76 0M108 0L122 0", RED, 11)
            d.detail(oval(-28, 0, 15), IRON)


@building(6)
def fort(d):
    """A sandstone bastion with a portcullis, a watchtower and a gun on the rampart."""
    paving(d, 20, 175, 280, 80)
    d.set("wall")
    with d.at(-120, 210):
        walls(d, 400, 220, 176, SANDSTONE, stones, "#cdb58e")
        with d.front():
            doorway(d, 212, 124, 150, STONE)
            d.opening(arch(212, 0, 124, 150), rect(212, -30, 130, 150))
            banner(d, 66, 156, RED, 50, 110, skull)
            banner(d, 350, 156, RED, 50, 110, skull)
        with d.side():
            d.detail(arch(50, 76, 22, 64), DARK)
            doorway(d, 152, 90, 140)
            d.opening(arch(152, 0, 90, 140), rect(152, -30, 90, 150))
        battlements(d, 400, 220, 176, SANDSTONE, ["back"], 30)
    with d.at(-92, 490):
        block(d, 185, 90, 170, SANDSTONE, stones)
        with d.front():
            d.shape(rect(20, 0, 72, 112), DARK)
            window(d, 142, 70, 34, 52, is_arched=True)
    d.set("portcullis", origin=(97, 268), in_portrait=False)
    with d.at(-120, 210), d.front():
        bars(d, 152, 0, 120, 150, 24, (0.2, 0.45, 0.7))
    d.set("hatch", origin=(25.8, 465))
    with d.at(-92, 490), d.front():
        door_leaf(d, 56, 76, 114, is_arched=False)
    d.set("roof")
    with d.at(-92, 490):
        hip_roof(d, 185, 90, 170, 90, RED, eaves=18)
    d.set("flag", loop="animation")
    flag(d, -33, 792, DARK, 80, 96, skull)
    d.set("cannon", loop="fangpao_idle", clips="clip fangpao 2.4\n" + firing(1.2, 1)
          + "  ball alpha 0:0 step 1.2:1 1.9:1 linear 2.1:0\n  ball x 0:0 1.2:0 linear 2.1:620\n  ball y 0:0 1.2:0 out-quad 2.1:130\n")
    with d.part("ball", hidden=True):
        d.detail(oval(215, 562, 14), IRON)
    with d.part("gun"):
        put(d, cannon, 145, 484, zoom=1.05)
    blast(d, 250, 574)
    d.set("parapet")
    with d.at(-120, 210):
        battlements(d, 400, 220, 176, SANDSTONE, ["near"], 30)
    d.set("shot", in_portrait=False)
    put(d, shot, -30, 172, zoom=1.1)


def target(d, r=50):
    d.shadow(oval(0, 0, r, r / 3))
    d.tube(f"M{-r * 0.6} 0L0 {r * 2}L{r * 0.7} 4", WOOD, 8)
    for share, color in ((1, THATCH), (0.82, WHITE), (0.58, RED), (0.36, WHITE), (0.17, GOLD)):
        d.shape(oval(0, r * 1.55, r * share * 0.85, r * share), color, 5 if share == 1 else 2.5)


@building(9)
def archery(d):
    """A green hunting lodge with a giant arrow through its roof, and the butts."""
    paving(d, 70, 190, 340, 70)
    d.set("house")
    with d.at(-215, 330):
        walls(d, 170, 130, 140, WOOD, boards)
        with d.front():
            window(d, 70, 48, 50, 50, GREEN)
        gable_roof(d, 170, 130, 146, 80, "#3f9d5a", WOOD, "shingles")
    with d.at(-60, 248):
        walls(d, 300, 170, 185, PINE, boards)
        with d.front():
            d.shape(rect(96, 0, 108, 154), DARK)
            d.opening(rect(42, -30, 216, 185))
            d.tube("M36 162L264 162", IRON, 6)
        with d.side():
            d.tube("M60 40Q130 95 60 150", RED, 7)
            d.line("M60 40L60 150", WHITE, 3)
        d.tube("M-170 490L-20 440", PINE, 15)
        for x, y in ((-176, 492), (-146, 482)):
            d.shape(polygon((x + 26, y - 9), (x + 8, y + 34), (x - 18, y + 42), (x, y), (x - 40, y - 24), (x - 14, y - 33)), RED, 4)
        d.tube("M-120 473L40 420", PINE, 15)
        front_gable(d, 300, 170, 185, 190, "#3f9d5a", CREAM, "shingles", trim=TIMBER)
        d.tube("M205 365L320 327", PINE, 15)
        d.shape("M306 304L384 306L324 358Z", STEEL, MEDIUM)
        with d.front(150, 0, 250):
            for r, color in ((52, WHITE), (38, RED), (24, WHITE), (11, GOLD)):
                d.detail(oval(0, 0, r), color)
        flag(d, *spot(150, 170, 384), LAMP, 70, 66)
    for name, origin, x in (("left_door", (87.1, 318.3), 123), ("right_door", (98.9, 349.3), 177)):
        d.set(name, origin)
        with d.at(-60, 248), d.front():
            door_leaf(d, x, 55, 154, "#3f9d5a", False)
    d.set("butts")
    put(d, target, 430, 275, 42)
    put(d, target, 345, 205, 54)


@building(10)
def barracks(d):
    """A log blockhouse with a lookout, behind a gate that hides a gun."""
    paving(d, -20, 220, 330, 120)
    d.set("house")
    with d.at(-120, 330):
        walls(d, 420, 175, 195, "#a8683a", boards)
        with d.front():
            doorway(d, 290, 160, 160, STONE)
            d.opening(arch(290, 0, 160, 160))
            for x in (50, 135):
                window(d, x, 84, 42, 50, RED)
        with d.side():
            banner(d, 88, 170, NAVY, 60, 110)
        gable_roof(d, 420, 175, 202, 125, NAVY, "#a8683a", "shingles")
        with d.on(250, 30, 262):
            block(d, 110, 80, 76, PINE, planks, DARK)
            for u, v in ((0, 80), (110, 0), (0, 0)):
                post(d, *spot(u, v, 76), 44, TIMBER, 7)
            hip_roof(d, 110, 80, 120, 56, RED, "shingles", 18)
        for u in range(560, 430, -30):
            x, y = spot(u, 10)
            d.shape(polygon((x - 15, y), (x + 15, y), (x + 15, y + 120), (x, y + 150), (x - 15, y + 120)), WOOD, MEDIUM)
        d.tube(through(spot(432, 10, 60), spot(574, 10, 60)), CREAM, 4)
    d.set("flag", loop="qizi")
    flag(d, -150, 712, RED, 100, 90, crest)
    d.set("gate", clips="clip guan 1\nclip kaimen .8\n  left,right sx 1 .1\nclip guanmen .8\n  left,right sx .1 out-bounce 1\n")
    with d.at(-120, 330), d.front(290):
        for name, side in (("left", -1), ("right", 1)):
            with d.part(name, joint=(side * 80, 70)):
                d.shape(f"M0 0L{side * 80} 0L{side * 80} 80C{side * 80} 133 {side * 40} 160 0 160Z", RED, MEDIUM)
                d.line(f"M{side * 76} 30L{side * 5} 30M{side * 76} 96L{side * 5} 96", IRON, 9)
    d.set("cannon", in_portrait=False, clips="clip hidden 1\n  carriage alpha 0\nclip gongji 4.4\n" + firing(2.35, -1)
          + "  carriage alpha 0:0 .3:1 4.1:1 4.4:0\n  carriage x 0:0 1.2:-30 3.4:-30 4.4:0\n  carriage y 0:0 1.2:-56 3.4:-56 4.4:0\n")
    with d.at(180, 400), d.part("carriage"):
        d.wash(oval(0, 0, 66, 16), "#000000", 0.2)
        with d.part("gun"), d.at(0, -4, 1.15, 24, flip=True):
            cannon(d)
        blast(d, -140, 30)
    d.set("volley", loop="animation", in_portrait=False)
    for i, (x, y) in enumerate(((120, 450), (200, 500), (160, 530), (225, 440), (70, 500))):
        d.particle("hit", x, y, "star scale .7 tint ffe14d", f"scale 0:0 .08:1 .25:0 repeat 12 shift {0.05 + i * 0.13:.2f}")


@building(13)
def yard(d):
    """An open-beamed drill hall with a barbell on its roof, and a running track."""
    with d.below():
        track = "M-230 300Q-330 210 -200 165L-60 85Q-10 62 50 92L250 180Q330 220 360 270"
        d.line(track, "#dd8f62", 74)
        d.line(track, WHITE, 4, 0.7)
    d.set("house")
    with d.at(-90, 240):
        walls(d, 350, 110, 180, WHITE, framed)
        with d.front():
            d.shape(rect(100, 0, 150, 146), "#8a5634")
            banner(d, 52, 140, RED, 48, 100)
            banner(d, 298, 140, BLUE, 48, 100)
        hip_roof(d, 350, 110, 180, 70, "#f08a2e", eaves=34, inset=44)
        with d.on(60, 30, 246):
            block(d, 230, 56, 56, WHITE, framed)
            hip_roof(d, 230, 56, 56, 56, "#f08a2e", eaves=30)
            with d.front(115, 28, 156):
                d.tube("M-30 -44L-30 0M30 -44L30 0", TIMBER, 8)
                d.tube("M-130 0L130 0", STEEL, 11)
                for x in (-96, 96):
                    d.shape(oval(x, 0, 42), IRON)
                    d.shine(f"M{x - 4} 26Q{x + 20} 24 {x + 26} 4")
    d.tube("M330 350L330 560L440 583L440 373", WOOD, 11)
    with d.at(385, 570), d.part("bag", "rot -11 11 -11 repeat 4"):
        d.line("M0 0L0 -44")
        d.shape("M-22 -50Q0 -34 22 -50L26 -130Q0 -150 -26 -130Z", RED, MEDIUM)
        d.line("M-22 -90L22 -90", WHITE, 9)
    d.set("roller")
    with d.at(80, 242):
        d.tube("M0 0L-40 31", TIMBER, 40)
        with d.part("log", "rot linear 0 -1440"):
            d.shape(oval(0, 0, 24), PINE, MEDIUM)
            d.line("M0 0C10 0 10 12 0 12C-18 12 -16 -14 4 -14", WOOD, 3)


@building(17)
def prison(d):
    """Grey cells behind bars, with an exercise yard on the roof and a grim tower."""
    grey = "#9aa0b4"
    paving(d, 90, 265, 330, 85, "#c4b394")
    d.set("house")
    with d.at(-190, 400):
        tower(d, 84, 300, grey, 76)
        crown(d, 92, 296, grey)
        d.shape(arch(-10, 170, 40, 64), LAMP, MEDIUM)
        d.line("M-17 170L-17 230M-3 170L-3 230")
        flag(d, 0, 336, DARK, 110, 80, skull)
    with d.at(-130, 305):
        walls(d, 460, 150, 182, grey, stones, "#c4c2c4")
        with d.front():
            for x, w in ((60, 150), (305, 106)):
                d.shape(rect(x, 0, w, 156), "#4b4560")
            d.opening(rect(60, 4, 150, 152), rect(212, -30, 250, 186))
            lantern(d, 30, 120)
        with d.side():
            d.shape(arch(60, 80, 44, 60), DARK, MEDIUM)
        with d.front(0, 150, 182):
            bars(d, 60, 0, 400, 56, 32, (0.75,))
        with d.side(460, 0, 182):
            bars(d, 0, 0, 150, 56, 36, (0.75,))
    d.set("bars")
    with d.at(-130, 305):
        with d.front():
            bars(d, 60, 0, 150, 156, 30)
        with d.front(z=182):
            bars(d, 0, 0, 460, 46, 32, (0.75,))
        with d.side(z=182):
            bars(d, 0, 0, 110, 46, 36, (0.75,))
    d.set("door", origin=(305.2, 555))
    with d.at(-130, 305), d.front():
        bars(d, 305, 0, 106, 154, 26)
        d.detail(rect(388, 58, 26, 28), GOLD)


@building(20)
def powder_tower(d):
    """A squat black-capped keep with a fuse for a finial, and a hoist for the kegs."""
    paving(d, 50, 240, 320, 90, "#b9a88e")
    d.set("house")
    with d.at(-250, 345):
        walls(d, 160, 110, 115, STONE, stones)
        gable_roof(d, 160, 110, 120, 66, RED, STONE)
    with d.at(20, 320):
        tower(d, 150, 270, "#c99a82", 128)
        d.tube("M" + rim(137, 168), IRON, 9)
        door(d, 8, 92, 128, RED, y=-52)
        d.shape(polygon((-84, 40), (-56, 88), (-112, 96)), GOLD, 4)
        d.shape(arch(70, 140, 50, 70), DARK, MEDIUM)
        drum(d, 146, 256, 26, STONE)
        d.shape("M-92 262C-190 360 -100 470 0 470C100 470 190 360 92 262Q0 232 -92 262Z", "#454a66")
        d.shine("M46 440Q98 420 108 370", 13)
        skull(d, -4, 348, 46)
        drum(d, 32, 460, 24, GOLD)
        d.tube("M0 486Q4 530 46 522", CREAM, 7)
        d.particle("spark", 52, 522, "star scale .9 tint ffd23c", "rot linear 0 1440", "scale 1 .6 1.2 .7 1 repeat 12")
        glow(d, 52, 522)
        smoke(d, 56, 530, "b9b2b8", 0.4, 90)
        d.tube("M126 226L280 258M134 150L220 244", WOOD, 13)
        with d.at(262, 250):
            with d.part("rope", "sy 0:1 .6:1 4:.2 5:.2 8:1"):
                d.line("M0 0L0 -200", INK, 4)
            with d.part("keg", "y 0:0 .6:0 4:160 5:160 8:0", "rot -3 3 -3 repeat 4", joint=(0, -200)):
                put(d, barrel, 0, -268, RED, DARK)
                skull(d, 0, -237, 11)
            with d.part("pulley", "rot 0:0 .6:0 4:500 5:500 8:0"):
                cartwheel(d, 18, GOLD, 4)
