"""The frames around a player's portrait, drawn around the origin. The face shows within radius 76.

A frame is a list of layers. Those of an animated frame are baked one by one as well, for its
skeleton in content/skeletons/ResAvatarFrame to move.
"""

INK = "#33200f"


def shape(path, fill, outline="o"):
    return f'<path d="{path}" fill="{fill}" class="{outline}"/>'


def dot(x, y, radius, fill, outline="thin"):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" class="{outline}"/>'


def line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def limb(path, colour, width):
    return line(path, INK, width + 8) + line(path, colour, width)


def put(art, x=0, y=0, turn=0, scale=1):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{art}</g>'


def around(art, angles):
    """Copies of what is drawn at twelve o'clock, turned clockwise."""
    return "".join(put(art, turn=angle) for angle in angles)


def mirrored(art):
    return f'<g transform="scale(-1 1)">{art}</g>'


def pair(art):
    return art + mirrored(art)


def ring(fill, outer=96, trim=""):
    circles = "".join(f"M{-r} 0a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z" for r in (outer, 76))
    return (f'<path d="{circles}" fill-rule="evenodd" fill="{fill}"/>{trim}'
            f'<path d="{circles}" fill="none" class="o"/>'
            f'<g opacity=".5">{line("M-70-51A87 87 0 0 1-28-82", "#fff", 5)}</g>')


def star(fill):
    return shape("M0-22 7-8 22-7 11 4 14 19 0 12-14 19-11 4-22-7-7-8z", fill, "thin")


def gem(fill):
    return shape("M-9-11H9L16-2 0 15-16-2z", fill, "thin") + '<path d="M-7-8H1L-4-2H-11z" class="shine"/>'


def laurel(fill):
    leaves = "".join(put(shape("M0 0Q14-13 32 0Q14 13 0 0z", fill, "thin"), 0, -90, turn) for turn in (-142, 158))
    return pair(around(leaves, range(70, 175, 20)))


def driftwood():
    joint = line("M0-96V-76", INK, 3.5) + dot(-9, -86, 2.6, "#e8d8b8", "") + dot(9, -86, 2.6, "#e8d8b8", "")
    grain = line("M22-83A86 86 0 0 1 42-75", "#5d3215", 2.5)
    return [ring("#cf9450..#8a5025", trim=around(joint + grain, range(30, 390, 60)))]


def rope():
    twist = line("M-7-76Q-3-90 8-96", "#8a5f28", 3.5)
    knot = pair(limb("M4 90Q18 104 34 108", "#e6c07a", 11) + limb("M0 88C22 62 52 84 30 94Q16 98 0 88", "#f3d698", 10))
    return [ring("#fbe3ad..#d2a155", trim=around(twist, range(0, 360, 12))),
            knot + shape("M-10 76H10Q16 89 10 102H-10Q-16 89-10 76z", "@sand", "thin")]


def lifebuoy():
    band = shape("M-38-92A100 100 0 0 1 38-92L29-70A76 76 0 0 0-29-70z", "#e8452f", "thin")
    cord = limb("M0-98Q86-116 98 0", "#f3d698", 4)
    return [around(cord, range(0, 360, 90)),
            ring("#ffffff..#d5dde6", 100, around(band, range(45, 405, 90))),
            around(limb("M0-99V-78", "#f3d698", 5), range(0, 360, 90))]


def porthole():
    hinge = shape("M-110-26h20v52h-20z", "@dusk") + line("M-110-9h20M-110 9h20", INK, 3.5)
    latch = shape("M104 0C124-30 96-30 98-6V6C96 30 124 30 104 0z", "@dusk", "thin")
    return [hinge + latch, ring("#ffd98a..#b9742a", 100, around(dot(0, -88, 5.5, "#fff1c4"), range(15, 375, 30)))]


def reef():
    coral = limb("M-72 70Q-100 44-102 6M-94 42-110 32M-100 20-88 2M-78 62-102 66", "#ff7f9c", 9)
    weed = limb("M74 68Q104 56 98 34T106 0M80 74Q106 78 110 52", "#6fd06a", 8)
    shell = (shape("M0 16-28-4Q-28-20-14-20Q0-32 14-20Q28-20 28-4z", "#fff1ea..#ffb3a8", "thin")
             + line("M0 14V-20M0 14-14-16M0 14 14-16", "#d9776c", 3))
    bubbles = "".join(dot(x, y, r, "#dffaff") for x, y, r in ((70, -70, 11), (90, -52, 7), (54, -94, 6)))
    return [ring("@aqua"), coral + weed + bubbles + put(star("@dusk"), -58, 80, -18) + put(shell, 4, 94)
            + dot(50, 84, 11, "#ffffff..#d9d2f0")]


