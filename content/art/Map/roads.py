"""The carriage road: a stone causeway through the channels between the islets, and its stops."""

import math

from Map._ground import COLUMN, INK, ROW, line, picture, polygon

LENGTH = 280  # of one piece along the road; pieces overlap a little where they meet
HALF_WIDTH = 44
SIDE = 18  # how far the causeway stands out of the water


def unit(vector):
    size = math.hypot(*vector)
    return (vector[0] / size, vector[1] / size)


ALONG, ACROSS = unit(ROW), unit(COLUMN)


def at(along, across, drop=0):
    return (ALONG[0] * along + ACROSS[0] * across, ALONG[1] * along + ACROSS[1] * across + drop)


def causeway():
    half = LENGTH / 2
    top = [at(-half, -HALF_WIDTH), at(half, -HALF_WIDTH), at(half, HALF_WIDTH), at(-half, HALF_WIDTH)]
    near = [at(-half, HALF_WIDTH), at(half, HALF_WIDTH), at(half, HALF_WIDTH, SIDE), at(-half, HALF_WIDTH, SIDE)]
    body = f'<path d="{polygon(near)}" fill="#a39a89"/>'
    body += f'<path d="{line(near[2:])}" stroke="{INK}" stroke-width="5" fill="none"/>'
    body += f'<path d="{polygon(top)}" fill="#f3d996"/>'
    for edge in (top[:2], top[2:]):
        body += f'<path d="{line(edge)}" stroke="{INK}" stroke-width="5" fill="none"/>'
    for along in (-105, -52, 0, 52, 105):
        body += f'<path d="{line([at(along - 18, -10), at(along + 18, -10)])}" stroke="#d6b56c" stroke-width="6"/>'
        body += f'<path d="{line([at(along - 6, 18), at(along + 24, 18)])}" stroke="#d6b56c" stroke-width="6"/>'
    return body


def stop():
    ring = [at(70 * math.cos(a), 70 * math.sin(a)) for a in (i * math.pi / 12 for i in range(24))]
    rim = [(x, y + SIDE) for x, y in ring]
    body = f'<path d="{polygon(rim)}" fill="#a39a89" class="o"/><path d="{polygon(ring)}" fill="#f3d996" class="o"/>'
    body += ('<path d="M30-10V-86" stroke="#33200f" stroke-width="10"/><path d="M30-10V-86" stroke="#d99f58" stroke-width="4"/>'
             '<path d="M30-86 70-74 30-60z" fill="@gold" class="thin"/>')
    return body


def sprites():
    # Beside the islets' surf, which lies at the same depth, so that they are drawn together.
    yield "Map/Surf/road", picture(causeway(), 320, 300, 1)
    yield "Map/Surf/road_stop", picture(stop(), 220, 220, 1)
