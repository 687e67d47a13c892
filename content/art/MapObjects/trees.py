"""Four kinds of tree. Each is a trunk and two layers of crown, which sway against each other."""

import math

INK = "#33200f"
CROWN = (10, -185)


def picture(body):
    return f'<svg viewBox="-150 -330 320 360" pivot="0 0" scale="1.3" trim="true">{body}</svg>'


def frond(angle, length, paint):
    """Arches out from the crown, with notches in its lower edge."""
    side = 1 if math.cos(math.radians(angle)) >= 0 else -1
    turn = -angle if side > 0 else angle - 180
    return (f'<g transform="translate({CROWN[0]} {CROWN[1]}) scale({side * length} {length}) rotate({turn})">'
            f'<path d="M0 0Q22-36 62-28Q96-20 112 24L88 6 86 20 64-2 58 14 42-4 32 10z" fill="{paint}" class="o"/>'
            '<path d="M14-9Q52-28 92-2" fill="none" stroke="#d2f58a" stroke-width="3.5" opacity=".7"/></g>')


def palm():
    trunk = ('<path d="M-17 2Q-24-100 0-186H20Q4-100 17 2Q0 10-17 2z" fill="#d39a56..#a5662f" class="o"/>'
             + "".join(f'<path d="M{x} {y}q12 7 {width} 0" fill="none" stroke="#7d4a20" stroke-width="3.5"/>'
                       for x, y, width in ((-16, -26, 27), (-16, -58, 24), (-14, -90, 22), (-10, -122, 20), (-5, -152, 18))))
    back = "".join(frond(a, n, "#5fb63c..#2f8a2e") for a, n in ((62, .82), (122, .86), (-22, .8), (204, .82)))
    nuts = "".join(f'<circle cx="{CROWN[0] + x}" cy="{CROWN[1] + y}" r="11" fill="@wood" class="thin"/>'
                   for x, y in ((-13, 10), (13, 11), (0, 18)))
    return trunk, back, frond(20, 1, "#9be052..#4aa832") + frond(162, 1, "#9be052..#4aa832") + nuts


def cloud(balls, paint):
    circles = "".join(f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0" for x, y, r in balls)
    return f'<path d="{circles}" stroke="{INK}" stroke-width="10"/><path d="{circles}" fill="{paint}"/>'


def leafy(light, dark, fruit):
    trunk = '<path d="M-24 2Q-10-20-12-80L-38-124-24-132 0-100 24-136 38-126 12-76Q10-20 24 2Q0 10-24 2z" fill="@wood" class="o"/>'
    back = cloud([(-58, -138, 38), (62, -140, 38), (0, -140, 42)], dark)
    front = cloud([(-46, -176, 42), (48, -178, 42), (0, -214, 48), (2, -168, 38)], light)
    front += '<path d="M-26-226q10-20 32-20M-72-184q4-14 16-18" fill="none" stroke="#fff" stroke-width="8" opacity=".4"/>'
    front += "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{fruit}" class="thin"/>'
                     for x, y in ((-44, -162), (22, -206), (56, -166), (2, -154)))
    return trunk, back, front


def pine():
    def tier(top, width, height, paint):
        bottom = top + height
        return (f'<path d="M0 {top}Q{width * .4} {top + height * .6} {width} {bottom}q{-width / 3} 16 {-width * 2 / 3} 2'
                f'q{-width / 3} 20 {-width * 2 / 3} 0q{-width / 3} 14 {-width * 2 / 3} -2Q{-width * .4} {top + height * .6} 0 {top}z" '
                f'fill="{paint}" class="o"/>')

    trunk = '<path d="M-14 2-10-70H10L14 2Q0 9-14 2z" fill="@wood" class="o"/>' + tier(-170, 84, 118, "#3c9a5c..#23704a")
    return trunk, tier(-222, 68, 108, "#4fb068..#2c8050"), tier(-268, 50, 96, "#74c97c..#379058")


def sprites():
    kinds = {"yezishu": palm(), "songshu": pine(),
             "lvshu": leafy("#9be052..#4aa832", "#3c9430", "#ff6a52"),
             "huangshu": leafy("#ffdf6a..#f39c2a", "#d9761f", "#e8502c")}
    for kind, layers in kinds.items():
        for name, body in zip(("trunk", "back", "front"), layers):
            yield f"MapObjects/{kind}_{name}", picture(body)
