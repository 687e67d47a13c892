"""The jigsaw's picture, cut into its six pieces, and the props that buy them."""

WIDTH, HEIGHT = 600, 400
COLUMNS, ROWS = 3, 2
PIECE = WIDTH // COLUMNS
STYLE = "ActivityJigsawIcon/res1"

# A cove at sunset: a ship at anchor, an island with its palm and a chest washed up on the sand.
SCENE = """
<rect width="600" height="400" fill="#ffd76a..#f48a4a"/>
<circle cx="430" cy="150" r="62" fill="#fff3b0" opacity="0.9"/>
<path d="M0 92q70-26 140 0t140 0" fill="none" stroke="#fff" stroke-width="10" opacity="0.55" stroke-linecap="round"/>
<path d="M330 60q50-20 100 0t100 0" fill="none" stroke="#fff" stroke-width="8" opacity="0.5" stroke-linecap="round"/>
<rect y="190" width="600" height="210" fill="#35c1d8..#1670b0"/>
<path d="M0 226q40-12 80 0t80 0 80 0 80 0 80 0 80 0 80 0 80 0" fill="none" stroke="#fff" stroke-width="5" opacity="0.5"/>
<path d="M40 330q30-10 60 0M470 300q30-10 60 0M300 370q30-10 60 0" fill="none" stroke="#fff" stroke-width="5" opacity="0.6" stroke-linecap="round"/>
<g class="o">
  <path d="M360 196h150l-22 34h-108z" fill="@wood"/>
  <path d="M432 196V78" fill="none"/>
  <path d="M436 84q52 30 0 96z" fill="#fff6dc"/>
  <path d="M428 96q-44 28 0 80z" fill="#f0d9a4"/>
  <path d="M432 78l30-10-30-8" fill="@red"/>
</g>
<path d="M372 208h120" class="line" opacity="0.6"/>
<g class="o">
  <path d="M34 318q110-86 268-18q22 14 8 30q-138 40-276 4q-14-8 0-16z" fill="@sand"/>
  <path d="M120 300q14-70 34-118" fill="none" stroke-width="12"/>
  <path d="M120 300q14-70 34-118" fill="none" stroke="#8a5a2b" stroke-width="7"/>
  <path d="M154 182q-44-18-70 10q34-6 70-10z" fill="@grass"/>
  <path d="M154 182q10-40 52-44q-20 26-52 44z" fill="@grass"/>
  <path d="M154 182q42-10 68 18q-36-2-68-18z" fill="@green"/>
  <path d="M154 182q-28-30-58-24q30 6 58 24z" fill="@green"/>
  <rect x="196" y="262" width="64" height="44" rx="6" fill="@wood"/>
  <path d="M196 272q32-26 64 0" fill="@wood"/>
  <rect x="220" y="270" width="16" height="16" rx="3" fill="@gold"/>
</g>
<circle cx="238" cy="256" r="10" fill="#fff3b0" opacity="0.8"/>
<circle cx="256" cy="250" r="6" fill="#fff3b0" opacity="0.7"/>
<g class="thin">
  <circle cx="150" cy="186" r="7" fill="@wood"/>
  <circle cx="160" cy="190" r="7" fill="@wood"/>
</g>
<path d="M510 120q10-8 20 0q10-8 20 0M80 140q8-6 16 0q8-6 16 0" fill="none" class="line"/>
"""

PROPS = {
    # a scallop shell
    1: """<path d="M56 92 14 46q42-40 84 0z" fill="#ffb48a..#f0745a" class="o"/>
          <path d="M56 92V40M56 92 34 44M56 92 78 44M56 92 22 56M56 92 90 56" class="line"/>
          <rect x="44" y="88" width="24" height="12" rx="5" fill="#f0745a" class="thin"/>""",
    # a pearl in its oyster
    2: """<path d="M12 66q44 40 88 0q-44 14-88 0z" fill="@stone" class="o"/>
          <path d="M12 66q44-50 88 0q-44-10-88 0z" fill="#e9e2d4" class="o"/>
          <circle cx="56" cy="58" r="18" fill="#ffffff..#d8d6f0" class="thin"/>
          <circle cx="50" cy="52" r="6" class="shine"/>""",
    # a starfish
    3: """<path d="M56 10l12 30 32 2-24 20 8 32-28-18-28 18 8-32-24-20 32-2z" fill="@dusk" class="o"/>
          <circle cx="56" cy="50" r="4" class="ink"/><circle cx="46" cy="62" r="3" class="ink"/>
          <circle cx="66" cy="62" r="3" class="ink"/>""",
}


def piece(n, size):
    column, row = (n - 1) % COLUMNS, (n - 1) // COLUMNS
    x, y = column * PIECE, row * PIECE
    inset = f'x="3" y="3" width="{PIECE - 6}" height="{PIECE - 6}" rx="14"'
    return (f'<svg size="{size}"><g transform="scale({size / PIECE})">'
            f'<defs><clipPath id="cut"><rect {inset}/></clipPath></defs>'
            f'<g clip-path="url(#cut)"><g transform="translate({-x} {-y})">{SCENE}</g></g>'
            f'<rect {inset} fill="none" class="o"/></g></svg>')


def whole(width, height, border):
    return (f'<svg size="{width} {height}"><g transform="scale({width / WIDTH})">'
            f'<defs><clipPath id="frame"><rect width="{WIDTH}" height="{HEIGHT}" rx="24"/></clipPath></defs>'
            f'<g clip-path="url(#frame)">{SCENE}</g>'
            f'<rect x="{border / 2}" y="{border / 2}" width="{WIDTH - border}" height="{HEIGHT - border}" '
            f'rx="22" fill="none" stroke="#33200f" stroke-width="{border}"/></g></svg>')


# A jigsaw piece held up over the cove: the way into the activity.
ENTRY = (f'<svg size="112"><defs><clipPath id="p"><path d="M14 24h28q0-14 14-14t14 14h28v28q14 0 14 14t-14 14v22H14z"/>'
         f'</clipPath></defs><g clip-path="url(#p)"><g transform="scale(0.3) translate(-40 -20)">{SCENE}</g></g>'
         f'<path d="M14 24h28q0-14 14-14t14 14h28v28q14 0 14 14t-14 14v22H14z" fill="none" class="o"/></svg>')

# A scroll with a piece on it, over which the dialog writes the activity's name.
TITLE = """<svg size="300 80">
  <path d="M24 12h252q14 0 14 14v28q0 14-14 14H24q-14 0-14-14V26q0-14 14-14z" fill="@paper" class="o"/>
  <path d="M10 26q0-14 14-14v56q-14 0-14-14z" fill="@sand" class="o"/>
  <path d="M290 26q0-14-14-14v56q14 0 14-14z" fill="@sand" class="o"/>
  <path d="M120 30h20q0-10 10-10t10 10h20v20h-60z" fill="@gold" class="thin"/>
  <path d="M40 40h60M200 40h60" class="line" opacity="0.5"/>
</svg>"""


def sprites():
    for n in range(1, COLUMNS * ROWS + 1):
        yield f"{STYLE}/piece{n}", piece(n, PIECE)
        yield f"{STYLE}/piece{n}_1", piece(n, 110)
    yield f"{STYLE}/resIcon", whole(WIDTH, HEIGHT, 10)
    yield f"{STYLE}/entryIcon", ENTRY
    yield f"{STYLE}/activityTitle", TITLE
    for kind, shape in PROPS.items():
        yield f"{STYLE}/item{kind}", f'<svg size="112">{shape}</svg>'
