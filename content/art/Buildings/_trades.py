"""The buildings that an economy captain manages."""

from ._props import *
from ._site import building


def swinging_door(name, clip, seconds):
    return f"clip shut 1\nclip {clip} {seconds}\n  {name} sx 0:1 out-back .25:.12 {seconds - 0.5}:.12 out-bounce {seconds}:1\n"


@building(1)
def wharf(d):
    """A net loft on stilts under an upturned hull, with a jetty and the catch of the year."""
    paving(d, 130, 230, 290, 90)
    d.set("house")
    with d.at(-150, 290):
        for u, v in ((-20, 170), (-20, -50), (110, -50), (230, -50), (350, -50)):
            post(d, *spot(u, v), 50, TIMBER, 18)
        d.masses.append((d.matrix, 320, 180, 200, TEAL, boards))
        with d.floor():
            d.shadow(rect(-50, -80, 440, 270))
        with d.on(-34, -62, 44):
            block(d, 400, 250, 16, PINE)
        with d.on(z=60):
            block(d, 320, 180, 165, TEAL, boards)
            with d.side():
                porthole(d, 90, 85, 32, WHITE)
            with d.front():
                door(d, 225, 80, 122, RED, WHITE)
                window(d, 85, 52, 60, 52, WHITE)
                d.tube(oval(155, 78, 19), WHITE, 10)
                d.line("M155 97L156 97M155 59L156 59M136 78L136 79M174 78L174 79", RED, 12)
            with d.front(-40, -16, 150):
                d.shape("M-150 150C-150 235 -50 240 40 188L60 100L0 0Z", darker(RED, 0.3))
                d.wash("M-146 168L-4 22L-8 52L-132 190Z", darker(WHITE, 0.25))
                d.line("M-104 204L-8 92M-64 208L-4 134", darker(RED, 0.55), 3.5, 0.7)
                d.shape("M0 0C-20 90 -20 170 30 188L250 180C340 170 400 90 425 6Q220 -16 0 0Z", RED)
                d.wash("M-4 22Q220 6 416 28L402 58Q220 40 -8 52Z", WHITE)
                d.line("M-8 88Q220 76 384 88M-5 124Q200 114 354 122M6 158Q170 150 312 154", darker(RED, 0.4), 3.5, 0.7)
                d.tube("M-152 148L0 0Q220 -16 425 6", PINE, 10)
                d.tube("M30 192L250 184C345 172 405 92 436 -14", TIMBER, 11)
            d.tube("M40 330L40 400", IRON, 18)
            d.detail("M16 398L64 398L40 424Z", IRON)
            smoke(d, 44, 430, size=0.45, rise=110)
        with d.on(180, -62):
            steps(d, 96, 3, PINE, 22, 15)
    d.tube("M335 320L335 560L445 584M335 500L390 570", WOOD, 13)
    with d.at(425, 578), d.part("prize", "rot -5 5 -5 repeat 3"):
        d.line("M0 0L0 -30")
        with d.at(0, -26, 2.1):
            d.detail("M-16 -36L-32 -34L-16 -56Z", NAVY)
            fish(d)
    gulls(d, 250, 730)
    d.set("nets")
    d.tube("M-400 300L-400 450M-260 200L-260 350", WOOD, 10)
    with d.at(-400, 440), d.part("net", "sy 1 1.04 1 repeat 4"), d.warped(1, -0.71, 0, 1, 0, 0):
        d.wash("M0 0Q70 -24 140 0L134 -100Q70 -126 6 -100Z", CREAM, 0.45)
        d.line("".join(f"M{x} -8L{x + 44} -106M{x + 44} -8L{x} -106" for x in range(4, 96, 22)), TIMBER, 3)
        d.tube("M0 0Q70 -24 140 0M6 -100Q70 -126 134 -100", CREAM, 3)
        for x, y in ((8, -102), (48, -113), (92, -113), (132, -102)):
            d.detail(oval(x, y, 10), "#ff9f2e")
    d.set("jetty", in_portrait=False)
    with d.at(545, 60):
        for u, v in ((0, 0), (100, 0), (0, 110)):
            post(d, *spot(u, v, -48), 50, TIMBER, 16)
        with d.on(z=-8):
            block(d, 104, 270, 12, PINE)
        with d.floor(z=4):
            d.line("".join(through((0, v), (104, v)) for v in range(30, 260, 30)), darker(PINE, 0.4), 3)
        post(d, *spot(104, 0), 34, TIMBER, 16)
    with d.at(812, 66, zoom=0.6):  # small and close in, for a neighbour may stand on either side
        with d.part("wake", "sx 1 1.1 1 repeat 3"):
            d.wash(oval(0, 2, 125, 24), WHITE, 0.55)
        with d.part("boat", "rot -4 4 -4 repeat 2", "y 0 7 0 repeat 3"):
            post(d, 0, 40, 190, WOOD, 7)
            d.shape("M10 222Q96 160 92 84L10 78Z", WHITE, MEDIUM)
            d.wash("M13 150L76 146L86 118L13 120Z", RED)
            d.shape("M-10 200Q-66 140 -80 80L-10 80Z", CREAM, MEDIUM)
            d.shape("M-110 66Q0 40 116 72Q96 0 60 0L-66 0Q-100 10 -110 66Z", BLUE)
            d.tube("M-110 66Q0 40 116 72", WHITE, 8)


