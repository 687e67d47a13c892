"""The buildings that a function captain manages."""

from ._props import *
from ._site import building


@building(2)
def forge(d):
    """A low stone smithy beside a furnace like a great bottle."""
    paving(d, 130, 215, 260, 85, "#c9b08c")
    d.set("house")
    with d.at(-60, 262):
        walls(d, 340, 190, 190, "#a9a6ad", stones)
        with d.front():
            d.shape(rect(38, 0, 112, 152), "#7a2f1c")
            d.opening(rect(38, -20, 215, 173))
            d.tube("M28 160L256 160", IRON, 6)
            for x in (275, 310):
                put(d, sword, x, 44)
        gable_roof(d, 340, 190, 198, 120, "#5d6f96", WOOD, "shingles")
        with d.on(230, 95, 326):
            post(d, 0, 0, 40, IRON, 5)
            with d.part("vane", "sx 1 1 -1 -1 1"):
                d.shape("M-24 36L24 36L14 50L20 62Q48 62 58 82L-40 82L-40 66L-16 62L-14 50Z", GOLD, 4)
    with d.at(-190, 290):
        tower(d, 122, 150, BRICK, 112)
        drum(d, 112, 150, 110, BRICK, 52, texture=bricks)
        d.tube("M" + rim(114, 150), IRON, 8)
        drum(d, 52, 260, 150, BRICK, 44, texture=bricks)
        drum(d, 56, 404, 22, IRON, top=DARK)
        doorway(d, 4, 112, 112, SANDSTONE, "#8a2a14", -26)
        smoke(d, 0, 440, "77707a", 0.8, 130)
        with d.at(-112, 40), d.part("bellows", "sy 1 .55 1 repeat 5"):
            d.shape("M0 0L-96 40Q-116 0 -96 -34Z", "#d9a066", MEDIUM)
            d.line("M-20 0L-102 14M-20 0L-102 -12", TIMBER, 3)
            d.tube("M0 2L-122 52M0 -2L-118 -42", TIMBER, 8)
    d.set("fire", loop="jianzhu_huo")
    for x, zoom in ((-212, 0.8), (-158, 0.85), (-186, 1.15)):
        flame(d, x, 270, zoom)
    put(d, heap, -186, 258, [DARK, "#c23b1c"], 11, 2)
    glow(d, -186, 310, 1.9, "ffc040")
    d.set("door", origin=(13.4, 332.5))
    with d.at(-60, 262), d.front():
        door_leaf(d, 94, 114, 152, is_arched=False)
    d.set("anvil")
    with d.at(192, 212):
        d.shadow(oval(0, 0, 54, 18))
        drum(d, 32, 0, 24, WOOD, top=PINE)
        d.shape("M-24 22L24 22L13 34L18 44Q46 44 58 64L-40 64L-40 48L-15 44L-13 34Z", SLATE, MEDIUM)
        d.shine("M-32 58L34 58", 4)
        d.tube("M-26 69L14 69", "#ff8a2a", 4)
        glow(d, -6, 70, 0.6, "ff7a20")
    with d.at(290, 262):
        put(d, barrel, 0, 0, zoom=0.9)
        d.wash(oval(0, 61, 19, 6), WATER)


