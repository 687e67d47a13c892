"""The islets on the sea chart: one landmark for each place in a sea, in that sea's colours."""

import math
import random

# Per sea: the ground, the leaves, the shore and the rock.
CLIMATES = [
    ("#a6dd5c..#6db843", "#8fd94a..#3f9f2b", "#f7dc9a", "#cfc8ba..#8f8778"),  # The Shallows
    ("#f5d469..#dba23a", "#c9d64a..#7d9f2b", "#fdeab4", "#f0b27a..#b8683a"),  # The Spice Sea
    ("#b9ec8a..#5cc48a", "#7be0a0..#2a9d6a", "#ffe9d6", "#ffc2b8..#e0798a"),  # The Coral Maze
    ("#f7b45a..#d9742c", "#ff9a52..#cf4a28", "#f2d9a6", "#b89a88..#755a4c"),  # Smugglers' Straits
    ("#8a7a78..#574a4e", "#e8b04a..#b5602a", "#c9b39a", "#7a7080..#413a4a"),  # The Ember Sea
    ("#8fc7a0..#4f8f78", "#6fb58a..#2f7058", "#ddd8bd", "#b9c2cc..#6f7a88"),  # The Ghost Fog
    ("#ffffff..#cfe9f7", "#a8e0e8..#4f9fb5", "#e6f3fa", "#d5e8f7..#7fa3c9"),  # The Frozen Reach
    ("#d2a8f0..#9468cf", "#f7a6f2..#a955c9", "#ffeeb0", "#f3e6ff..#a992cf"),  # The World's Edge
]


def palm(x, y, size, leaves, lean=1):
    fronds = "".join(
        f'<path d="M0 0Q16-20 40 2Q18-4 0 0z" transform="scale({side} 1) rotate({turn})"'
        f' fill="{leaves}" class="thin"/>'
        for side in (1, -1)
        for turn in (22, -14, -52)
    )
    return (
        f'<g transform="translate({x} {y}) scale({size * lean} {size})">'
        '<path d="M-6 0Q-6-34 4-58H12Q4-30 6 0z" fill="@wood" class="thin"/>'
        f'<g transform="translate(8 -58)">{fronds}<circle cy="3" r="5" fill="#74401c" class="thin"/></g></g>'
    )


def hut(leaves, rock):
    return (
        palm(-52, 0, 0.95, leaves, -1)
        + '<path d="M-22 6V-34H42V6z" fill="@paper" class="o"/><path d="M0 6V-14a10 10 0 0 1 20 0V6z" fill="@wood" class="thin"/>'
        '<path d="M-34-30-12-66H32L54-30z" fill="@red" class="o"/><path d="M-8-59H28" stroke="#fff" stroke-width="4" opacity=".5"/>'
    )


def grove(leaves, rock):
    return palm(-34, 0, 1.05, leaves, -1) + palm(40, -2, 0.9, leaves) + palm(2, 8, 1.3, leaves)


def lighthouse(leaves, rock):
    return (
        palm(50, 2, 0.7, leaves)
        + '<path d="M-30 6-21-70H9L18 6z" fill="#fff" class="o"/><path d="M-26-12-24-30H12L14-12zM-22-46-20-62H8L10-46z" fill="#e2483a"/>'
        '<path d="M-18-72V-92H6V-72z" fill="@gold" class="o"/><path d="M-24-92-6-108 12-92z" fill="@red" class="o"/>'
        '<rect x="-27" y="-75" width="42" height="8" rx="3" fill="@iron" class="thin"/><path d="M-12 6V-4a6 6 0 0 1 12 0V6z" class="ink"/>'
    )


def wreck(leaves, rock):
    return (
        '<g transform="rotate(-12)"><path d="M0-24V-102" stroke="#33200f" stroke-width="8"/>'
        '<path d="M-28-90H30Q36-66 28-46L16-56 6-44-6-58-16-46-26-54Q-22-72-28-90z" fill="@paper" class="o"/>'
        '<path d="M-58-40H-32L-28-28H40L62-40Q56 0 30 8H-36Q-54-6-58-40z" fill="@wood" class="o"/>'
        '<path d="M-46-14H48" stroke="#33200f" stroke-width="3" opacity=".5"/><path d="M0 8 6-8 16-2 24-14 28 8z" class="ink"/></g>'
    )


def volcano(leaves, rock):
    return (
        '<g fill="#fff" opacity=".85"><circle cx="4" cy="-88" r="11"/><circle cx="20" cy="-100" r="9"/></g>'
        f'<path d="M-58 4Q-30-22-18-70H18Q30-22 58 4 0 18-58 4z" fill="{rock}" class="o"/><path d="M8-66H17Q29-22 54 3L24 9Q14-26 8-66z" class="shade"/>'
        '<path d="M-18-70H18L23-50Q16-40 10-52 6-26-2-34-4-56-12-48-20-40-23-50z" fill="#ffb347..#e8452c" class="thin"/>'
    )