def dinner_table(d):
    d.wash(oval(0, 0, 56, 17), "#12300f", 0.2)
    put(d, barrel, 0, 0, zoom=0.7)
    drum(d, 56, 42, 9, RED, top=WHITE)
    d.line("M-34 40L-14 68M0 34L20 68M-48 54L40 62M-34 42L48 48", RED, 5, 0.5)


@building(11)
def tavern(d):
    """A crooked inn with an overhanging storey, and a tankard for a sign."""
    paving(d, 30, 185, 330, 105)
    d.set("house")
    with d.at(-50, 237):
        walls(d, 350, 200, 185, SANDSTONE, stones)
        with d.side():
            doorway(d, 80, 104, 150, TIMBER, "#6b3a24")
            d.opening(rect(28, -30, 190, 185))
        with d.front():
            d.shape(rect(50, 70, 150, 92), "#6b3a24")
            d.opening(rect(53, 76, 144, 84))
            for x, color in ((70, GREEN), (92, RED), (178, TEAL)):
                d.tube(f"M{x} 112L{x} 130", color, 8)
            d.shape(rect(38, 58, 174, 16), WOOD, MEDIUM)
            window(d, 280, 72, 62, 66, is_arched=True)
        with d.on(-18, -20, 185):
            block(d, 386, 230, 135, CREAM, framed)
            with d.front():
                for x in (100, 286):
                    window(d, x, 36, 52, 54, GREEN, flowers=True)
            with d.side():
                window(d, 115, 40, 54, 54)
            gable_roof(d, 386, 230, 142, 130, RED, CREAM)
            with d.on(150, 10, 168):
                block(d, 86, 50, 52, CREAM)
                front_gable(d, 86, 60, 52, 46, RED, CREAM, eaves=12)
                with d.front():
                    porthole(d, 43, 38, 22, WOOD)
            with d.on(320, 90, 250):
                chimney(d, 44, 66)
                smoke(d, 6, 110)
            d.tube("M386 190L500 214M386 140L450 202", TIMBER, 9)
            with d.at(462, 204), d.part("sign", "rot -7 7 -7 repeat 3"):
                d.line("M-12 0L-12 -24M12 2L12 -24")
                put(d, tankard, 0, -124, zoom=1.5)
    d.set("door", loop="idle", clips=swinging_door("left,right", "chumen", 1.8))
    with d.at(-50, 237), d.side():
        for name, hinge, side in (("left", 132, -1), ("right", 28, 1)):
            with d.part(name, joint=(hinge, 70)):
                d.shape(polygon((hinge, 30), (hinge + side * 51, 40), (hinge + side * 51, 96), (hinge, 116)), GREEN, 4)
    d.set("food", in_portrait=False, clips="clip mianbao 2.4\n  bread alpha 0:1 1.2:1 1.5:0\nclip qingcai 2.4\n  greens alpha 0:1 1.2:1 1.5:0\n")
    with d.at(40, 328):
        with d.part("bread", hidden=True):
            d.shape(oval(0, 14, 30, 15), PINE, 4)
            d.line("M-14 10L-8 22M0 10L6 23M13 10L17 20", WOOD, 3)
        with d.part("greens", hidden=True):
            put(d, heap, 0, 8, [GREEN, RED], 9)
            d.detail("M-30 20Q-24 0 0 0Q24 0 30 20Z", WHITE)
    d.set("table", in_portrait=False, clips="clip meiyoucai 1\nclip youcai 2\n  dish alpha 1\n  steam y linear 0 40\n  steam alpha 0 .8 0\n")
    dinner_table(d)
    with d.part("dish", hidden=True):
        put(d, roast, 0, 50)
    d.particle("steam", 0, 90, "puff scale .25 alpha 0")
    d.set("busy_table", loop="animation", in_portrait=False)
    dinner_table(d)
    for x, side in ((-24, 1), (24, -1)):
        with d.at(x, 50, 0.5, flip=side > 0), d.part("mug", "y 0:0 2:0 2.4:30 3:30 3.4:0 repeat 2", f"x 0:0 2.3:0 2.6:{side * 12} 2.9:0 repeat 2"):
            tankard(d)