@building(5)
def lighthouse(d):
    """A striped tower on the rocks, with the keeper's cottage at its foot."""
    paving(d, 30, 240, 250, 75)
    d.set("house")
    with d.at(120, 330):
        walls(d, 210, 130, 125, WHITE, plaster)
        with d.front():
            window(d, 130, 44, 50, 46, BLUE, flowers=True)
        gable_roof(d, 210, 130, 132, 84, BLUE, WHITE)
        with d.on(160, 50, 190):
            chimney(d, 32, 50)
            smoke(d, 4, 84, size=0.4, rise=110)
    with d.at(-20, 320):
        put(d, boulder, -130, 10, 150, 110)
        d.masses.append((d.matrix, 112, None, 300, WHITE, None))
        d.shadow(oval(0, -8, 170, 62))
        drum(d, 122, 0, 34, STONE, texture=stones)
        for i in range(4):
            drum(d, 108 - i * 11, 34 + i * 80, 80, RED if i % 2 else WHITE, 97 - i * 11)
        door(d, 12, 70, 112, NAVY, y=-42)
        porthole(d, 10, 132, 20)
        window(d, 8, 190, 28, 42, is_arched=True)
        drum(d, 68, 344, 18, NAVY, 96, STEEL)
        drum(d, 52, 364, 84, LAMP)
        d.line("M-22 348L-22 430M22 348L22 430", INK, 4)
        d.tube("M" + rim(94, 392) + "".join(through((x, 362 - y), (x, 392 - y)) for x, y in ((-94, 0), (-62, 25), (0, 34), (62, 25), (94, 0))), WHITE, 3)
        dome(d, 66, 448, 56, RED)
        d.detail(oval(0, 512, 11), GOLD)
        put(d, boulder, -112, -42, 90, 56)
        put(d, boulder, 116, -36, 70, 44)
    gulls(d, 230, 690)
    d.set("beam", in_portrait=False)
    with d.at(-20, 716):
        with d.part("beam", "sx 1 -1 1", "alpha 1 .5 1 repeat 2"):
            for reach in range(240, 520, 40):
                d.wash(f"M0 14L{reach} {reach * 0.17}Q{reach + 30} 0 {reach} {-reach * 0.17}L0 -14Z", "#fff6b0", 0.13)
        d.particle("flash", 0, 0, "glow scale 1.8 tint fff6c0", "scale 0:.7 1.4:.7 2:1.7 2.6:.7")


@building(4)
def shipyard(d):
    """A hull in frame on the slip, under a crane."""
    paving(d, 40, 260, 400, 120, "#e3c68c")
    d.set("house")
    with d.at(330, 400):
        d.shadow(oval(0, 0, 80, 26))
        d.tube("M-50 0L0 130L50 8M0 0L0 360M-30 56L30 60", TIMBER, 15)
        with d.at(0, 70), d.part("winch", "rot 0 300 0"):
            cartwheel(d, 44, PINE)
        with d.at(0, 290), d.part("jib", "rot 5 -9 5"):
            d.line("M-250 90L0 72L64 -24")
            d.tube("M64 -24L-250 90", PINE, 14)
            put(d, boulder, 66, -66, 54, 46)
            with d.at(-244, 86), d.part("load", "rot -9 14 -9 shift .5"):
                d.line("M0 0L0 -70L-44 -104M0 -70L44 -100")
                d.tube("M-76 -108L76 -100", PINE, 13)
                d.tube("M-70 -126L82 -118", WOOD, 13)
    with d.at(-230, 240):
        walls(d, 480, 130, 24, PINE, planks)
        d.masses[-1] = (d.matrix, 480, 130, 170, WOOD, boards)
        with d.front(0, 50, 30):
            for x in (110, 240, 370):
                d.shape(rect(x - 26, -6, 52, 30), TIMBER, MEDIUM)
            post(d, 190, 150, 250, WOOD, 14)
            d.tube("M120 330L260 330", WOOD, 8)
            d.shape("M124 326L256 326Q260 296 226 306Q190 290 156 306Q122 296 124 326Z", WHITE, 4)
            d.wash("M240 40L240 170L480 180Q450 60 380 30Z", TIMBER, 0.55)
            d.tube("".join(f"M{x - 16} 26Q{x + 22} 80 {x + 12} {190 + (x - 280) / 8}" for x in range(280, 440, 38)), PINE, 10)
            d.tube("M60 20L380 20Q480 50 500 220L570 250M250 160Q400 160 494 190", WOOD, 14)
            d.shape("M60 18Q-10 60 -30 250L100 240L110 186L262 176L262 140L300 140L300 100L345 100L345 60L400 60L384 18Z", WOOD)
            d.wash("M-18 176L108 150L260 142L260 172L108 184L-24 214Z", NAVY)
            d.line("M-4 130Q120 100 298 102M18 76Q130 58 344 60", darker(WOOD, 0.4), 3.5)
            d.tube("M-34 250L102 240L112 186L262 176M-16 174L108 148L260 140", GOLD, 6)
            for x in (12, 60):
                window(d, x, 198, 28, 30, is_arched=True)
            for x in (90, 160, 230):
                porthole(d, x, 118 - x / 30, 15, GOLD, DARK)
            d.tube("M70 -30L100 70M250 -30L230 70", TIMBER, 9)
        flag(d, *spot(190, 50, 420), RED, 56, 70)


