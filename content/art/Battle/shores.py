"""The battle screens, and the beach that the ladder's crew marches along.

A screen is the left half of the field; the right half is one in a mirror. Its land ends short of
the middle, and only sky and sea go past it and fade, so that any two screens fit together.
"""

import random
from collections import namedtuple

from Battle._scenery import *

WIDTH, HEIGHT, MIDDLE, HORIZON = 1440, 1080, 1320, 290

# `light` is what the red, green and blue of the land are multiplied by.
Hour = namedtuple("Hour", "sky sea cloud isle light sun sun_y")
DAY = Hour("#58bdf2..#d3f4fb", "#45cbdc..#1670b0", "#ffffff", "#79bfcf", (1, 1, 1), "#fff7c2", 80)
DAWN = Hour("#8f9be6..#ffdcc0", "#86cfe0..#2f6fb4", "#ffeef0", "#a99fcf", (1, .93, .95), "#fff3d0", 215)
DUSK = Hour("#6b4fa8..#ffb05c", "#e89a7c..#33488f", "#ffc9a0", "#8c5590", (1, .82, .72), "#ffe27a", 245)
NIGHT = Hour("#141b47..#3d559c", "#2c5596..#10224f", "#4a5c9e", "#1f2e63", (.56, .62, .88), "#f4f3dc", 100)
STORM = Hour("#39445a..#93a5ad", "#4f8f98..#1b4559", "#566278", "#566c7a", (.72, .79, .84), None, 0)

LAND = "M-20 372Q300 340 700 356T1110 366Q1186 384 1170 480T1188 700T1180 900T1196 1100H-20z"
QUAY = "M-20 366H1150L1196 1100H-20z"
DECK = "M-20 366H1060Q1166 380 1184 560Q1204 800 1190 1100H-20z"


def scatter(dice, count, draw):
    return "".join(put(draw, dice.randrange(20, 1120), dice.randrange(410, 1070), dice.uniform(.7, 1.2))
                   for _ in range(count))


def speckled(mark, patch):
    return lambda dice: scatter(dice, 9, oval(0, 0, 110, 26, patch, "")) + scatter(dice, 34, mark)


def courses(height, length, opacity):
    """Planks or paving."""
    def draw(_):
        rows = range(366, HEIGHT, height)
        bands = "".join(f'<rect y="{y}" width="1300" height="{height}" opacity=".05"/>' for y in rows[::2])
        joints = "".join(f"M0 {y}H1300" + "".join(f"M{x + i * 97 % length} {y}v{height}" for x in range(0, 1300, length))
                         for i, y in enumerate(rows))
        return bands + stroke(joints, INK, 3, opacity)
    return draw


RIPPLES = speckled(stroke("M-18 0q9-8 18 0t18 0", "#c99b4c", 4, .55), "#fff3cf66")
TUFTS = speckled(stroke("M-10 0-15-14M0 0V-19M10 0 15-14", "#3f8f2b", 4, .7), "#c8f07a55")
DRIFTS = speckled(stroke("M-26 0q26-14 52 0", "#9cc8e6", 4, .8), "#ffffffaa")
CRACKS = speckled(stroke("M-30 0-10-7 4 5 30-4", "#ff8a2e", 4, .85), "#2c243533")
PEBBLES = speckled(oval(0, 0, 9, 5, "#00000022", ""), "#ffffff1c")

# `pieces` stand as (drawing, x, y, scale); `lamps` are where a light burns after dark.
Place = namedtuple("Place", "outline ground edge pattern pieces lamps")
BEACH = Place(LAND, "@sand", "#b9834a", RIPPLES, [
    (palm(), 180, 400, 1), (rock(), 560, 384, .8), (palm(), 470, 410, 1), (bush(), 690, 392, .8), (palm(), 800, 390, .75),
    (bush(), 1110, 400, .55), (flag(), 610, 540, .9), (barrel(), 430, 640, 1), (crate(), 510, 680, .9),
    (chest(), 500, 900, 1), (palm(), 190, 1060, 1.35), (rock(), 420, 1050, .9), (bush(), 620, 1090, 1.1)], [])
SHIP = Place(DECK, "#dfa865..#b9783e", "#6b3a18", courses(51, 330, .3), [
    (railing(1100), 510, 372, 1), (mast(), 560, 480, 1.05), (barrel(), 780, 410, .7), (lantern(), 1110, 420, .8),
    (helm(), 440, 700, 1.1), (cannon(), 560, 850, 1), (crate(), 200, 620, 1.1), (crate(), 420, 1040, 1.2),
    (barrel(), 550, 1060, 1.1)], [(1110, 268)])