@building(12)
def counting_house(d):
    """A marble temple to money, with a great coin turning on its roof."""
    paving(d, 120, 200, 300, 80, "#d8d2c4")
    d.set("house")
    with d.at(-60, 220):
        walls(d, 370, 230, 215, "#f3ead8", plaster)
        with d.side():
            doorway(d, 62, 90, 146, GOLD)
            d.opening(arch(62, -20, 92, 166), rect(62, -30, 200, 150))
            window(d, 172, 90, 44, 76, is_arched=True)
        with d.front():
            doorway(d, 270, 116, 160, GOLD)
            d.opening(arch(270, 0, 116, 160), rect(212, -20, 130, 60))
            for x in (66, 146):
                window(d, x, 70, 40, 96, is_arched=True)
            for x in (22, 106, 186, 354):
                column(d, x, 0, 215, r=13)
        ledge(d, 370, 230, 208, GOLD, 20)
        front_gable(d, 370, 230, 228, 105, "#2fa583", WHITE, "shingles", trim=WHITE)
        with d.front(z=228):
            for x, r in ((120, 17), (250, 17), (185, 31)):
                coin(d, x, r + 12, r)
        with d.on(185, 100, 335):
            drum(d, 34, 0, 30, WHITE)
            with d.part("coin", "sx 1 .12 1 repeat 3", "y 0 8 0 repeat 2"):
                coin(d, 0, 100, 62)
            twinkles(d, (60, 150), (-64, 90))
    put(d, bush, -262, 316, LAMP, zoom=1.1)
    d.set("door", clips=swinging_door("vault", "animation", 2.6))
    with d.at(-60, 220), d.front(), d.part("vault", joint=(212, 70)):
        d.shape(arch(270, 0, 116, 160), SLATE, MEDIUM)
        with d.at(270, 76):
            cartwheel(d, 28, GOLD, 6)


def stall(d, color, goods):
    d.masses.append((d.matrix, 170, 90, 120, PINE, planks))
    with d.floor():
        d.shadow(rect(-24, -40, 220, 140))
    for u, v, h in ((0, 100, 205), (170, 100, 205)):
        post(d, *spot(u, v), h, WOOD, 8)
    block(d, 170, 60, 56, PINE, planks)
    for i, colors in enumerate(goods):
        put(d, heap, *spot(36 + i * 54, 22, 54), colors, 9)
    for u in (0, 170):
        post(d, *spot(u, -4), 186, WOOD, 8)
    with d.part("awning", "sy 1 1.05 .98 1.03 1 repeat 4", joint=spot(85, 110, 215)):
        awning(d, -16, 202, 215, color, 130, 12, v=110)


@building(7)
def market(d):
    """Striped stalls round a big top."""
    paving(d, 50, 280, 380, 130, "#e6cf9c")
    d.set("house")
    with d.at(20, 430):
        tower(d, 150, 140, CREAM, texture=None)
        d.shape("M-62 -48Q-40 40 0 84Q40 40 62 -48Q0 -58 -62 -48Z", DARK)
        put(d, sacks, 0, -46, zoom=0.8)
        hem = [(178 * math.cos(a), 140 - 62 * math.sin(a)) for a in (math.pi * i / 9 for i in range(10))]
        for i, ((x, y), (nx, ny)) in enumerate(zip(hem, hem[1:])):
            d.shape(f"M0 310Q{x * 0.35:.1f} {y + 60:.1f} {x:.1f} {y:.1f}C{x:.1f} {y - 34:.1f} {nx:.1f} {ny - 34:.1f} {nx:.1f} {ny:.1f}"
                    f"Q{nx * 0.35:.1f} {ny + 60:.1f} 0 310Z", WHITE if i % 2 else "#f5832a", 4.5)
        flag(d, 0, 306, TEAL, 76, 70)
    d.set("stalls")
    put(d, stall, -320, 235, BLUE, ([RED], [LAMP], [GREEN]))
    put(d, stall, 250, 255, RED, (["#ff9f2e"], [PLUM], [PINK, WHITE]))
    bunting(d, (-220, 520), (-20, 690), 26)
    bunting(d, (60, 690), (335, 565), 26)


