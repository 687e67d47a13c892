"""The shop's pictures: heaps of treasure, the VIP emblems, and the market hall behind them."""

import math
import random

GEM = ('<path d="M-32-8L-17-28H17L32-8L0 32Z" fill="@blue" stroke="#33200f" stroke-width="{line}"/>'
       '<path d="M-12-8H12L0 28Z" fill="#bff0ff" opacity=".75"/>'
       '<path d="M-28-8H28M-12-8L-5-25M12-8L5-25" fill="none" stroke="#e6faff" stroke-width="3"/>')
COIN = ('<circle cy="3" r="32" fill="#c9780f" stroke="#33200f" stroke-width="{line}"/>'
        '<circle cy="-2" r="31" fill="@gold" stroke="#33200f" stroke-width="{line}"/>'
        '<path d="M0-15V15M-9-6H9M-15 4Q-12 16 0 16Q12 16 15 4" fill="none" stroke="#b9680c" stroke-width="5"/>'
        '<path d="M-22-11Q-17-23-5-25" fill="none" stroke="#fff" stroke-width="4" opacity=".8"/>')


def svg(width, height, body, settings=""):
    return f'<svg size="{width} {height}" {settings}>{body}</svg>'


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({scale:.2f})">{body}</g>'


def piece(shape, x, y, scale, turn=0):
    """A gem or a coin, with the same outline whatever its size."""
    return at(x, y, shape.format(line=f"{4 / scale:.1f}"), scale, turn)


def heap(shape, x, y, rows, scale):
    """A pyramid whose widest row lies at y, drawn from the top so that the front rows overlap."""
    dice = random.Random(rows)
    return "".join(
        piece(shape, x + (i - (count - 1) / 2) * 48 * scale, y - (rows - count) * 30 * scale + dice.uniform(-3, 3),
              scale, dice.uniform(-28, 28))
        for count in range(1, rows + 1) for i in dice.sample(range(count), count))


def twinkles(*places):
    star = '<path d="M0-14Q2-2 14 0Q2 2 0 14Q-2 2-14 0Q-2-2 0-14Z" fill="#fff"/>'
    return "".join(at(x, y, star, scale) for x, y, scale in places)


def ground(width):
    return f'<ellipse cx="120" cy="182" rx="{width}" ry="13" class="shadow"/>'


def pouch(shape, paint):
    return ('<path d="M74 62Q120 40 166 62L150 92H90Z" fill="#5a3418" class="o"/>' + heap(shape, 120, 62, 3, .58)
            + f'<path d="M92 96C40 130 44 184 120 184S200 130 148 96Z" fill="{paint}" class="o"/>'
            '<path d="M150 104C190 140 184 180 120 181Q168 164 150 104Z" class="shade"/>'
            '<path d="M84 118Q68 138 72 156Q76 134 92 120Z" class="shine"/>'
            f'<path d="M68 64Q84 80 96 70Q120 86 144 70Q156 80 172 64L150 98H90Z" fill="{paint}" class="o"/>'
            '<rect x="86" y="92" width="68" height="13" rx="6" fill="@gold" class="thin"/>'
            + piece(shape, 120, 142, .6))


def barrel(shape):
    return ('<ellipse cx="120" cy="78" rx="58" ry="14" fill="#5a3418" class="o"/>' + heap(shape, 120, 72, 4, .58)
            + '<path d="M62 78Q120 100 178 78Q192 128 172 176Q120 194 68 176Q48 128 62 78Z" fill="@wood" class="o"/>'
            '<path d="M88 88Q80 134 92 181M120 90V184M152 88Q160 134 148 181" fill="none" stroke="#5a3418" stroke-width="3"/>'
            '<path d="M58 100Q120 122 182 100L184 113Q120 135 56 113ZM60 150Q120 170 180 150L177 163Q120 183 63 163Z"'
            ' fill="@steel" class="thin"/><path d="M68 122Q66 136 70 148L77 150Q73 136 75 124Z" class="shine"/>')


def chest(shape, paint):
    return (f'<path d="M46 104L40 44Q42 20 70 20H170Q198 20 200 44L194 104Z" fill="{paint}" class="o"/>'
            '<path d="M58 102L54 48Q55 34 72 34H168Q185 34 186 48L182 102Z" fill="#4a2410" class="thin"/>'
            + heap(shape, 120, 102, 5, .56)
            + f'<path d="M44 108H196L190 182H50Z" fill="{paint}" class="o"/>'
            '<path d="M48 140H192M50 162H190" stroke="#33200f" stroke-width="3" opacity=".35"/>'
            '<path d="M62 112H80L82 182H66ZM160 112H178L174 182H158Z" fill="@gold" class="thin"/>'
            '<rect x="38" y="104" width="164" height="16" rx="6" fill="@gold" class="o"/>'
            '<path d="M104 114H136V138Q120 156 104 138Z" fill="@gold" class="thin"/>'
            '<path d="M120 122a5 5 0 1 0 .1 0M118 129h4l2 11h-8Z" class="ink"/>')


