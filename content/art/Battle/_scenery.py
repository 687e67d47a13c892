"""The things that stand on a shore. Each is drawn around the middle of its foot."""

INK = "#33200f"


def put(piece, x, y, scale=1.0, flip=False):
    return f'<g transform="translate({x} {y}) scale({-scale if flip else scale} {scale})">{piece}</g>'


def shape(d, fill, style="o"):
    return f'<path d="{d}" fill="{fill}" class="{style}"/>'


def box(x, y, w, h, fill, r=6, style="o"):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" class="{style}"/>'


def oval(x, y, rx, ry, fill, style="o"):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" class="{style}"/>'


def stroke(d, color, width, opacity=1):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}"/>'


def pole(d, color, width):
    return stroke(d, INK, width + 9) + stroke(d, color, width)


def shadow(rx):
    return oval(0, 0, rx, rx * 0.22, "#000", "shadow")


def palm():
    frond = shape("M0 0Q55-62 135 8Q112-2 100 8Q88-10 72 0Q58-16 44-4Q24-12 0 0z", "@green")
    crown = "".join(f'<g transform="scale({side} 1) rotate({turn})">{frond}</g>'
                    for turn in (-52, 32, -10) for side in (1, -1))
    nuts = oval(-12, 12, 13, 13, "#7a4a22") + oval(13, 14, 13, 13, "#7a4a22")
    return (shadow(70) + shape("M-20 0Q-14-130 22-236L44-230Q16-130 20 0Q0 10-20 0z", "#d39a55..#96602c")
            + stroke("M-14-40q16 8 30 0M-10-88q15 8 28 2M-1-136q14 8 25 3M11-184q12 7 22 4", INK, 3, 0.4)
            + put(crown + nuts, 33, -236))


def bush(paint="@green", bloom="#ff8a9a"):
    flowers = "".join(oval(x, y, 8, 8, bloom, "thin") for x, y in ((-36, -30), (6, -56), (40, -24)))
    return shadow(80) + shape("M-70 0a32 32 0 0 1 8-52a38 38 0 0 1 62-22a36 36 0 0 1 58 24a30 30 0 0 1 10 50z",
                              paint) + flowers


def rock(paint="@stone"):
    return (shadow(80) + shape("M-72 0-58-52-14-84 40-70 72-22 66 2Q0 14-72 0z", paint)
            + shape("M40-70 72-22 66 2 14 7 28-30z", INK, "shade") + shape("M-50-48-14-74 6-68-34-40z", "#fff", "shine"))


def barrel():
    return (shadow(50) + shape("M-34-92Q-52-46-34 0Q0 12 34 0Q52-46 34-92z", "#c9884a..#85491f")
            + stroke("M-41-66Q0-54 41-66M-41-24Q0-12 41-24", "#4b5263", 8) + oval(0, -92, 34, 11, "#dba466"))


def crate():
    return (shadow(62) + box(-48, -88, 96, 90, "#e0ac68..#b0773a") + box(-34, -74, 68, 62, "#a86e35", 2, "thin")
            + pole("M-30-16 30-70", "#e0ac68", 9))


def cannon():
    return (shadow(90) + shape("M-70-46Q-84-84-44-94L84-112 90-70-34-34Q-58-28-70-46z", "@iron")
            + oval(88, -91, 10, 25, "#24213a") + stroke("M-40-82 62-98", "#fff", 6, 0.3)
            + shape("M-60-10-44-52H30L44-10z", "@wood")
            + "".join(oval(x, -16, 22, 22, "#b0703a") + oval(x, -16, 5, 5, INK) for x in (-38, 26)))


def chest():
    heap = shape("M-96 2Q-70-30-40-24H50Q80-30 100 2Q0 18-96 2z", "@gold")
    return (shadow(104) + heap + box(-56, -128, 112, 62, "#6b3a18", 20) + shape("M-52-62Q0-112 52-62z", "@gold")
            + box(-60, -66, 120, 64, "@wood") + box(-42, -66, 14, 64, "@gold", 0, "thin")
            + box(28, -66, 14, 64, "@gold", 0, "thin") + box(-11, -58, 22, 26, "@gold", 5, "thin"))


def lantern():
    return (shadow(30) + pole("M0 0V-170", "#4b5263", 9) + shape("M-16-168-22-214H22L16-168z", "#ffe57a")
            + shape("M-30-212 0-236 30-212z", "@iron"))


