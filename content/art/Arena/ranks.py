"""Arena rank badges, their sub-level marks and cards, and the icons of a fight's result.

A badge's number is the rank's tier; the same number plus 10 is its dimmed look, for ranks that the
player has not reached or has left behind."""

TIERS = {  # tier: (body from, body to, rim, gem)
    1: ("#e2a872", "#a9643a", "#6d3a1e", "@red"),
    2: ("#eef3f8", "#9eaebf", "#55667a", "@blue"),
    3: ("#ffe57a", "#f0a21b", "#9a5a0a", "@green"),
    4: ("#ff8d8d", "#c3283c", "#6e0f24", "@gold"),
    5: ("#d7a8ff", "#6f2fc4", "#34135f", "@aqua"),
}
DIM = 10
SUB_LEVELS = 3


def dimmed(colour):
    if not colour.startswith("#"):
        return "#8a8f96"
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    grey = round(0.3 * r + 0.59 * g + 0.11 * b)
    mix = lambda c: f"{round(0.35 * c + 0.65 * grey * 0.8):02x}"
    return f"#{mix(r)}{mix(g)}{mix(b)}"


def badge(tier, dim):
    top, bottom, rim, gem = TIERS[tier]
    if dim:
        top, bottom, rim, gem = dimmed(top), dimmed(bottom), dimmed(rim), dimmed(rim)
    wings = "".join(
        f'<path d="M{64 + s * 46} 70 Q{64 + s * 60} 62 {64 + s * 62} 36 Q{64 + s * 56} 52 {64 + s * 50} 52Z"'
        f' fill="{rim}" class="o"/>' for s in (-1, 1)) if tier >= 3 else ""
    crown = ('<path d="M40 24 48 4 58 18 64 2 70 18 80 4 88 24Z" fill="@gold" class="o"/>'
             if tier >= 4 else "")
    return f'''<svg size="128 140">
  {wings}
  <path d="M64 18 108 32Q110 92 64 128Q18 92 20 32Z" fill="{top}..{bottom}" class="o"/>
  <path d="M64 30 96 40Q96 86 64 114Q32 86 32 40Z" fill="none" stroke="{rim}" stroke-width="4"/>
  <g transform="translate(64 70) scale(0.9)">
    <path d="M-26-26 22 22M-22 28 28-22" stroke="{rim}" stroke-width="10" stroke-linecap="round"/>
    <path d="M-26-26 22 22M-22 28 28-22" stroke="#fdf6e3" stroke-width="5" stroke-linecap="round"/>
  </g>
  <circle cx="64" cy="70" r="11" fill="{gem}" class="o"/>
  <ellipse cx="60" cy="66" rx="4" ry="2.5" class="shine"/>
  {crown}
  <ellipse cx="50" cy="38" rx="16" ry="6" class="shine"/>
</svg>'''


def sub_level(level, dim):
    fill = "#8a8f96" if dim else "@gold"
    bars = "".join(f'<rect x="{30 - (18 * level - 6) / 2 + 18 * i}" y="12" width="12" height="26" rx="3"'
                   f' fill="#fff8dc" class="thin"/>' for i in range(level))
    return f'''<svg size="60 50">
  <path d="M6 6H54L48 25 54 44H6L12 25Z" fill="{fill}" class="o"/>
  {bars}
</svg>'''


def warmed(colour, amount):
    """The paper of the cards, warmed towards a colour by the given share."""
    paper = (0xff, 0xf6, 0xdc)
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (c - p) * amount):02x}" for p, c in zip(paper, (r, g, b)))


def sub_card(tier):
    """The card of a sub-level: paper warmed by its rank's colour, framed in the rank's rim."""
    top, bottom, rim, _ = TIERS[tier]
    return f'''<svg size="206 420">
  <rect x="3" y="3" width="200" height="414" rx="22" fill="{warmed(top, 0.25)}..{warmed(bottom, 0.45)}" class="o"/>
  <rect x="13" y="13" width="180" height="394" rx="14" fill="none" stroke="{rim}" stroke-width="4" opacity="0.45"/>
  <ellipse cx="72" cy="32" rx="46" ry="9" class="shine"/>
</svg>'''


RESULTS = {  # icon: (colour, what it shows)
    1: ("@green", "swords"),   # an attack that won
    2: ("@red", "swords"),     # an attack that failed
    3: ("@blue", "shield"),    # a defence that held
    4: ("@grey", "shield"),    # a defence that fell
}


def result(icon):
    colour, kind = RESULTS[icon]
    if kind == "swords":
        blades = "M26 26 64 64M70 26 32 64"
        guards = "M58 70 70 58M26 58 38 70"
        mark = (f'<path d="{blades}" stroke="#5a3a1a" stroke-width="12" stroke-linecap="round"/>'
                f'<path d="{blades}" stroke="#f4f1ea" stroke-width="6" stroke-linecap="round"/>'
                f'<path d="{guards}" stroke="#5a3a1a" stroke-width="13" stroke-linecap="round"/>'
                f'<path d="{guards}" stroke="@gold" stroke-width="7" stroke-linecap="round"/>'
                '<path d="M66 66 74 74M30 66 22 74" stroke="#5a3a1a" stroke-width="9" stroke-linecap="round"/>')
    else:
        mark = '<path d="M48 18 76 28Q76 64 48 82Q20 64 20 28Z" fill="#f4f1ea" class="o"/>'
    broken = ('<path d="M52 22 42 44 56 56 44 80" stroke="#5a3a1a" stroke-width="5" fill="none"/>'
              if icon == 4 else "")
    return f'''<svg size="96">
  <circle cx="48" cy="48" r="44" fill="{colour}" class="o"/>
  {mark}{broken}
  <ellipse cx="34" cy="22" rx="14" ry="6" class="shine"/>
</svg>'''


def sprites():
    for tier in TIERS:
        yield f"Arena/rank_{tier}", badge(tier, False)
        yield f"Arena/rank_{tier + DIM}", badge(tier, True)
        yield f"Arena/sub_card_{tier}", sub_card(tier)
    for level in range(1, SUB_LEVELS + 1):
        yield f"Arena/sub_{level}", sub_level(level, False)
        yield f"Arena/sub_{level + DIM}", sub_level(level, True)
    for icon in RESULTS:
        yield f"Arena/result_{icon}", result(icon)
