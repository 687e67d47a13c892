"""A small map of each conquest level for its entry in the list: castles coloured by owner, on an
island, joined by their roads. Drawn from the level's own map, so it always matches."""

import xml.etree.ElementTree as ElementTree
from pathlib import Path

MAPS = Path(__file__).resolve().parents[2] / "conquest"
COLOURS = {"our": "#2f6fc4", "enemy": "#c23a2e", None: "#8f887a", "none": "#8f887a"}


def sprites():
    for path in sorted(MAPS.glob("Level*.xml")):
        level = int(path.stem[5:])
        root = ElementTree.parse(path).getroot()
        points = {node.get("name"): tuple(map(float, node.get("at").split())) for node in root}

        def at(name):
            x, y = points[name]
            return 80 + x * 0.085, 50 - y * 0.085

        roads = []
        for node in root:
            for other in (node.get("roads") or "").split():
                (x1, y1), (x2, y2) = at(node.get("name")), at(other)
                roads.append(f'<path d="M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}" stroke="#c79a5a" '
                             'stroke-width="4" stroke-linecap="round"/>')
        dots = []
        for node in root:
            if node.tag != "Castle":
                continue
            x, y = at(node.get("name"))
            dots.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="{COLOURS[node.get("owner")]}" '
                        'stroke="#33200f" stroke-width="3"/>')
        yield f"levelicon/{level}", (
            '<svg size="160 100"><rect x="4" y="4" width="152" height="92" rx="18" fill="#35c1d8..#1670b0" '
            'class="o"/><rect x="12" y="12" width="136" height="76" rx="30" fill="#a6dd5c..#6db843"/>'
            + "".join(roads) + "".join(dots) + "</svg>")
