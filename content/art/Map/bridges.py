"""One piece of each kind of bridge, and the gates at the bridgeheads."""

from Map._ground import INK, line, on_grid, picture, polygon

PIECES = 5
# The way to the next islet, the share of it that is bridged, and half the deck's width.
BRIDGES = {
    "column": (on_grid(1, 0), 0.32, on_grid(0, 0.058)),
    "row": (on_grid(0, 1), 0.32, on_grid(0.048, 0)),
    "diagonal": (on_grid(-1, 1), 0.44, on_grid(0.026, 0.026)),
}


def post(x, y, height, width=14):
    return (f'<rect x="{x - width / 2:.1f}" y="{y - height:.1f}" width="{width}" height="{height}" rx="5" fill="@wood" class="thin"/>'
            f'<ellipse cx="{x:.1f}" cy="{y - height + 3:.1f}" rx="{width / 2}" ry="4" fill="#e8b877" class="thin"/>')


def bridge_piece(way, span, side):
    def at(along, across, lift=0):
        share = along * span / PIECES
        return (way[0] * share + side[0] * across, way[1] * share + side[1] * across - lift)

    def rail(across):
        (x0, y0), (x1, y1), (x, y) = at(-.5, across, 24), at(.5, across, 24), at(0, across)
        rope = f"M{x0:.1f} {y0:.1f}Q{(x0 + x) / 2:.1f} {(y0 + y - 24) / 2:.1f} {x:.1f} {y - 34:.1f}Q{(x1 + x) / 2:.1f} {(y1 + y - 24) / 2:.1f} {x1:.1f} {y1:.1f}"
        return (f'<path d="{rope}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="butt"/>'
                f'<path d="{rope}" fill="none" stroke="#f3dca2" stroke-width="4"/>' + post(x, y + 8, 52, 12))

    far, near = sorted((-1, 1), key=lambda across: at(0, across)[1])
    body = ""
    for start, paint in sorted(((-.5, "#e2ab66"), (0, "#d29753")), key=lambda plank: at(plank[0], 0)[1]):
        corners = [(start + .03, -1), (start + .47, -1), (start + .47, 1), (start + .03, 1)]
        body += f'<path d="{polygon([at(*c, -9) for c in corners])}" fill="#8a5328" class="thin"/>'
        body += f'<path d="{polygon([at(*c, 2) for c in corners])}" fill="{paint}" class="thin"/>'
        body += f'<path d="{line([at(start + .25, -.5, 2), at(start + .25, .2, 2)])}" stroke="#b47a3c" stroke-width="3"/>'
    return body + rail(far) + rail(near)


def gate_posts(side):
    body = ""
    for x, y in sorted(((-side[0], -side[1]), side), key=lambda end: end[1]):
        body += (f'<g transform="translate({x:.0f} {y:.0f})"><ellipse cy="3" rx="20" ry="8" class="shadow"/>'
                 '<rect x="-13" y="-50" width="26" height="54" rx="5" fill="@stone" class="o"/>'
                 '<path d="M-11-15H3M-2-30H11" stroke="#7c7466" stroke-width="3"/>'
                 '<rect x="-9" y="-72" width="18" height="20" rx="4" fill="@gold" class="thin"/>'
                 '<path d="M-14-71 0-84 14-71z" fill="@red" class="thin"/></g>')
    return body


def gate_door(side):
    def at(across, lift):
        return (side[0] * across, side[1] * across - lift)

    bars = "".join(line([at(a, low), at(b, high)]) for a, low, b, high in
                   ((-.8, 12, .8, 12), (-.8, 38, .8, 38), (-.7, 12, .7, 38)))
    return (f'<path d="{bars}" stroke="{INK}" stroke-width="13"/>'
            f'<path d="{bars}" stroke="#fff3d6" stroke-width="6"/>')


def sprites():
    for name, (way, span, side) in BRIDGES.items():
        yield f"Map/bridge_{name}", picture(bridge_piece(way, span, side), 240, 240, 1.4)
        if name != "diagonal":
            wider = (side[0] * 1.25, side[1] * 1.25)
            # Gates stand among the trees, so they share their atlas and their draw calls.
            yield f"MapObjects/gate_{name}", picture(gate_posts(wider), 240, 280, 1.4)
            yield f"MapObjects/door_{name}", picture(gate_door(wider), 240, 240, 1.4)