def shadow_ship(d):
    d.wash("M-44 14L48 16L30 -8L-30 -8ZM-2 14L-2 70L2 70L2 14ZM6 66Q42 44 36 20L6 20ZM-6 58Q-30 40 -34 20L-6 20Z", DARK)


def shadow_serpent(d):
    d.line("M-56 -4Q-42 40 -26 -4M-12 -4Q4 44 18 -4M32 -4Q24 40 40 52", DARK, 12)
    d.wash("M30 48L34 72L44 62L70 58L52 50L66 40Z", DARK)


@building(8)
def theatre(d):
    """A playhouse with its stage on the roof of the box office, under a scallop shell."""
    paving(d, 60, 150, 240, 60, "#e6cf9c")
    d.set("house")
    with d.at(-130, 164):
        walls(d, 440, 265, 150, "#b04a78", plaster, PINE)
        with d.floor(z=150):
            d.line("".join(through((u, 0), (u, 135)) for u in range(40, 430, 40)), WOOD, 3)
        with d.front():
            doorway(d, 292, 100, 128, GOLD)
            d.opening(arch(292, 0, 100, 128), rect(292, -20, 110, 130))
            for x, color in ((70, LAMP), (165, WATER)):
                d.detail(rect(x - 32, 44, 64, 84), CREAM)
                d.detail(f"M{x - 20} 112L{x + 20} 112C{x + 26} 50 {x - 26} 50 {x - 20} 112Z", color)
                d.line(f"M{x - 10} 98L{x - 7} 98M{x + 7} 98L{x + 10} 98M{x - 9} 82Q{x} {70 if x < 100 else 92} {x + 9} 82", INK, 4)
        with d.side():
            for x in (80, 190):
                porthole(d, x, 92, 26)
        d.tube(through(spot(0, 135, 150), spot(0, 0, 150), spot(440, 0, 150)), GOLD, 9)
        for u in range(30, 440, 54):
            d.detail(oval(*spot(u, 0, 160), 9), LAMP)
        with d.on(0, 135, 150):
            block(d, 440, 130, 195, CREAM)
            with d.front():
                d.shape(rect(34, 40, 170, 118), LAMP)
                d.tube(rect(34, 40, 170, 118), TIMBER, 8)
                d.shape(rect(240, 0, 160, 164), "#2b2358")
                d.opening(rect(240, -30, 160, 190))
                for x, y in ((330, 130), (370, 100), (345, 64)):
                    d.wash(star(x, y, 10), LAMP)
                for step in range(6):
                    d.detail(rect(242, step * 20, 96 - step * 13, 20), lighter(PLUM, step % 2 * 0.3))
                for x in (228, 414):
                    column(d, x, 0, 190, GOLD, 11)
            gable_roof(d, 440, 130, 205, 96, PLUM, CREAM, eaves=16)
            with d.front(320, -18, 178):
                ribs = [(x, y * 1.25) for x, y in around(14, 112)[:8]]
                for i, (p, q) in enumerate(zip(ribs, ribs[1:])):
                    x, y = between(p, q, 0.5)
                    d.shape(through((0, 0), p) + f"Q{x * 1.3:.1f} {y * 1.3:.1f} {q[0]:.1f} {q[1]:.1f}Z", WHITE if i % 2 else GOLD, 4)
                d.shape(star(0, 26, 34), RED, 4)
            flag(d, *spot(10, 65, 305), GOLD, 76, 66)
    with d.at(-215, 186), d.below():
        block(d, 40, 80, 26, RED)
    d.set("curtain", clips="clip shut 1\nclip kaimen 1.2\n  left,right sx 1 .16\nclip guanmen 1.2\n  left,right sx .16 1\n")
    with d.at(-130, 164), d.front(0, 135, 150):
        for name, hinge, side in (("left", 240, 1), ("right", 400, -1)):
            with d.part(name, joint=(hinge, 80)):
                d.shape(rect(hinge, 0, side * 80, 164), RED, 4)
                d.line("".join(through((hinge + side * x, 8), (hinge + side * x, 158)) for x in (20, 42, 62)), darker(RED, 0.35), 5)
    for name, puppet, way in (("ship", shadow_ship, "-24 24"), ("serpent", shadow_serpent, "14 -18")):
        d.set(name, in_portrait=name == "ship", clips=f"clip animation 4\n  puppet x {way}\n  puppet rot -7 7 -7 repeat 3\n  puppet alpha 0:0 .4:1 3.6:1 4:0\n")
        with d.at(-114, 478), d.part("puppet"):
            puppet(d)
    d.set("ovation", in_portrait=False, clips="clip idle 4\n" + "".join(
        f"  a,b,c,d stagger .33 {motion} repeat 3\n" for motion in ("y out-quad 0 90", "alpha 0 1 1 0", "rot -20 20")))
    for name, x, color in (("a", 50, LAMP), ("b", 130, PINK), ("c", 90, WATER), ("d", 165, WHITE)):
        with d.at(x, 510), d.part(name):
            d.detail(star(0, 0, 17) if name in "ad" else oval(-6, -8, 10, 8) + "M-1 -6L-1 26L18 16L5 14L5 -6Z", color)