def spill(shape, *places):
    return "".join(piece(shape, x, y, .52, (x * 37) % 60 - 30) for x, y in places)


def treasures():
    glints = twinkles((34, 60, 1), (206, 40, 1.2), (216, 104, .7))
    diamonds = [
        ground(70) + piece(GEM, 74, 152, .8, -24) + piece(GEM, 166, 154, .76, 22) + piece(GEM, 120, 118, 1.6),
        ground(96) + heap(GEM, 120, 152, 4, .94),
        ground(90) + pouch(GEM, "@red") + spill(GEM, (48, 170), (192, 172)),
        ground(96) + barrel(GEM) + spill(GEM, (44, 170), (196, 168), (174, 178)),
        ground(106) + chest(GEM, "@wood") + spill(GEM, (32, 172), (206, 174)),
        ground(116) + chest(GEM, "@red") + heap(GEM, 46, 174, 3, .54) + heap(GEM, 194, 174, 3, .54)
        + piece(GEM, 120, 62, 1.15),
    ]
    coins = [
        ground(96) + heap(COIN, 120, 156, 4, .84),
        ground(100) + pouch(COIN, "#ecc98c..#b98542") + spill(COIN, (48, 168), (196, 166), (172, 174)),
        ground(116) + chest(COIN, "@red") + heap(COIN, 48, 174, 3, .54) + heap(COIN, 192, 174, 3, .54),
    ]
    for index, body in enumerate(diamonds):
        yield f"Shop/diamonds{index}", svg(240, 200, body + glints, 'scale="1.5"')
    for index, body in enumerate(coins):
        yield f"Shop/coins{index}", svg(384, 320, at(0, 0, body + glints, 1.6))


def emblem(field, jewel, wing):
    """A crowned shield with an anchor, between two wings."""
    feathers = "".join(
        at(0, 0, f'<path d="M0 0Q{length * .5}-26 {length} -4Q{length * .6} 22 0 10Z" fill="{wing}" class="o"/>', 1, turn)
        for length, turn in ((66, 24), (82, -2), (98, -28)))
    wings = at(180, 134, feathers) + f'<g transform="translate(100 134) scale(-1 1)">{feathers}</g>'
    pearls = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#fff" class="thin"/>'
                     for x, y in ((88, 30), (140, 14), (192, 30)))
    anchor = "M140 122V184M124 138H156M112 162Q116 186 140 186Q164 186 168 162"
    return (wings + '<path d="M82 84H198V150Q198 198 140 222Q82 198 82 150Z" fill="@gold" class="o"/>'
            f'<path d="M95 96H185V150Q185 188 140 208Q95 188 95 150Z" fill="{field}" class="thin"/>'
            '<path d="M99 100H140L99 164Z" fill="#fff" opacity=".22"/>'
            f'<path d="{anchor}" fill="none" stroke="#33200f" stroke-width="16"/>'
            '<circle cx="140" cy="116" r="11" fill="#ffe57a" class="thin"/>'
            f'<path d="{anchor}" fill="none" stroke="#ffe57a" stroke-width="8"/>'
            '<path d="M98 78L88 32L116 52L140 16L164 52L192 32L182 78Z" fill="@gold" class="o"/>'
            '<rect x="94" y="72" width="92" height="16" rx="6" fill="@gold" class="o"/>'
            f'<circle cx="140" cy="56" r="9" fill="{jewel}" class="thin"/>' + pearls + twinkles((44, 44, 1.1), (240, 196, .9)))


def awning(width, height, stripes, line="o"):
    """Red and cream canvas with a scalloped hem."""
    step = width / stripes
    hem = height - step * .42
    return "".join(
        f'<path d="M{i * step:.1f} 0h{step:.1f}V{hem:.1f}a{step / 2:.1f} {step * .42:.1f} 0 0 1 {-step:.1f} 0Z"'
        f' fill="{"@paper" if i % 2 else "@red"}" class="{line}"/>' for i in range(stripes))


