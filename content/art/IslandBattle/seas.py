"""The sea behind the island battle's route, one mood for each of the four tabs."""

MOODS = {
    1: ("#5fd3e6", "#2a8fc4", "#ffffff", 0.35),
    2: ("#4fb3cf", "#1d5f98", "#e9f6ff", 0.45),
    3: ("#5b7d99", "#28384f", "#c9d8e8", 0.5),
    4: ("#4a4668", "#1b1830", "#b49ad6", 0.55),
}
WIDTH, HEIGHT = 960, 480


def waves(light, opacity):
    rows = []
    for row in range(6):
        y = 50 + row * 80
        shift = (row % 2) * 60
        for column in range(9):
            x = column * 120 - shift
            rows.append(f'<path d="M{x} {y}q15-12 30 0t30 0" fill="none" stroke="{light}" '
                        f'stroke-width="5" stroke-linecap="round" opacity="{opacity}"/>')
    return "\n".join(rows)


def sprites():
    for tab, (top, bottom, light, opacity) in MOODS.items():
        yield f"IslandBattle/sea_{tab}", f'''<svg size="{WIDTH} {HEIGHT}" scale="0.5">
  <defs><linearGradient id="g" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#g)"/>
  {waves(light, opacity)}
</svg>'''