@building(14)
def chapel(d):
    """White walls, a rose window and a bell tower. Its layout shows it a little smaller and lower."""
    d.lift = 130
    paving(d, 240, 380, 230, 90, "#efe3c8")
    with d.below():
        d.detail(polygon((80, 437), (200, 462), (345, 345), (225, 320)), RED)
    d.set("house")
    with d.at(262, 500):
        walls(d, 120, 120, 330, WHITE, plaster)
        with d.front():
            window(d, 70, 110, 36, 80, is_arched=True, glass=WATER)
            d.shape(arch(62, 222, 72, 92), DARK, MEDIUM)
        with d.at(62, 322), d.part("bell", "rot -20 20 -20 repeat 4"):
            d.detail(oval(0, -66, 8), IRON)
            d.shape("M-28 -62Q-18 -50 -18 -30C-18 -2 18 -2 18 -30Q18 -50 28 -62Z", GOLD, 4)
        hip_roof(d, 120, 120, 330, 170, TEAL, eaves=14)
        d.detail(star(*spot(60, 60, 520), 24), GOLD)
    with d.at(0, 420):
        walls(d, 280, 230, 220, WHITE, plaster)
        with d.side():
            window(d, 58, 76, 44, 100, is_arched=True, glass=PINK)
            doorway(d, 160, 84, 140, SANDSTONE)
        with d.front():
            doorway(d, 140, 140, 180, SANDSTONE, "#7a4630")
            d.opening(arch(140, 0, 140, 180), rect(140, -40, 220, 180))
        front_gable(d, 280, 230, 220, 170, TEAL, WHITE, trim=SANDSTONE)
        with d.front(140, 0, 272):
            d.shape(oval(0, 0, 46), SANDSTONE, MEDIUM)
            for i, (x, y) in enumerate(around(6, 24)):
                d.shape(oval(x, y, 13), (PINK, WATER)[i % 2], 3)
            d.detail(oval(0, 0, 11), LAMP)
    gulls(d, 60, 940)
    d.set("trees", in_portrait=False)
    for x, y, h in ((-250, 505, 240), (-310, 490, 200)):
        put(d, cypress, x, y, h, zoom=1.15)
    swing = "clip {0}_kaimen 1\n  {1} sx 1 .12\nclip {0}_guanmen 1\n  {1} sx .12 1\nclip {0}_idle 1\n"
    d.set("doors", clips=swing.format("shuangmen", "left,right"))
    with d.at(0, 420), d.front(140):
        for name, side in (("left", -1), ("right", 1)):
            with d.part(name, joint=(side * 70, 70)):
                d.shape(f"M0 0L{side * 70} 0L{side * 70} 110C{side * 70} 157 {side * 35} 180 0 180Z", WOOD, MEDIUM)
                d.line(f"M{side * 66} 36L{side * 26} 36M{side * 66} 112L{side * 26} 112" + oval(side * 13, 74, 6), GOLD, 6)
    d.set("side_door", clips=swing.format("cemen", "leaf"))
    with d.at(0, 420), d.side(), d.part("leaf", joint=(202, 70)):
        door_leaf(d, 160, 84, 140)