@building(15)
def distillery(d):
    """A brick still house, dwarfed by its copper pot and coil."""
    paving(d, 60, 230, 340, 100)
    d.set("house")
    with d.at(-220, 300):
        walls(d, 250, 170, 190, BRICK, bricks)
        with d.front():
            door(d, 125, 100, 136, GREEN, CREAM)
        with d.side():
            window(d, 85, 70, 56, 70, is_arched=True)
        hip_roof(d, 250, 170, 190, 110, SLATE, "shingles", inset=80)
        with d.on(90, 50, 292):
            block(d, 70, 70, 44, WHITE, boards)
            hip_roof(d, 70, 70, 44, 66, COPPER)
    with d.at(175, 315):
        tower(d, 104, 78, BRICK)
        d.shape(arch(10, -34, 66, 62), DARK, MEDIUM)
        d.tube("M0 350C0 450 150 440 180 360L190 290", COPPER, 22)
        d.shape("M-70 66C-160 120 -120 220 -40 244C-24 262 -60 300 -26 346L26 346C60 300 24 262 40 244C120 220 160 120 70 66Q0 40 -70 66Z", COPPER)
        d.wash("M-70 68C-156 120 -118 218 -40 242C-90 200 -96 110 -40 58Z", "#3a2038", 0.2)
        d.shine("M50 214Q96 188 98 146", 11)
        d.tube("M-116 146Q0 96 116 146M-38 246Q0 234 38 246M-28 346L28 346", GOLD, 7)
        porthole(d, 0, 178, 30, GOLD, WHITE)
        with d.part("needle", "rot 50 -40 -20 -60 50 repeat 2", joint=(0, 178)):
            d.line("M0 178L0 195", RED, 5)
        flame(d, 10, -32, 0.6)
        glow(d, 10, -10)
        smoke(d, -20, 380, size=0.5)
    with d.at(365, 335):
        for y in range(130, 270, 32):
            d.tube(f"M-36 {y + 22}C-62 {y - 6} 62 {y - 16} 36 {y + 12}", COPPER, 13)
        d.tube("M30 136L0 118L0 104", COPPER, 11)
        put(d, barrel, 0, -20, zoom=1.25)
        d.wash(oval(0, 65, 26, 8), "#f5a82a")
        d.particle("drip", 0, 96, "drop scale .3 tint f5a82a", "y in-quad 0 -30 repeat 10")
    d.set("casks")
    for x, y in ((-205, 225), (-285, 209), (-247, 288)):
        put(d, cask, x, y, 42)


