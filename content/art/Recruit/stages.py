"""Where chests are opened (a moonlit cove), and where new captains land (the deck, under a sky in
the colour of their quality)."""

import random

SKIES = {1: ("#2f8f4e", "#d6f59a"), 2: ("#1670b0", "#b4f3f7"), 3: ("#5a2a9c", "#f7b6f2"),
         4: ("#d9541e", "#ffe98a"), 5: ("#6e0f30", "#ff9f6a")}


def sky(top, horizon):
    clouds = "".join(
        f'<path transform="translate({x} {y}) scale({size})" d="M-130 0Q-140-44-90-44Q-80-96-20-84Q20-124 64-70Q130-76 130 0Z"/>'
        for x, y, size in ((170, 330, 1.2), (620, 170, .7), (1330, 130, .8), (1780, 400, 1.4), (60, 690, 1.5), (1480, 690, 1.9)))
    return (f'<svg size="1920 1080" scale=".4"><rect width="1920" height="700" fill="{top}..{horizon}"/>'
            f'<g fill="#fff" opacity=".22">{clouds}</g><rect y="690" width="1920" height="390" fill="@sea"/>'
            f'<rect y="690" width="1920" height="90" fill="{horizon}" opacity=".3"/></svg>')


def deck():
    posts = "".join(f'<path transform="translate({x} 0)" d="M-10 30Q-26 70-10 100V124H10V100Q26 70 10 30Z" fill="@wood" class="o"/>'
                    for x in range(30, 1920, 93))
    seams = "".join(f'<path d="M{960 + n * 130} 146L{960 + n * 210} 380"/>' for n in range(-8, 9))
    barrel = ('<path d="M-62-170Q-92-84-62 0Q0 20 62 0Q92-84 62-170Z" fill="#d18f4a..#8a4c22" class="thick"/>'
              '<path d="M-72-134Q0-112 72-134M-72-38Q0-16 72-38" fill="none" stroke="#4c5366" stroke-width="16"/>'
              '<ellipse cy="-170" rx="62" ry="18" fill="#e9b673" class="thick"/>')
    coil = "".join(f'<ellipse cy="{-y}" rx="{r}" ry="{r * .3:.0f}" fill="@sand" class="o"/>' for y, r in ((0, 84), (18, 76), (34, 64)))
    return (f'<svg size="1920 380">{posts}<rect x="-10" y="6" width="1940" height="32" fill="#c98a4a..#8a4c22" class="thick"/>'
            '<rect x="-10" y="140" width="1940" height="250" fill="#e2ab66..#b0703a"/>'
            f'<g stroke="#74401c" stroke-width="4" opacity=".6">{seams}</g>'
            '<rect x="-10" y="118" width="1940" height="30" fill="@wood" class="thick"/>'
            f'<g transform="translate(110 236)">{barrel}</g><g transform="translate(1830 250)">{barrel}</g>'
            f'<g transform="translate(270 300)">{coil}<ellipse cy="-36" rx="30" ry="8" class="ink"/></g></svg>')


def palm(x, y, lean):
    fronds = "".join(f'<path transform="rotate({turn})" d="M0 0Q110-90 250 10Q120-30 0 20Z"/>' for turn in (-150, -105, -55, -10, 35, 165))
    return (f'<g transform="translate({x} {y}) scale({lean} 1)" fill="#12304a">'
            f'<path d="M-36 220Q-40-380 110-620L136-606Q24-360 50 220Z"/><g transform="translate(122 -616)">{fronds}</g></g>')


def cove():
    chance = random.Random(7)
    stars = "".join(f'<circle cx="{chance.randrange(1920)}" cy="{chance.randrange(540)}" r="{chance.choice((2, 2, 3, 4))}"/>' for _ in range(90))
    glints = "".join(f'<path d="M{1440 - half + chance.randrange(-30, 30)} {y}h{2 * half}"/>'
                     for y, half in zip(range(630, 770, 24), (40, 70, 55, 100, 80, 130)))
    ship = ('<path transform="translate(1130 622) scale(.8)" fill="#16284e" d="M-110-44H-60L-50-28H80L130-50L84 0H-90ZM-26-28V-190H-20V-28Z'
            'M40-28V-160H46V-28ZM-70-60Q-50-110-66-160H18Q36-110 18-60ZM24-56Q40-100 26-138H86Q104-96 84-56Z"/>')
    return ('<svg size="1920 1080" scale=".75"><rect width="1920" height="620" fill="#141a44..#3d5aa6"/>'
            f'<g fill="#fff6dc" opacity=".8">{stars}</g><circle cx="1440" cy="230" r="260" fill="@glow" opacity=".3"/>'
            '<circle cx="1440" cy="230" r="86" fill="#fff6dc..#f0d9a4"/>'
            '<g fill="#d9c08a" opacity=".6"><circle cx="1412" cy="208" r="16"/><circle cx="1470" cy="256" r="22"/><circle cx="1462" cy="190" r="9"/></g>'
            '<path d="M0 620V500Q120 430 230 520Q330 490 460 620Z" fill="#1b2f5c"/>'
            f'<rect y="616" width="1920" height="260" fill="#1d4f8c..#2a86b8"/>{ship}'
            f'<g stroke="#fff6dc" stroke-width="7" opacity=".45">{glints}</g>'
            '<path d="M0 800Q260 760 520 790T1040 780T1560 776T1920 770V1080H0Z" fill="#cfeef5" opacity=".8"/>'
            '<path d="M0 822Q260 778 520 810T1040 798T1560 794T1920 790V1080H0Z" fill="#c9ac7c..#7d6650"/>'
            f"{palm(20, 900, 1)}{palm(1930, 880, -.7)}</svg>")


def sprites():
    for quality, colours in SKIES.items():
        yield f"CardBg/cardbg{quality}", sky(*colours)
    yield "Recruit/deck", deck()
    yield "Recruit/cove", cove()