def flag(paint="@night", height=260):
    cloth = shape("M0 0Q36-14 66 0T130-2L112 36 132 72Q96 86 66 74T0 76z", paint)
    skull = (stroke("M38 20 84 60M84 20 38 60", "#fff6dc", 6) + oval(61, 34, 16, 15, "#fff6dc", "thin")
             + oval(55, 34, 3.5, 4, INK, "") + oval(67, 34, 3.5, 4, INK, ""))
    return pole(f"M0 0V{-height}", "#b0703a", 9) + put(cloth + skull, 6, 8 - height)


def house(roof="@red", wall="#fff6dc..#ecd3a0"):
    windows = "".join(box(x, -104, 34, 40, "#ffe57a", 4, "thin") + stroke(f"M{x + 17}-104v40", INK, 3)
                      for x in (-68, 34))
    return (box(40, -232, 28, 60, "@stone") + box(-90, -134, 180, 134, wall, 2)
            + shape("M-108-128-70-208H70L108-128z", roof) + stroke("M-86-154H86M-74-182H74", INK, 3, 0.25)
            + windows + shape("M-20 0V-56a20 20 0 0 1 40 0V0z", "@wood"))


def lighthouse():
    return (shape("M-54 0-32-230H32L54 0z", "#fff6dc") + shape("M-49-50-44-100H44L49-50zM-40-146-36-192H36L40-146z", "@red")
            + box(-24, -282, 48, 50, "#ffe57a") + box(-44, -240, 88, 16, "@iron") + shape("M-36-280 0-316 36-280z", "@red")
            + shape("M-14 0V-24a14 14 0 0 1 28 0V0z", "@wood"))