def fittings():
    yield "Shop/awning", svg(492, 112, at(5, 6, awning(482, 100, 7))
                             + '<rect x="3" y="3" width="486" height="20" rx="10" fill="@wood" class="o"/>')
    yield "Shop/stall", svg(128, 128, '<path d="M20 40h8v60h-8zM100 40h8v60h-8z" fill="@wood" class="thin"/>'
                            + piece(GEM, 48, 76, .5, -10) + piece(COIN, 80, 76, .46)
                            + '<rect x="12" y="86" width="104" height="34" rx="6" fill="@wood" class="o"/>'
                            '<path d="M16 103H112" stroke="#5a3418" stroke-width="3"/>' + at(6, 12, awning(116, 42, 5, "thin")))
    points = " ".join(f"{58 + (54 - i % 2 * 9) * math.cos(i * math.pi / 12):.1f},"
                      f"{58 + (54 - i % 2 * 9) * math.sin(i * math.pi / 12):.1f}" for i in range(24))
    yield "Shop/starburst", svg(116, 116, f'<polygon points="{points}" fill="@red" class="o"/>')
    yield "Shop/strike", svg(80, 26, '<path d="M5 20L75 6" stroke="#e02a1c" stroke-width="3.5"/>')
    yield "Shop/stamp", svg(300, 120, '<rect x="4" y="4" width="292" height="112" rx="16" fill="@red" class="o"/>'
                            '<rect x="16" y="16" width="268" height="88" rx="8" fill="none" stroke="#fff6dc"'
                            ' stroke-width="4" stroke-dasharray="14 9"/>')
    rings = "".join(f'<rect x="{x}" y="4" width="14" height="30" rx="7" fill="@steel" class="thin"/>' for x in (46, 170))
    yield "Shop/calendar_leaf", svg(230, 200, '<rect x="4" y="18" width="222" height="178" rx="20" fill="@paper" class="o"/>'
                                    '<path d="M4 80V38Q4 18 24 18H206Q226 18 226 38V80Z" fill="@red" class="o"/>' + rings)
    yield "Shop/empty_crate", svg(240, 200, ground(92)
                                  + '<path d="M58 72H182L200 100H40Z" fill="#4a2410" class="o"/>'
                                  '<circle cx="132" cy="70" r="13" fill="#e9b3a8" class="thin"/>'
                                  '<circle cx="172" cy="70" r="13" fill="#e9b3a8" class="thin"/>'
                                  '<ellipse cx="152" cy="90" rx="24" ry="21" fill="@grey" class="thin"/>'
                                  '<path d="M143 83a3 3 0 1 0 .1 0M161 83a3 3 0 1 0 .1 0" class="ink"/>'
                                  '<rect x="40" y="100" width="160" height="82" rx="5" fill="@wood" class="o"/>'
                                  '<path d="M42 128H198M42 155H198M62 102V180M178 102V180" stroke="#4a2410" stroke-width="4"/>'
                                  '<circle cx="152" cy="98" r="5" fill="#e9b3a8" class="thin"/>')


def market():
    """A timber hall that stands open to the harbour."""
    body = '<rect width="1920" height="620" fill="#7fd8f0..#ffe9b8"/><rect y="560" width="1920" height="400" fill="@sea"/>'
    cloud = '<path d="M0 0a40 40 0 0 1 50-38a56 56 0 0 1 104 4a36 36 0 0 1 46 34Z" fill="#fff" opacity=".8"/>'
    isle = '<path d="M0 0Q60-70 130-54Q190-110 260-40Q310-40 340 0Z" fill="#5fb59a"/>'
    body += "".join(at(x, y, cloud, s) for x, y, s in ((420, 340, 1), (980, 290, .8), (1460, 400, 1.2)))
    body += at(380, 562, isle) + at(1300, 562, isle, 1.3)
    dice = random.Random(3)
    body += "".join(f'<path d="M{dice.uniform(300, 1900):.0f} {dice.uniform(600, 860):.0f}q14 12 28 0q14 12 28 0"'
                    ' fill="none" stroke="#fff" stroke-width="4" opacity=".35"/>' for _ in range(36))
    body += "".join(f'<rect x="{x}" y="800" width="26" height="130" fill="@wood" class="o"/>' for x in range(380, 1920, 120))
    body += '<rect x="-10" y="780" width="1940" height="36" fill="@wood" class="o"/>'
    body += '<rect x="-10" y="910" width="1940" height="180" fill="#c48a4c..#8a5426" class="o"/>'
    body += "".join(f'<path d="M{x} 912L{960 + (x - 960) * 1.3:.0f} 1080" stroke="#5a3418" stroke-width="4"/>'
                    for x in range(0, 1921, 120))
    body += "".join(f'<rect x="{x}" y="-10" width="80" height="1100" fill="#6b3f1d..#45260f" class="o"/>'
                    for x in (-8, 72, 152, 232, 1876))
    body += '<rect width="1920" height="1080" fill="#10243a" opacity=".16"/>' + at(-8, 60, awning(1936, 116, 22))
    return svg(1920, 1080, body, 'scale="0.75"')


def sprites():
    yield from treasures()
    yield from fittings()
    yield "Shop/vip_emblem", svg(280, 230, emblem("@blue", "@red", "@steel"))
    yield "Shop/svip_emblem", svg(280, 230, emblem("#9a5be0..#4b2391", "@aqua", "@gold"))
    yield "Shop/market", market()
