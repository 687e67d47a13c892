"""What fighters shoot and throw, flying to the right, and the icons of the death effects."""

from pathlib import Path

TRAIL = '<path d="M4 32 74 {0}V{1}z" fill="{2}" opacity=".55"/>'

BULLETS = {
    "shot": TRAIL.format(23, 41, "#ffe57a") + '<circle cx="78" cy="32" r="11" fill="@gold" class="thin"/>',
    "cannonball": TRAIL.format(12, 52, "#fff") + '<circle cx="80" cy="32" r="24" fill="@iron" class="o"/>'
    '<ellipse cx="74" cy="22" rx="9" ry="5" class="shine"/>',
    "arrow": '<path d="M14 32H92" class="thick"/><path d="M86 20 112 32 86 44z" fill="@steel" class="thin"/>'
    '<path d="M4 20H24L36 32 24 44H4L14 32z" fill="@red" class="thin"/>',
    "knife": '<path d="M48 22Q90 18 112 32Q90 44 48 42z" fill="@steel" class="thin"/>'
    '<rect x="14" y="25" width="32" height="14" rx="6" fill="@wood" class="thin"/>'
    '<rect x="42" y="16" width="9" height="32" rx="4" fill="@gold" class="thin"/>',
    "spark": TRAIL.format(14, 50, "#c9a0ff") + '<path d="M80 3 89 23 110 32 89 41 80 61 71 41 50 32 71 23z" '
    'fill="#ffffff..#8ff0ff" stroke="#6a35b0" stroke-width="3.5"/>',
    "bottle": '<path d="M26 16H68L84 26H102V38H84L68 48H26Q16 32 26 16z" fill="@green" class="thin"/>'
    '<rect x="36" y="18" width="22" height="28" fill="#fff6dc"/>'
    '<rect x="100" y="26" width="10" height="12" fill="@wood" class="thin"/>',
}

# By the id of the effect: what it leaves behind, and how that is fitted into an icon.
REMAINS = [("grave", 140, 1.05), ("ghost", 148, 1.05), ("hoard", 116, 1.08), ("tentacle", 152, .74),
           ("iceblock", 150, 1), ("ashes", 146, 1)]


def sprites():
    for name, art in BULLETS.items():
        yield f"ResBattle/bullets/{name}", f'<svg size="116 64">{art}</svg>'
    library = (Path(__file__).parent / "_battle.svg").read_text()
    shapes = library[library.index("<defs>"):library.index("</svg>")]
    for number, (name, foot, scale) in enumerate(REMAINS, 1):
        bolt = '<use href="#lightning" transform="translate(76 96) scale(.5 .27)"/>' if name == "ashes" else ""
        art = f'{bolt}<use href="#{name}" transform="translate(80 {foot}) scale({scale})"/>'
        yield f"ResDieEffectIcon/DieEffectIcon{number}", f'<svg size="160">{shapes}{art}</svg>'
