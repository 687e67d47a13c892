"""Turns a drawing into what the game loads: its sets, its earlier stages and its portrait."""

from ._props import *
from ._site import LOOP_SECONDS, Picture, Site

MARGIN = 24
LAWN_MIDDLE = (30, 310)
# A portrait is seen small, and needs a heavier outline to stand beside the other icons.
BOLD_EDGE = (f'<filter id="edge"><feGaussianBlur in="SourceAlpha" stdDeviation="3.5"/>'
             f'<feComponentTransfer result="rim"><feFuncA type="linear" slope="12" intercept="-1"/></feComponentTransfer>'
             f'<feFlood flood-color="{INK}"/><feComposite in2="rim" operator="in"/><feComposite in="SourceGraphic"/></filter>')


def drawn(draw):
    site = Site()
    draw(site)
    return site


def bounds(pictures, margin=MARGIN):
    xs, ys = zip(*(point for picture in pictures for point in picture.points))
    left, top = math.floor(min(xs)) - margin, math.floor(min(ys)) - margin
    return left, top, math.ceil(max(xs)) + margin - left, math.ceil(max(ys)) + margin - top


def joined(pictures):
    return "".join(shape for picture in pictures for shape in picture.svg)


def sprite(body, pictures, origin=(0, 0)):
    view = " ".join(map(str, bounds(pictures)))
    return f'<svg viewBox="{view}" pivot="{origin[0]} {-origin[1]}" trim="true">{body}</svg>'


def masked(body, scenery, keeps_openings):
    """A set's openings are cut out of it and drawn with the ground instead, a little larger."""
    area = 'x="-900" y="-1100" width="1900" height="1300"'
    paint = 'fill="#fff" stroke="#fff" stroke-width="8"' if keeps_openings else 'fill="#000"'
    backdrop = "" if keeps_openings else f'<rect {area} fill="#fff"/>'
    return (f'<mask id="{scenery.name}" maskUnits="userSpaceOnUse" {area}>{backdrop}<g {paint}>{joined([scenery.openings])}</g></mask>'
            f'<g mask="url(#{scenery.name})">{body}</g>')


def set_sprites(scenery):
    for picture in scenery.pictures:
        body = joined([picture])
        if picture.is_still and scenery.openings.svg:
            body = masked(body, scenery, False)
        yield f"{scenery.name}_{picture.name}", sprite(body, [picture], scenery.origin)


def ground_sprite(site):
    pierced = [scenery for scenery in site.sets if scenery.openings.svg]
    behind = "".join(masked(joined(p for p in scenery.pictures if p.is_still), scenery, True) for scenery in pierced)
    return sprite(joined([site.ground]) + behind, [site.ground, *(scenery.openings for scenery in pierced)])


def skeleton_text(folder, scenery):
    lines = [f"art {folder}/{scenery.name}_", *scenery.parts, f"clip {scenery.loop} {LOOP_SECONDS}", *scenery.motions]
    return "\n".join([*lines, scenery.clips, ""])


def portrait(site, size):
    """The whole building, on a round of lawn."""
    pictures = [p for scenery in site.sets if scenery.in_portrait for p in scenery.pictures if not p.is_spare and "gull" not in p.name]
    left, top, width, height = bounds(pictures, 12)
    rx, ry = width * 0.5, width * 0.22
    x, y = left + width / 2, top + height - ry * 0.86
    lawn = (f'<ellipse cx="{x}" cy="{y + 18}" rx="{rx}" ry="{ry}" fill="#b97f45" stroke="{INK}" stroke-width="11"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="@sand" stroke="{INK}" stroke-width="11"/>'
            f'<ellipse cx="{x}" cy="{y - 4}" rx="{rx * 0.92}" ry="{ry * 0.86}" fill="@grass"/>')
    bottom = y + ry + 26
    side = max(2 * rx + 14, bottom - top)
    place = f"scale({size / side:.4f}) translate({side / 2 - x:.0f} {(side - top - bottom) / 2:.0f})"
    return f'{BOLD_EDGE}<g transform="{place}">{lawn}<g filter="url(#edge)">{joined(pictures)}</g></g>'


def raise_walls(d, masses, share, scaffolded):
    for matrix, w, depth, h, color, texture in masses:
        d.matrix = matrix
        low = max(26, h * share)
        color = color if scaffolded else STONE
        if depth is None:
            drum(d, w, 0, low, color, texture=texture)
            d.detail(oval(0, low, w - 20, (w - 24) * SQUASH), darker(EARTH, 0.25))
            corners = [(-w - 14, 0), (-w * 0.4, -w * 0.48), (w * 0.4, -w * 0.48), (w + 14, 0)]
        else:
            block(d, w, depth, low, color, texture if scaffolded else stones)
            with d.floor(z=low):
                d.detail(rect(18, 20, w - 36, depth - 40), darker(EARTH, 0.25))
            corners = [spot(-20, depth), spot(-20, -24), spot(w / 2, -24), spot(w + 10, -24)]
        if scaffolded:
            scaffold(d, corners, h + 30)
    d.matrix = (1, 0, 0, 1, 0, 0)


def scaffold(d, corners, h):
    for level in (h * 0.45, h * 0.88):
        d.tube(through(*((x, y + level) for x, y in corners)), PINE, 12)
    d.tube(through(corners[1], (corners[2][0], corners[2][1] + h * 0.45), (corners[1][0], corners[1][1] + h * 0.88)), WOOD, 5)
    for x, y in corners:
        post(d, x, y, h, WOOD, 7)


def early_look(site, share, scaffolded):
    d, picture = Site(), Picture("early")
    d.ground = picture
    with d.into(picture):
        paving(d, LAWN_MIDDLE[0], LAWN_MIDDLE[1] + site.lift, 330, 130)
        raise_walls(d, site.masses, share, scaffolded)
    with d.into(picture), d.at(0, site.lift):
        put(d, logs, 300, 215)
        if not scaffolded:
            put(d, rocks, 190, 180)
            d.tube("M-290 215L-290 300M-170 240L-170 320", WOOD, 11)
            with d.front(-320, 0, 345):
                d.shape(rect(0, 0, 180, 170), WOOD)
                d.detail(rect(12, 12, 156, 146), WHITE)
    plan = "" if scaffolded else f'<g transform="translate(-302 {-436 - site.lift}) skewY(-11.9)">{portrait(site, 144)}</g>'
    return sprite(joined([picture]) + plan, [picture])


def footings(site):
    """The plot for sale: its foundations, and a board that shows what is planned."""
    return early_look(site, 0, False)


def building_site(site):
    return early_look(site, 0.62, True)


def prop_sprite(draw, casts_shadow):
    d, picture = Site(), Picture("prop")
    with d.into(picture):
        if casts_shadow:
            d.wash(oval(0, 2, 52, 16), "#12300f", 0.2)
        draw(d)
    return sprite(joined([picture]), [picture])