def jolly_roger():
    bone = limb("M-40 0H40", "#fff6dc", 9) + "".join(dot(x, y, 7, "#fff6dc") for x in (-43, 43) for y in (-5, 5))
    skull = (shape("M-24 0C-28-32 28-32 24 0Q23 9 14 11V22H-14V11Q-23 9-24 0z", "#ffffff..#e8dcc0")
             + pair(dot(10, -2, 6.5, INK, "")) + line("M-5 14v7M5 14v7", INK, 3))
    kerchief = shape("M66-66Q92-104 110-92Q98-72 66-66Q106-72 114-52Q92-42 66-66z", "@red", "thin") + dot(68, -66, 9, "@red")
    return [ring("@night", trim=around(dot(0, -86, 4, "#ff6a55", ""), range(0, 360, 20))),
            kerchief + put(put(bone, turn=20) + put(bone, turn=-20) + skull, 0, 90)]


def helm():
    handle = shape("M-5-90V-98Q-12-106-7-113Q0-120 7-113Q12-106 5-98V-90z", "#e0a35c..#9a5a28", "thin")
    spokes = range(0, 360, 45)
    return [around(handle, spokes) + ring("#c9783a..#7d3f18", 94, around(dot(0, -85, 5.5, "@gold"), spokes))]


def kraken():
    arm = (shape("M26 100C80 112 118 60 112 8C108-26 78-30 76-8C76 4 90 6 92-4C102 20 84 66 30 76Q18 88 26 100z", "@plum")
           + "".join(dot(x, y, r, "#ffe3fb", "") for x, y, r in ((52, 87, 5), (73, 76, 5), (90, 57, 4.5), (100, 35, 4), (103, 13, 3))))
    head = (shape("M-36 104C-50 50 50 50 36 104Q0 118-36 104z", "@plum")
            + pair(dot(15, 90, 10, "#fff7b0") + line("M14 86v8", INK, 5) + line("M5 82 26 75", INK, 4)))
    return [ring("#3fb6b0..#17566e"), arm, mirrored(arm), head]


def tempest():
    bolt = shape("M92-56 70 2H88L74 58 116-14H96L110-56z", "#fffbd0..#ffd23c", "thin")
    cloud = shape("M-40 14C-62 12-58-14-38-12C-34-30-10-32-2-20C12-32 34-26 36-12C60-14 62 12 40 14z", "#eef2ff..#8f9bc4")
    return [ring("#7f8fe0..#343a7a"), bolt, mirrored(bolt),
            put(cloud, 70, -66, 24, .72) + put(cloud, -70, -66, -24, .72) + put(cloud, 0, -88)]


def navigator():
    point = shape("M-15-78 0-117 15-78z", "@gold", "thin") + '<path d="M0-114 13-79H0z" class="shade"/>'
    return [ring("@blue", trim=around(line("M0-90v8", "#fff", 3), range(0, 360, 15))), around(point, range(0, 360, 90))]


def silver_laurel():
    return [ring("@steel"), laurel("#ffffff..#a9b8c9") + put(gem("@blue"), 0, 92, 0, 1.3)]


def sea_crown():
    crown = (shape("M-34-72-44-106-20-92 0-112 20-92 44-106 34-72Q0-82-34-72z", "@gold")
             + pair(dot(44, -107, 5.5, "#fff")) + put(gem("@red"), 0, -90, 0, .6))
    return [ring("@gold") + laurel("@gold") + put(gem("@red"), 0, 92, 0, 1.3), crown]


FRAMES = [driftwood, rope, lifebuoy, porthole, reef, jolly_roger, helm, kraken, tempest, navigator,
          silver_laurel, sea_crown]
ANIMATED = [helm, kraken, tempest, sea_crown]


def sprites():
    def picture(art):
        return f'<svg size="240" scale="1.5">{put(art, 120, 120)}</svg>'

    for number, frame in enumerate(FRAMES, 1):
        layers = frame()
        yield f"ResAvatarFrame/AvatarFrame{number}", picture("".join(layers))
        if frame in ANIMATED:
            for index, layer in enumerate(layers, 1):
                yield f"ResAvatarFrame/{frame.__name__}{index}", picture(layer)