@building(18)
def windmill(d):
    """A tapering mill with a thatched cap, in its own patch of wheat."""
    paving(d, 70, 240, 240, 80)
    d.set("house")
    with d.at(220, 330), d.below(), d.floor():
        d.detail(rect(-20, -70, 240, 170), darker(EARTH, 0.2))
    for v in (80, 30, -20, -60):
        with d.at(220, 330), d.on(0, v), d.part("wheat", f"x -3 4 -3 repeat 3 shift {1 + v / 100}"):
            for x, y in (spot(u) for u in range(0, 210, 25)):
                d.line(through((x, y), (x + 3, y + 30)), WOOD, 4)
                d.shape(oval(x + 4, y + 42, 8, 18), GOLD, 3)
    with d.at(0, 320):
        tower(d, 138, 100, STONE, 124)
        drum(d, 122, 100, 210, CREAM, 84)
        d.tube("M" + rim(128, 102), WOOD, 12)
        door(d, 10, 76, 112, RED, y=-48)
        window(d, -46, 130, 30, 44, is_arched=True)
        dome(d, 102, 304, 110, THATCH)
        with d.at(26, 300):
            with d.part("sails", "rot linear 0 -360"):
                for turn in range(35, 360, 90):
                    with d.at(turn=turn):
                        d.shape(polygon((56, 0), (236, 0), (236, -74), (56, -54)), WHITE, MEDIUM)
                        d.wash(polygon((192, -2), (233, -2), (233, -71), (192, -66)), RED)
                        d.line("".join(through((x, 0), (x, -48 - x / 9)) for x in (100, 146, 192)) + "M56 -28L236 -38", WOOD, 3.5)
                        d.tube("M0 0L246 0", TIMBER, 9)
            porthole(d, 0, 0, 22, RED, GOLD)


@building(19)
def observatory(d):
    """A starry dome with a brass telescope, and an orrery on the roof of the study."""
    paving(d, 60, 235, 290, 85, "#d8d2c4")
    d.set("house", loop="normal", clips="clip locked 1\n  whole alpha 0\n"
          "clip unlocking 3.5\n  whole alpha 0:0 2.3:0 2.5:1\n  whole sy 0:.5 2.3:.5 out-elastic 3.5:1\n")
    with d.part("whole", joint=(0, 290)):
        with d.at(110, 320):
            walls(d, 230, 130, 140, "#d9d4ee", stones)
            with d.front():
                window(d, 140, 40, 54, 72, is_arched=True)
            ledge(d, 230, 130, 140, NAVY)
            with d.on(160, 50, 156):
                post(d, 0, 0, 70, GOLD, 7)
                d.line(oval(0, 90, 70, 22), GOLD, 4)
                d.shape(oval(0, 92, 24), "#ff9f2e", MEDIUM)
                for color, start in ((WATER, 0.1), (PINK, 2.1)):
                    with d.part("planet", f"x -70 70 -70 repeat 2 shift {start}", f"y -22 22 -22 repeat 2 shift {start + 1}"):
                        d.detail(oval(0, 90, 12), color)
        with d.at(-40, 330):
            tower(d, 160, 210, "#d9d4ee", 150)
            door(d, 14, 86, 132, PLUM, GOLD, -56)
            for x in (-100, 112):
                porthole(d, x, 96, 22)
            drum(d, 168, 200, 20, GOLD)
            dome(d, 156, 222, 175, NAVY)
            for x, y, r in ((-104, 256, 14), (-56, 326, 12), (-40, 226, 16), (124, 232, 11), (-100, 312, 7)):
                d.wash(star(x, y, r), LAMP)
            d.shape("M4 394Q40 330 34 176L96 186Q112 320 50 388Z", DARK, MEDIUM)
            with d.at(62, 280, turn=36), d.part("telescope", "rot -14 -14 16 16 -14"):
                for x, length, r, color in ((-10, 90, 21, GOLD), (70, 90, 28, WHITE), (150, 70, 35, GOLD)):
                    d.shape(rect(x, -r, length, 2 * r), color)
                    d.shine(through((x + 12, r - 11), (x + length - 16, r - 11)))
                d.shape(oval(220, 0, 14, 37), WATER)
            twinkles(d, (290, 470), (180, 510), (-150, 420))