HARBOUR = Place(QUAY, "#e6dcc6..#bdb096", "#776d5e", courses(65, 150, .18), [
    (house("@blue"), 220, 380, 1), (house(), 440, 384, 1.05), (house("@dusk", "#dff3f6..#b5d5df"), 650, 380, .9),
    (lighthouse(), 850, 382, .8), (bush(), 1080, 392, .6), (lantern(), 600, 640, 1), (crate(), 430, 720, 1),
    (crate(), 450, 636, .8), (barrel(), 530, 760, .95), (bush(), 420, 1040, 1.4), (barrel(), 600, 1020, 1.1)],
    [(600, 450), (850, 176)])
JUNGLE = Place(LAND, "@grass", "#96683a", TUFTS, [
    (palm(), 300, 390, 1.1), (temple(), 600, 396, 1.05), (palm(), 850, 388, .8), (bush(), 400, 420, 1),
    (bush(bloom="#ffe14d"), 1090, 400, .7), (idol(), 560, 680, 1), (bush(bloom="#ffe14d"), 440, 720, 1.2),
    (rock(), 590, 900, .8), (bush(), 410, 960, 1.1), (bush(), 560, 1090, 1.4), (idol(), 190, 860, 1.2)], [(560, 574)])
FORT = Place(QUAY, "#d8c9a8..#ab9c80", "#6f6658", courses(80, 210, .2), [
    (battlement(1130, 84), 550, 376, 1), (tower(), 480, 392, 1.05), (tower(), 830, 386, .75), (cannon(), 540, 620, 1),
    (flag("@red"), 260, 960, 1), (cannon(), 540, 860, 1.1), (barrel(), 420, 1030, 1.15), (lantern(), 620, 1060, 1),
    (crate(), 200, 700, 1.1)], [(620, 870), (480, 254)])
ICE = Place(LAND, "#ffffff..#cfe8f8", "#7fbfe4", DRIFTS, [
    (spires(), 240, 390, 1.3), (spires(), 620, 388, 1.15), (fir(), 440, 420, 1), (fir(), 810, 394, .7),
    (spires(), 1100, 404, .4), (fir(), 540, 700, .95), (rock("@steel"), 420, 740, 1), (barrel(), 600, 890, .85),
    (spires(), 440, 1070, 1.2), (fir(), 190, 900, 1.3)], [])
VOLCANO = Place(LAND, "#93797a..#5f4f5c", "#372d3a", CRACKS, [
    (volcano(), 590, 380, 1.05), (rock("@iron"), 880, 396, .7), (spires("@iron"), 300, 420, .9), (rock("@iron"), 1100, 408, .5),
    (oval(0, 0, 120, 38, "#ffd23c..#f0501e"), 500, 660, 1), (rock("@iron"), 410, 660, .8),
    (spires("#ff9a6a..#b0283a"), 570, 890, .6), (spires("@iron"), 410, 1070, 1.2)], [(590, 150), (510, 650)])
GRAVEYARD = Place(LAND, "#c5c8ac..#8e9a86", "#5b6558", PEBBLES, [
    (skull_rock(), 520, 392, 1.1), (rock(), 760, 392, .8), (flag(), 850, 392, .7), (rock(), 1100, 402, .5),
    (wreck(), 470, 790, .95), (lantern(), 630, 960, .85), (chest(), 450, 1040, 1), (spires("@stone"), 170, 520, 1)],
    [(452, 240), (588, 240), (630, 798)])
REEF = Place(LAND, "#ffeadb..#f5c3b4", "#c98a86", RIPPLES, [
    (spires("@plum"), 470, 392, 1.15), (coral(), 640, 396, 1.2), (coral("#ffb347"), 760, 388, .8), (coral("#5fe0d0"), 320, 410, 1.3),
    (shell(), 1100, 404, .45), (shell(), 540, 680, 1.1), (coral("#b784f0"), 410, 720, 1.1), (chest(), 570, 900, .8),
    (coral(), 420, 1070, 1.2), (spires("@aqua"), 190, 880, 1.1)], [(540, 650)])

# By id, from 1. Neighbours differ in place, since the ladder goes through them in order.
SCREENS = [
    (BEACH, DAY), (SHIP, DAY), (HARBOUR, DAY), (JUNGLE, DAY), (FORT, DUSK), (REEF, DAY), (ICE, DAY),
    (GRAVEYARD, NIGHT), (VOLCANO, DUSK), (BEACH, DUSK), (SHIP, STORM), (HARBOUR, NIGHT), (JUNGLE, DAWN),
    (FORT, DAY), (ICE, NIGHT), (REEF, DAWN), (GRAVEYARD, STORM), (VOLCANO, NIGHT), (SHIP, DUSK),
    (BEACH, NIGHT), (HARBOUR, DAWN),
]


def waves(dice, count, width, top, bottom):
    wave = stroke("M-26 0q13 12 26 0q13 12 26 0", "#fff", 4, .4)
    return "".join(put(wave, dice.randrange(40, width - 40), dice.randrange(top, bottom)) for _ in range(count))