@building(16)
def mine(d):
    """A crag veined with gold, a winding wheel, and a cart that runs out on its rails."""
    rock = "#b08f78"
    paving(d, 90, 230, 330, 110, "#c9a678")
    with d.below(), d.at(10, 320), d.floor():
        d.tube("".join(through((-48, v), (48, v)) for v in range(-230, 20, 40)), WOOD, 8)
        d.tube("M-28 20L-28 -250M28 20L28 -250", STEEL, 4)
    d.set("house")
    d.masses.append(((1, 0, 0, 1, -130, 290), 330, 190, 200, rock, stones))
    d.shadow(oval(0, 340, 340, 80))
    with d.at(260, 380):
        d.tube("M-56 0L-10 270L10 270L66 10M-44 80L50 90L-28 170L32 176", WOOD, 12)
        with d.at(0, 280), d.part("wheel", "rot linear 0 -720"):
            cartwheel(d, 66, RED)
        d.line("M70 280L70 60")
    for x, y, w, h in ((-40, 390, 400, 370), (-210, 340, 240, 240), (140, 350, 230, 230), (-20, 318, 330, 270)):
        put(d, boulder, x, y, w, h, rock)
    d.shape("M-122 730Q-60 772 10 762L50 722Q10 700 -14 722Q-50 690 -76 716Q-100 700 -122 730Z", GREEN, MEDIUM)
    for x, y, r in ((-230, 450, 20), (-200, 420, 12), (170, 480, 19), (196, 446, 12), (40, 650, 21), (-110, 630, 15), (74, 620, 11)):
        d.detail(star(x, y, r, 3, 0.85), GOLD)
    with d.at(0, 300), d.front():
        d.shape(rect(-70, 0, 140, 156), DARK)
        d.tube("M-74 0L-70 160M74 0L70 160M-70 116L-34 156M70 116L34 156", WOOD, 17)
        d.tube("M-96 164L96 164", PINE, 22)
        lantern(d, 112, 118)
        glow(d, 112, 118)
    twinkles(d, (-222, 462), (50, 662), (178, 492))
    d.set("cart")
    ride = "0:0 .6:0 3:{0} 5:{0} 7.4:0"
    with d.at(5, 312), d.part("cart", "x " + ride.format(150), "y " + ride.format(-117), "alpha 0:0 .6:1 7.4:1 8:0"):
        with d.part("ore", "sy 0:1 3.6:1 in-back 4.2:0 7.9:0 8:1", joint=(0, 60)):
            put(d, heap, -8, 62, [GOLD, LAMP], 13, 4)
        d.shape("M-76 92L-30 56L-22 6L-62 36Z", darker(SLATE), MEDIUM)
        d.shape("M-30 56L58 74L48 20L-22 6Z", SLATE, MEDIUM)
        d.tube("M-76 92L-30 56L58 74", STEEL, 5)
        for x, y in ((-56, 30), (-28, 6), (38, 14)):
            d.detail(oval(x, y, 10, 14), IRON)


@building(21)
def palace(d):
    """Rose walls, a golden dome between two towers, and a fountain."""
    rose = "#fbd3c0"
    paving(d, 90, 230, 340, 110, "#efe3c8")
    d.set("house")

    def turret(u):
        with d.on(u, 10):
            tower(d, 58, 270, rose, texture=None)
            drum(d, 66, 262, 14, WHITE)
            for y in (50, 160):
                window(d, 6, y, 34, 62, is_arched=True)
            cone(d, 76, 278, 130, BLUE)
            flag(d, 0, 402, RED, 56, 56)

    with d.at(-210, 285):
        walls(d, 520, 150, 200, rose, plaster)
        with d.side():
            window(d, 100, 70, 44, 84, is_arched=True)
        hip_roof(d, 520, 150, 200, 76, BLUE, inset=60)
        with d.on(260, 70, 262):
            drum(d, 88, 0, 64, WHITE)
            for x in (-52, 0, 52):
                d.detail(arch(x, -14 + abs(x) / 7, 24, 38), NAVY)
            dome(d, 96, 64, 112, GOLD)
            d.shape("M-22 172L-30 212L-12 198L0 222L12 198L30 212L22 172Z", GOLD, MEDIUM)
        with d.front():
            for x in (108, 412):
                window(d, x, 66, 48, 90, is_arched=True, flowers=True)
            door(d, 260, 90, 140, NAVY, GOLD)
        turret(520)
        with d.on(165, -34):
            with d.front():
                for x in (8, 44, 146, 182):
                    column(d, x, 0, 186, r=10)
            with d.on(-10, 0, 184):
                block(d, 210, 36, 18, WHITE)
            front_gable(d, 190, 40, 202, 62, BLUE, WHITE, eaves=14, trim=GOLD)
            with d.front():
                coin(d, 95, 226, 16)
        turret(0)
        twinkles(d, (260, 500), (170, 450))
    with d.below():
        d.detail(polygon((8, 330), (98, 349), (170, 290), (80, 271)), RED)
    d.set("fountain", in_portrait=False)
    with d.at(250, 190):
        drum(d, 96, 0, 26, WHITE)
        d.detail(oval(0, 26, 80, 26), WATER)
        drum(d, 13, 24, 50, WHITE)
        drum(d, 24, 72, 16, WHITE, 44, WATER)
        with d.part("jet", "sy 1 1.15 1 repeat 12", joint=(0, 88)):
            d.tube("M0 90L0 128C-6 164 -54 150 -62 96M0 128C6 164 54 150 62 96", "#bdf0fb", 6)
        for i, x in enumerate((-64, 64, -58, 58)):
            d.particle("drop", x, 90, "dot scale .22 tint e6fbff", f"y in-quad 0 -62 repeat 10 shift {0.1 + i * 0.2:.1f}")