def windmill(leaves, rock):
    sails = "".join(
        f'<path d="M0 0V-46H15V-12H0" transform="rotate({turn})" fill="#fff" class="thin"/>' for turn in (25, 115, 205, 295)
    )
    return (
        palm(-54, 0, 0.65, leaves, -1)
        + f'<path d="M-18 6-10-54H26L34 6z" fill="{rock}" class="o"/><path d="M-16-54Q8-90 32-54z" fill="@blue" class="o"/>'
        f'<path d="M0 6V-6a8 8 0 0 1 16 0V6z" class="ink"/><g transform="translate(8 -58)">{sails}<circle r="6" fill="@gold" class="thin"/></g>'
    )


def skull(leaves, rock):
    return (
        palm(56, 0, 0.7, leaves)
        + f'<path d="M-34 8V-16Q-52-24-50-48-46-86-6-86 34-86 38-48 40-24 22-16V8z" fill="{rock}" class="o"/>'
        '<ellipse cx="-24" cy="-44" rx="11" ry="13" class="ink"/><ellipse cx="12" cy="-44" rx="11" ry="13" class="ink"/>'
        '<path d="M-6-32-12-20H0z" class="ink"/><path d="M-20 6V-8M-6 6V-8M8 6V-8" class="line"/><path d="M-34-68Q-24-78-8-78" fill="none" stroke="#fff" stroke-width="5" opacity=".5"/>'
    )


def temple(leaves, rock):
    columns = "".join(f'<rect x="{x}" y="-48" width="15" height="46" fill="@paper" class="thin"/>' for x in (-40, -8, 24))
    return (
        f'{columns}<rect x="-52" y="-4" width="104" height="13" rx="3" fill="{rock}" class="o"/>'
        f'<path d="M-52-48V-56L0-86 52-56V-48z" fill="{rock}" class="o"/><circle cy="-64" r="7" fill="@gold" class="thin"/>'
        f'<path d="M-62 8Q-70-16-50-16-38-20-36-4-30 10-62 8z" fill="{leaves}" class="thin"/>'
    )


def arch(leaves, rock):
    return (
        f'<path d="M-56 6Q-58-66-6-70 52-72 54 6H26Q24-36 0-36-26-36-26 6z" fill="{rock}" class="o"/>'
        f'<path d="M-42-52Q-30-76 0-74 30-76 40-52 26-46 16-56 4-46-10-56-26-44-42-52z" fill="{leaves}" class="thin"/>'
        + palm(0, -70, 0.45, leaves)
        + '<rect x="-15" y="-12" width="30" height="22" rx="5" fill="@wood" class="thin"/><rect x="-4" y="-6" width="8" height="9" fill="#ffd54a"/>'
    )


def fortress(leaves, rock):
    def tower(x, top):
        return (
            f'<path d="M{x - 17} 8V{top}h9v8h5v-8h7v8h5v-8h9V8z" fill="{rock}" class="o"/>'
            f'<path d="M{x} {top + 22}v10" stroke="#33200f" stroke-width="6"/>'
        )

    return (
        '<path d="M0-78V-108" class="line"/><path d="M0-108 26-100 0-91z" fill="@red" class="thin"/>'
        + tower(0, -80)
        + f'<path d="M-34 8V-38H34V8z" fill="{rock}" class="o"/><path d="M-13 8V-12a13 13 0 0 1 26 0V8z" fill="@wood" class="thin"/>'
        + tower(-44, -58)
        + tower(44, -58)
    )


LANDMARKS = [hut, grove, lighthouse, wreck, volcano, windmill, skull, temple, arch, fortress]


def coast(chance):
    """A closed, smooth, slightly lumpy oval."""
    points = []
    for step in range(10):
        angle = step * math.tau / 10
        reach = chance.uniform(0.88, 1.08)
        points.append((94 * reach * math.cos(angle), 38 * reach * math.sin(angle)))
    middle = lambda a, b: f"{(a[0] + b[0]) / 2:.1f} {(a[1] + b[1]) / 2:.1f}"
    curves = "".join(f"Q{a[0]:.1f} {a[1]:.1f} {middle(a, b)}" for a, b in zip(points, points[1:] + points[:1]))
    return f"M{middle(points[-1], points[0])}{curves}z"


def islet(sea, place):
    ground, leaves, shore, rock = CLIMATES[sea]
    outline = coast(random.Random(sea * 100 + place))
    # Every sea ends at its fortress; the other landmarks come in a different order each time.
    last = len(LANDMARKS) - 1
    landmark = LANDMARKS[last if place == last else (place + 4 * sea) % last]
    return (
        '<svg viewBox="-120 -125 240 190">'
        f'<path d="{outline}" transform="translate(0 12) scale(1.17 1.22)" fill="#fff" opacity=".6"/>'
        f'<path d="{outline}" transform="translate(0 11)" fill="#b9824a" class="o"/>'
        f'<path d="{outline}" fill="{shore}" class="o"/>'
        f'<path d="{outline}" transform="translate(0 -3) scale(.8 .72)" fill="{ground}"/>'
        f'<ellipse cy="6" rx="56" ry="11" class="shadow"/>{landmark(leaves, rock)}</svg>'
    )


def sprites():
    for sea in range(len(CLIMATES)):
        for place in range(len(LANDMARKS)):
            yield f"StageMap/Sea{sea + 1}/islet{place + 1}", islet(sea, place)