def battlement(width, height, paint="@stone"):
    teeth = "".join(box(x, -height - 26, 34, 34, paint, 3) for x in range(-width // 2, width // 2 - 20, 56))
    joints = "".join(f"M{x + (y // 36 % 2) * 28} {-y}h34" for y in range(24, height, 36)
                     for x in range(10 - width // 2, width // 2 - 60, 70))
    return teeth + box(-width // 2, -height, width, height, paint, 3) + stroke(joints, INK, 3, 0.25)


def tower():
    return put(flag("@red", 130), 0, -200, 0.7) + battlement(146, 200) + box(-13, -160, 26, 56, "#24213a", 13)


def temple():
    steps = "".join(box(-w, -50 * (i + 1), 2 * w, 50, "#c4c79a..#8b9468", 3) for i, w in enumerate((200, 160, 120)))
    stairs = shape("M-48 0-30-150H30L48 0z", "#dcd9b0") + stroke("".join(f"M-34 {-y}h68" for y in range(20, 150, 20)), INK, 3, 0.3)
    return (steps + box(-66, -226, 132, 76, "#c4c79a..#8b9468", 3) + box(-80, -244, 160, 24, "@gold", 4)
            + box(-22, -206, 44, 56, "#24213a", 4) + stairs + stroke("M-150-100q-10 30 6 60M128-100q14 24 0 46", "#3f9f2b", 9))


def idol():
    return (shadow(64) + box(-48, -170, 96, 172, "#b7bd95..#7c875f", 24) + box(-54, -140, 108, 20, "#98a178", 6)
            + oval(-22, -106, 11, 8, "#35e0c0", "thin") + oval(24, -106, 11, 8, "#35e0c0", "thin")
            + shape("M-6-118-16-66H18L8-118z", "#a9b088", "thin") + box(-26, -48, 52, 16, "#3d4430", 6, "thin"))


def spires(paint="#f2fcff..#86cdee"):
    def spire(x, w, h):
        return (shape(f"M{x - w} 0 {x - w * .6} {-h * .7} {x} {-h} {x + w * .7} {-h * .66} {x + w} 0z", paint)
                + shape(f"M{x} {-h} {x + w * .7} {-h * .66} {x + w} 0H{x + 4}z", INK, "shade"))
    return shadow(110) + spire(0, 48, 210) + spire(-62, 36, 124) + spire(60, 38, 96)


def fir():
    tiers = "".join(shape(f"M{-w} {y}Q0 {y + 22} {w} {y}L0 {y - 110}z", "#4fa58a..#276b5e")
                    + shape(f"M{-w * .5} {y - 55}q{w * .5} 26 {w} 0L0 {y - 110}z", "#fff", "thin")
                    for w, y in ((84, -36), (66, -96), (48, -150)))
    return shadow(64) + box(-12, -40, 24, 42, "@wood") + tiers


def volcano():
    smoke = "".join(oval(x, y, r, r * .7, "#6d6270", "") for x, y, r in ((6, -256, 40), (-34, -290, 52), (-104, -312, 60)))
    return (smoke + shape("M-300 0Q-120-70-62-226H62Q120-70 300 0z", "#7d6468..#453a48")
            + shape("M-62-226H62L76-186Q54-176 50-140Q34-110 24-170Q6-190-4-104Q-24-80-30-168Q-52-196-78-180z", "#ffd23c..#f0501e"))


def wreck():
    ribs = "".join(pole(f"M{x} -40q-8-70 26-{h}", "#8a6a4a", 13) for x, h in ((60, 130), (108, 112), (152, 84)))
    return (shadow(210) + ribs + pole("M-70-90-110-290", "#7a5a3c", 14)
            + shape("M-176-256-38-282-30-190-58-206-70-170-100-196-128-160-140-196-166-180z", "#d9d6c0")
            + shape("M-210-150Q-190-20-120 0H180L170-44 60-40 40-70 14-56-6-108z", "#85694c..#4d3b2c")
            + stroke("M-196-104 10-66M-176-58 150-22", INK, 3, 0.4) + oval(-120, -84, 14, 14, "#7dffcf"))


def skull_rock():
    return (shape("M-150 0Q-190-120-130-196Q0-300 130-196Q190-120 150 0z", "#e2dcc8..#9d9684")
            + oval(-62, -138, 42, 38, "#24213a") + oval(62, -138, 42, 38, "#24213a") + shape("M0-112-20-74H20z", "#24213a")
            + shape("M-84 0Q-84-56 0-56T84 0z", "#24213a") + shape("M-60-44l14 30 14-38 16 28 16-32 16 32 16-28 14 38 14-30z", "#e2dcc8", "thin"))


def coral(color="#ff7f9b"):
    return shadow(56) + pole("M0 0V-130M0-40Q-52-46-50-104M0-62Q48-66 46-128M-50-76l-26-16M46-96l26-12", color, 19)


def shell():
    return (shadow(70) + shape("M0 0-66-44Q-76-100-34-108Q0-140 34-108Q76-100 66-44z", "#ffe3ee..#f39ac0")
            + stroke("M0 0-34-104M0 0V-120M0 0 34-104", INK, 3, 0.3) + oval(0, -8, 62, 17, "#f9c0d8") + oval(0, -28, 21, 21, "@steel"))


def mast():
    stripes = shape("M-84-330H-38Q-20-240-38-140Q-60-140-84-132Q-62-240-84-330zM38-330H84Q106-240 84-132Q60-140 38-140Q56-240 38-330z", "#e2513c", "")
    sail = "M-140-330H140Q166-230 140-120Q0-164-140-120Q-114-230-140-330z"
    return (shadow(50) + stroke("M0-380-210 0M0-380 210 0", INK, 3, 0.7) + pole("M0 0V-420", "#a8693a", 24)
            + shape(sail, "@paper") + stripes + shape(sail, "none") + pole("M-156-332H156", "#a8693a", 12))


def railing(width):
    posts = "".join(f"M{x} 0v-52" for x in range(-width // 2, width // 2 + 1, 55))
    return pole(posts, "#c9884a", 11) + pole(f"M{-width // 2} -56h{width}", "#dba466", 14)


def helm():
    spokes = "".join(f'<g transform="rotate({a})">{pole("M0-66V66", "#dba466", 7)}</g>' for a in range(0, 180, 45))
    rim = pole("M-44 0a44 44 0 1 0 88 0a44 44 0 1 0-88 0", "#b0703a", 11)
    return shadow(50) + shape("M-28 0-14-100H14L28 0z", "@wood") + put(spokes + rim + oval(0, 0, 13, 13, "@gold"), 0, -108)


def cloud(color):
    return f'<path d="M-120 0a34 34 0 0 1 34-42a52 52 0 0 1 94-24a42 42 0 0 1 70 22a30 30 0 0 1 42 44z" fill="{color}"/>'


def far_isle(color):
    return f'<path d="M-150 0Q-110-24-70-26Q-30-84 10-52Q60-66 90-22Q126-16 150 0z" fill="{color}"/>'
