"""The map's slant, in the pixels of a picture: y points down here."""

COLUMN = (960, -199.5)
ROW = (672, 525)
INK = "#33200f"


def on_grid(columns, rows, lift=0):
    return (COLUMN[0] * columns + ROW[0] * rows, COLUMN[1] * columns + ROW[1] * rows - lift)


def moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def line(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return line(points) + "z"


def picture(body, width, height, scale=1):
    """A canvas with its pivot at the origin, which is in its middle."""
    return (f'<svg viewBox="{-width / 2} {-height / 2} {width} {height}" pivot="0 0" '
            f'scale="{scale}" trim="true">{body}</svg>')