def heavens(hour, dice):
    art = box(0, 0, WIDTH, HORIZON + 2, hour.sky, 0, "")
    if hour is NIGHT:
        art += "".join(oval(dice.randrange(WIDTH), dice.randrange(250), r, r, "#fff", "") for r in (1.5, 2, 3) * 24)
    if hour is STORM:
        art += shape("M950 60 906 170 940 166 900 286 990 140 954 144 990 60z", "#fff7b0", "")
    # The other half has the same sky, so there is only a glow and never a second sun.
    if hour.sun:
        art += f'<circle cx="960" cy="{hour.sun_y + 60}" r="300" fill="@glow" opacity="{.12 if hour is NIGHT else .4}"/>'
    for x in range(120, 1200, 270):
        art += put(cloud(hour.cloud), x + dice.randrange(60), dice.randrange(90, 240), dice.uniform(.6, 1.2))
    art += put(far_isle(hour.isle), 1130, HORIZON + 2, .7) + put(far_isle(hour.isle), 760, HORIZON + 2, 1, True)
    return art + box(0, HORIZON, WIDTH, HEIGHT - HORIZON, hour.sea, 0, "") + waves(dice, 150, WIDTH, HORIZON + 14, HEIGHT)


def screen(number, place, hour):
    dice = random.Random(number)
    red, green, blue = hour.light
    foam = f'<path d="{place.outline}" transform="translate(16 12)" fill="none" stroke="#fff" stroke-width="44" opacity=".4"/>'
    land = (put(shape(place.outline, place.edge), 16, 14) + shape(place.outline, place.ground)
            + f'<g clip-path="url(#land)">{place.pattern(dice)}</g>'
            + "".join(put(*piece) for piece in place.pieces))
    lamps = "".join(f'<circle cx="{x}" cy="{y}" r="110" fill="url(#lamp)"/>' for x, y in place.lamps if hour in (NIGHT, DUSK, STORM))
    rain = stroke("".join(f"M{dice.randrange(1300)} {dice.randrange(HEIGHT)}l-12 40" for _ in range(130)), "#dff", 2.5, .35)
    return f'''<defs><clipPath id="land"><path d="{place.outline}"/></clipPath>
      <filter id="light" color-interpolation-filters="sRGB"><feColorMatrix values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter>
      <radialGradient id="lamp"><stop stop-color="#ffd86a" stop-opacity=".75"/><stop offset="1" stop-color="#ffb13c" stop-opacity="0"/></radialGradient>
      <linearGradient id="out" gradientUnits="userSpaceOnUse" x1="{MIDDLE}" x2="{WIDTH}"><stop stop-color="#fff"/><stop offset="1"/></linearGradient>
      <mask id="fade"><rect width="{WIDTH}" height="{HEIGHT}" fill="url(#out)"/></mask></defs>
      <g mask="url(#fade)">{heavens(hour, dice)}</g>{foam}<g filter="url(#light)">{land}</g>{lamps}{rain if hour is STORM else ""}'''


def march():
    """Its two ends meet."""
    dice = random.Random(7)
    shore = "M-240 290" + "q120-22 240 0t240 0" * 5
    art = box(0, 0, 1920, 192, DAY.sky, 0, "")
    art += "".join(put(cloud("#fff"), x, y, s) for x, y, s in ((200, 120, .8), (640, 80, .6), (1100, 140, .9), (1620, 90, .7)))
    art += put(far_isle(DAY.isle), 460, 192) + put(far_isle(DAY.isle), 1420, 192, .7, True)
    art += box(0, 190, 1920, 130, "#45cbdc..#2599c8", 0, "") + waves(dice, 26, 1920, 200, 260)
    art += put(stroke(shore, "#fff", 26, .6), 0, -6) + shape(shore + "V500H-240z", "@sand")
    art += "".join(put(stroke("M-18 0q9-8 18 0t18 0", "#c99b4c", 4, .55), dice.randrange(40, 1880), dice.randrange(330, 470)) for _ in range(36))
    pieces = [(palm(), 150, 316, .7), (bush(), 250, 322, .55), (barrel(), 600, 318, .55), (crate(), 660, 324, .55), (palm(), 960, 312, .62),
              (rock(), 1060, 320, .55), (wreck(), 1400, 322, .55), (palm(), 1720, 320, .72), (chest(), 1810, 326, .45)]
    return art + "".join(put(*piece) for piece in pieces)


def sprites():
    for number, (place, hour) in enumerate(SCREENS, 1):
        art = screen(number, place, hour)
        yield f"BattleSceneBg/BattleSceneBg{number}", f'<svg size="{WIDTH} {HEIGHT}">{art}</svg>'
        yield f"BattleScreenIcon/BattleScreen{number}", f'<svg size="480 400">{put(put(art, -240, -30), 0, 0, 4 / 9)}</svg>'
        yield f"BattleScreenIcon/BattleScreenSmall{number}", f'<svg size="160">{put(put(art, -340, -90), 0, 0, 1 / 4)}</svg>'
    yield "Battle/march", f'<svg size="1920 480">{march()}</svg>'
