"""The conquest's field: castles by owner, kind and level, tanks, shots, the drag arrow and its
decorations. Owners read by colour at a glance: blue is the player, red the enemy, grey nobody."""

OWNERS = {
    "our": ("#7cc4ff", "#2f6fc4"),
    "none": ("#d9d4c8", "#8f887a"),
    "enemy": ("#ff8a7a", "#c23a2e"),
}
KINDS = ["keep", "hall", "fort", "tower"]
O = 'stroke="#33200f" stroke-width="5" stroke-linejoin="round"'


def paint(owner):
    light, dark = OWNERS[owner]
    return f"{light}..{dark}"


def battlements(x, y, w, n, fill):
    step = w / (2 * n - 1)
    return "".join(f'<rect x="{x + 2 * i * step:.1f}" y="{y}" width="{step:.1f}" height="14" '
                   f'fill="{fill}" {O}/>' for i in range(n))


def flag(x, y, owner):
    light, dark = OWNERS[owner]
    return (f'<path d="M{x} {y}V{y - 46}" stroke="#33200f" stroke-width="5"/>'
            f'<path d="M{x} {y - 46}L{x + 34} {y - 36}L{x} {y - 26}Z" fill="{dark}" {O}/>')


def castle(owner, kind, level):
    wall = paint(owner)
    stone = "#f3ead3..#c9b88f"
    roof = OWNERS[owner][1]
    grow = (level - 1) * 8
    parts = ['<ellipse cx="90" cy="160" rx="72" ry="14" class="shadow"/>']
    if kind == "keep":
        top = 60 - grow
        parts.append(f'<rect x="44" y="{top}" width="92" height="{156 - top}" rx="6" fill="{stone}" {O}/>')
        parts.append(battlements(44, top - 12, 92, 4, stone))
        parts.append(f'<rect x="60" y="{top + 22}" width="60" height="18" rx="4" fill="{wall}" {O}/>')
        parts.append(f'<path d="M74 156V124Q90 106 106 124V156Z" fill="#6b4325" {O}/>')
        parts.append(flag(90, top - 12, owner))
    elif kind == "hall":
        top = 92 - grow
        parts.append(f'<rect x="26" y="{top}" width="128" height="{156 - top}" rx="6" fill="{stone}" {O}/>')
        parts.append(f'<path d="M16 {top + 4}L90 {top - 50}L164 {top + 4}Z" fill="{roof}" {O}/>')
        parts.append(f'<path d="M40 {top - 2}L90 {top - 38}" stroke="#fff" stroke-width="5" opacity="0.35"/>')
        parts.append(f'<path d="M76 156V128Q90 114 104 128V156Z" fill="#6b4325" {O}/>')
        parts.append(f'<rect x="40" y="{top + 16}" width="22" height="22" rx="3" fill="#ffe8a3" {O}/>')
        parts.append(f'<rect x="118" y="{top + 16}" width="22" height="22" rx="3" fill="#ffe8a3" {O}/>')
        parts.append(flag(90, top - 50, owner))
    elif kind == "fort":
        top = 70 - grow
        parts.append(f'<rect x="40" y="{top + 34}" width="100" height="{122 - top}" fill="{stone}" {O}/>')
        for x in (18, 122):
            parts.append(f'<rect x="{x}" y="{top}" width="40" height="{156 - top}" rx="5" fill="{wall}" {O}/>')
            parts.append(battlements(x - 2, top - 12, 44, 3, wall))
        parts.append(f'<path d="M72 156V126Q90 108 108 126V156Z" fill="#6b4325" {O}/>')
        parts.append(flag(38, top - 12, owner))
        parts.append(flag(142, top - 12, owner))
    else:
        top = 40 - grow
        parts.append(f'<path d="M62 156L70 {top}H110L118 156Z" fill="{stone}" {O}/>')
        parts.append(f'<rect x="58" y="{top - 16}" width="64" height="24" rx="5" fill="{wall}" {O}/>')
        parts.append(f'<rect x="84" y="{top - 42}" width="12" height="30" rx="4" fill="#4a4550" {O}/>')
        parts.append(f'<circle cx="90" cy="{top + 40}" r="10" fill="#33200f"/>')
        parts.append(f'<path d="M78 156V134Q90 122 102 134V156Z" fill="#6b4325" {O}/>')
    # Higher levels carry gold trim and, at the top, a crown of pennants.
    if level >= 3:
        parts.append(f'<rect x="70" y="140" width="40" height="8" rx="4" fill="@gold" {O}/>')
    if level >= 5:
        parts.append('<path d="M70 22L80 6L90 20L100 6L110 22Z" fill="@gold" class="o"/>')
    body = "".join(parts)
    return f'<svg size="180 180" pivot="90 150">{body}</svg>'


def tank(owner, heavy, frame):
    light, dark = OWNERS[owner]
    body_w = 56 if heavy else 48
    tread = "".join(f'<circle cx="{14 + i * 12 + (frame * 6)}" cy="40" r="4" fill="#8d8a80"/>'
                    for i in range(4 if heavy else 3))
    gun = 30 if heavy else 24
    return (f'<svg size="72 56">'
            f'<rect x="6" y="30" width="{body_w + 4}" height="20" rx="10" fill="#4a4550" {O}/>'
            f'{tread}'
            f'<rect x="8" y="16" width="{body_w}" height="18" rx="6" fill="{light}..{dark}" {O}/>'
            f'<rect x="20" y="6" width="24" height="14" rx="5" fill="{dark}" {O}/>'
            f'<rect x="40" y="9" width="{gun}" height="7" rx="3" fill="#4a4550" {O}/>'
            f'</svg>')


