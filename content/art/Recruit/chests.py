"""The chest of each recruit pool, shut and open. All stand on their pivot."""

import math

EMBLEMS = {
    "keyhole": '<path d="M0-20A11 11 0 0 1 6 0L10 22H-10L-6 0A11 11 0 0 1 0-20Z" class="ink"/>',
    "rope": '<path d="M0-20V20M-11-9H11M-19 6Q-15 22 0 22Q15 22 19 6" fill="none" stroke="#33200f" stroke-width="6"/>',
    "sapphire": '<path d="M-23-7L-12-21H12L23-7L0 23Z" fill="@blue" class="o"/><path d="M-9-7H9L0 16Z" class="shine"/>',
    "cross": '<path d="M-14-14L14 14M14-14L-14 14" stroke="#33200f" stroke-width="9"/>',
    "compass": '<path d="M0-28L7-7L28 0L7 7L0 28L-7 7L-28 0L-7-7Z" fill="#fff6dc" class="thin"/><circle r="5" fill="@red"/>',
    "skull": '<path d="M-22-2Q-22-24 0-24Q22-24 22-2Q22 9 13 12V23H-13V12Q-22 9-22-2Z" fill="#fff" class="thin"/>'
             '<circle cx="-9" cy="-2" r="6" fill="#d01f48"/><circle cx="9" cy="-2" r="6" fill="#d01f48"/>'
             '<path d="M-4 15V23M4 15V23" class="line"/>',
}

SEAWEED = ('<path d="M-118-248Q-96-228-112-200Q-122-180-104-158Q-84-184-88-206Q-70-190-72-172Q-50-214-70-256Z" fill="@green" class="o"/>'
           '<path transform="translate(92 -52) rotate(14)" d="M0-30L9-10L30-8L14 7L19 28L0 17L-19 28L-14 7L-30-8L-9-10Z" fill="@red" class="o"/>')
BOTTLES = "".join(
    f'<g transform="translate({x} -46) rotate({turn}) scale(1.35)"><rect x="-7" y="-44" width="14" height="14" rx="3" fill="#e0b27a" class="thin"/>'
    '<path d="M-9-31H9V-18Q24-12 24 4V26Q24 34 16 34H-16Q-24 34-24 26V4Q-24-12-9-18Z" fill="@dusk" stroke="#33200f" stroke-width="4"/>'
    '<rect x="-15" y="2" width="30" height="20" rx="4" fill="#fbeecb" class="thin"/></g>'
    for x, turn in ((-172, -8), (172, 10)))
GEMS = "".join(f'<path transform="translate({x} -66)" d="M0-20L16 0L0 20L-16 0Z" fill="{{gem}}" class="o"/>' for x in (-70, 70))
TENTACLES = "".join(
    f'<g transform="scale({side} 1)"><path d="M120 0Q206 4 204-70Q202-120 178-150Q164-178 190-190Q176-166 194-150'
    'Q168-214 150-168Q146-146 162-118Q182-72 120-56Z" fill="@plum" class="o"/>'
    '<g fill="#ffe3fb"><circle cx="186" cy="-62" r="7"/><circle cx="181" cy="-98" r="6"/><circle cx="166" cy="-28" r="8"/></g></g>'
    for side in (1, -1))

# name: (planks, metal, emblem, what is added to the body, what is added to the shut lid)
CHESTS = {
    "driftwood": ("#e3bd84..#b0804a", "#d9c49a..#a58a58", "rope", "", SEAWEED),
    "iron": ("#c4823f..#7d451f", "@steel", "keyhole", "", ""),
    "gold": ("#f0584a..#a8201f", "@gold", "sapphire", GEMS.format(gem="@green"), ""),
    "rum": ("#9a5a2c..#5c3016", "#f3b27a..#c06a2c", "cross", BOTTLES, ""),
    "jade": ("#5fd9a0..#17825a", "@gold", "compass", GEMS.format(gem="#fff6dc"), ""),
    "legend": ("#5a4fa0..#24213a", "@gold", "skull", GEMS.format(gem="@red") + TENTACLES, ""),
}


def rivets(places):
    return "".join(f'<circle cx="{x}" cy="{y}" r="4.5" class="ink" opacity=".55"/>' for x, y in places)


def body(planks, metal):
    return (
        f'<path d="M-158-140H158L146-10H-146Z" fill="{planks}" class="thick"/>'
        '<path d="M-153-92H153M-149-52H149" stroke="#33200f" stroke-width="3" opacity=".4"/>'
        f'<path d="M-158-140H-118L-110-10H-146ZM158-140H118L110-10H146Z" fill="{metal}" class="thick"/>'
        f'<rect x="-156" y="-28" width="312" height="28" rx="9" fill="{metal}" class="thick"/>'
        f'<rect x="-168" y="-150" width="336" height="28" rx="10" fill="{metal}" class="thick"/>'
        + rivets([(side * x, y) for side in (1, -1) for x, y in ((135, -100), (131, -54), (134, -14), (146, -136))])
    )


def shut_lid(planks, metal):
    return (
        f'<path d="M-160-160Q-166-270-84-272H84Q166-270 160-160Z" fill="{planks}" class="thick"/>'
        '<path d="M-155-204H155M-140-242H140" stroke="#33200f" stroke-width="3" opacity=".4"/>'
        '<rect x="-84" y="-262" width="168" height="14" rx="7" class="shine"/>'
        + "".join(f'<path transform="scale({side} 1)" d="M160-160Q166-270 84-272H76Q122-254 120-160Z" fill="{metal}" class="thick"/>'
                  for side in (1, -1))
        + f'<rect x="-168" y="-176" width="336" height="28" rx="10" fill="{metal}" class="thick"/>'
        + rivets([(side * x, y) for side in (1, -1) for x, y in ((138, -200), (126, -238), (146, -162))])
    )


def open_lid(planks, metal):
    heap = "".join(
        f'<ellipse cx="{x}" cy="{-156 - 34 * math.cos(x / 90) + dip:.0f}" rx="24" ry="14" fill="@gold" class="thin"/>'
        for dip, xs in ((0, range(-105, 106, 35)), (20, range(-88, 89, 35))) for x in xs)
    return (
        f'<path d="M-150-318Q-120-362 0-362Q120-362 150-318Z" fill="{planks}" class="thick"/>'
        f'<path d="M-146-150L-168-316Q-168-328-156-328H156Q168-328 168-316L146-150Z" fill="{metal}" class="thick"/>'
        '<path d="M-122-150L-140-302H140L122-150Z" fill="#4a2612..#ffb43a" class="o"/>'
        '<ellipse cy="-180" rx="150" ry="130" fill="@glow"/>'
        '<path d="M-140-146Q0-240 140-146Z" fill="@gold"/>' + heap
    )


def lock(metal, emblem, y):
    return (f'<g transform="translate(0 {y})"><path d="M-38-42H38V14Q38 40 0 52Q-38 40-38 14Z" fill="{metal}" class="thick"/>'
            f"{EMBLEMS[emblem]}</g>")


def sprites():
    canvas = '<svg viewBox="-220 -370 440 380" pivot="0 0" scale="1.5">{}</svg>'
    for name, (planks, metal, emblem, on_body, on_lid) in CHESTS.items():
        trunk = body(planks, metal) + on_body
        yield f"Recruit/chest_{name}", canvas.format(shut_lid(planks, metal) + trunk + on_lid + lock(metal, emblem, -144))
        yield f"Recruit/chest_{name}_open", canvas.format(open_lid(planks, metal) + trunk + lock(metal, emblem, -106))
