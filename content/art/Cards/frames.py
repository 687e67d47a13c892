"""The pictures of the card screens that come in one colour per quality, skill family or star tier."""

INK = "#33200f"
# By quality; equipment has a sixth grade.
QUALITY_PAINTS = ["@grey", "#c4ee8a..#56a83a", "@aqua", "@plum", "@dusk", "#ff9f7a..#c4203c", "#8d7bf0..#2a1f66"]
QUALITY_LETTERS = {1: ("C", "#b6f56a"), 2: ("B", "#3fe6ff"), 3: ("A", "#ff7df2"), 4: ("S", "#ffee2e"), 5: ("SS", "#fff6dc")}
SKILL_PAINTS = ["@grey", "@blue", "@red", "@green", "@gold", "@plum", "#8fe3d8..#2c8f96", "#9a92e0..#45408c"]
STAR_PAINTS = ["@gold", "#b8f57a..#35a83a", "#9af0ff..#2379d6", "#f7a6f2..#9a3fd6", "#ffa07a..#e0262a", "#ffffff..#9fe8ff"]
STAR = "M32 6L40.5 22L58 25.5L45.5 38.5L48 56.5L32 48.5L16 56.5L18.5 38.5L6 25.5L23.5 22Z"


def tile(paint):
    return (
        f'<svg size="128" slice="30"><rect x="3" y="3" width="122" height="122" rx="22" fill="{paint}" class="o"/>'
        '<rect x="9" y="9" width="110" height="110" rx="16" fill="none" stroke="#fff" stroke-width="3" opacity=".35"/></svg>'
    )


def star(paint):
    return (
        f'<svg size="64"><path d="{STAR}" fill="{paint}" class="o"/>'
        '<path d="M32 13L26 26L14 28L32 34Z" class="shine"/></svg>'
    )


def letter(text, paint):
    return (
        f'<svg size="128 88"><text x="8" y="72" font-size="84" letter-spacing="-6" class="title" '
        f'style="text-anchor: start" fill="{paint}" stroke="{INK}" stroke-width="14">{text}</text></svg>'
    )


def rays():
    blades = "".join(f'<path d="M0 0L-34-250H34Z" transform="rotate({turn})"/>' for turn in range(0, 360, 30))
    return (
        '<svg viewBox="-256 -256 512 512"><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="250">'
        '<stop offset=".3" stop-color="#fff" stop-opacity=".5"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
        f'</radialGradient><g fill="url(#fade)">{blades}</g></svg>'
    )


def sprites():
    for quality, paint in enumerate(QUALITY_PAINTS):
        yield f"Cards/frame{quality}", tile(paint)
    for quality, (text, paint) in QUALITY_LETTERS.items():
        yield f"Cards/quality{quality}", letter(text, paint)
    for family, paint in enumerate(SKILL_PAINTS):
        yield f"Cards/skill_frame{family}", tile(paint)
    for tier, paint in enumerate(STAR_PAINTS):
        yield f"Cards/star{tier}", star(paint)
    yield "Cards/star_slot", f'<svg size="64"><path d="{STAR}" fill="#7a5233" class="o"/></svg>'
    yield "Cards/rays", rays()