def sprites():
    for owner in OWNERS:
        for kind in KINDS:
            for level in range(1, 6):
                yield f"Conquest/castle_{owner}_{kind}_{level}", castle(owner, kind, level)
        light, dark = OWNERS[owner]
        yield f"Conquest/badge_{owner}", (
            f'<svg size="96 52" slice="24"><rect x="4" y="4" width="88" height="44" rx="22" '
            f'fill="{light}..{dark}" {O}/><rect x="16" y="10" width="64" height="8" rx="4" '
            f'fill="#fff" opacity="0.35"/></svg>')
    for owner in ("our", "enemy"):
        for heavy, name in ((False, "light"), (True, "heavy")):
            for frame in (0, 1):
                yield f"Conquest/tank_{owner}_{name}_{frame}", tank(owner, heavy, frame)
    yield "Conquest/shot", ('<svg size="32"><circle cx="16" cy="16" r="11" fill="#4a4550..#1d1a22" '
                            f'{O}/><circle cx="12" cy="12" r="3" fill="#fff" opacity="0.5"/></svg>')
    yield "Conquest/blast", ('<svg size="80"><path d="M40 4L50 28L76 22L58 42L74 64L48 56L40 78L32 56'
                             'L6 64L22 42L4 22L30 28Z" fill="#fff3b0..#ff7a2e" class="o"/></svg>')
    # The arrow's strip: its texture runs from the castle (left) to the finger (right).
    yield "Conquest/arrow", ('<svg size="128 32"><rect x="0" y="4" width="128" height="24" rx="12" '
                             'fill="#fff6dc..#ffd35c" stroke="#33200f" stroke-width="4"/></svg>')
    yield "Conquest/arrow_head", ('<svg size="64"><path d="M6 10L58 32L6 54L18 32Z" '
                                  'fill="#fff6dc..#ffd35c" class="o"/></svg>')
    yield "Conquest/road", ('<svg size="32 32"><rect width="32" height="32" fill="#f2d9a0"/>'
                            '<rect y="0" width="32" height="5" fill="#c79a5a"/>'
                            '<rect y="27" width="32" height="5" fill="#c79a5a"/></svg>')
    yield "Conquest/ring", ('<svg size="200 80"><ellipse cx="100" cy="40" rx="92" ry="32" fill="none" '
                            'stroke="#fff36b" stroke-width="8" opacity="0.9"/></svg>')
    yield "Conquest/range", ('<svg size="256" scale="1"><circle cx="128" cy="128" r="124" fill="#ff5a4a" '
                             'opacity="0.12" stroke="#ff5a4a" stroke-width="4"/></svg>')
    yield "Conquest/hammer", ('<svg size="64"><rect x="28" y="22" width="10" height="38" rx="4" '
                              f'fill="@wood" {O}/><rect x="10" y="8" width="46" height="20" rx="6" '
                              f'fill="@iron" {O}/></svg>')
    yield "Conquest/up", ('<svg size="56"><path d="M28 4L52 30H38V52H18V30H4Z" fill="#b6ff6b..#3fae2a" '
                          'class="o"/></svg>')
    yield "Conquest/hand", ('<svg size="120" pivot="40 12"><path d="M34 8Q46 4 48 16V52L60 46Q72 44 74 '
                            '56L76 58Q88 56 90 68Q104 68 104 82V96Q104 116 84 116H54Q40 116 32 104L14 78Q8 '
                            '66 20 64L32 72V16Q32 10 34 8Z" fill="#fff6dc..#f0d9a4" class="o"/></svg>')
    yield "Conquest/drum", ('<svg size="140"><ellipse cx="70" cy="40" rx="50" ry="18" fill="#fff6dc" '
                            f'{O}/><path d="M20 40V100Q70 130 120 100V40Q70 70 20 40Z" fill="#ff8a7a..#c23a2e" '
                            f'{O}/><path d="M30 48L50 112M70 58V118M110 48L90 112" stroke="@gold" '
                            'stroke-width="6"/><path d="M96 6L60 36M44 4L78 36" stroke="#6b4325" '
                            'stroke-width="8" stroke-linecap="round"/></svg>')
    yield "Conquest/chest", ('<svg size="140"><rect x="16" y="56" width="108" height="62" rx="8" '
                             f'fill="@wood" {O}/><path d="M16 60Q16 22 70 22Q124 22 124 60Z" fill="@wood" '
                             f'{O}/><rect x="58" y="50" width="24" height="30" rx="5" fill="@gold" {O}/>'
                             f'<path d="M16 60H124" stroke="@gold" stroke-width="8"/></svg>')
    # The sea and the island that every level is fought on.
    yield "Conquest/field", ('<svg size="1920 1080" scale="0.5"><rect width="1920" height="1080" '
                             'fill="#35c1d8..#1670b0"/><path d="M120 300Q140 140 420 150Q900 90 1500 150Q1820'
                             ' 170 1810 420Q1850 760 1600 900Q1000 1000 400 940Q100 900 110 620Z" '
                             'fill="#f7dc9a" class="o"/><path d="M170 330Q190 200 440 200Q900 140 1480 '
                             '200Q1760 220 1750 430Q1790 740 1570 850Q1000 950 420 890Q160 850 170 610Z" '
                             'fill="#a6dd5c..#6db843"/></svg>')
