"""Reads content/art: turns sheets and generator scripts into stand-alone SVG pictures.

docs/art.md describes the format.
"""

import copy
import dataclasses
import re
import runpy
import sys
from pathlib import Path
from xml.etree import ElementTree
from xml.parsers import expat

SETTINGS = ("size", "viewBox", "pivot", "slice", "scale", "trim")
REFERENCE = re.compile(r"url\(\s*['\"]?#([^)'\"\s]+)")
CSS_RULE = re.compile(r"([^{}]+)\{[^}]*\}")


class ArtError(Exception):
    """A fault in the art, with the file and line in its message."""


@dataclasses.dataclass
class Picture:
    """One sprite. Lengths are design pixels; the pivot is measured from the top left."""

    path: str
    origin: str
    svg: str
    size: tuple
    pivot: tuple
    border: tuple  # left, top, right, bottom
    scale: float
    trim: bool


class Element(ElementTree.Element):
    origin = ""


def parse(text, origin):
    """Parses SVG with or without namespaces; each element remembers where it was written."""
    parser = expat.ParserCreate()
    builder = ElementTree.TreeBuilder(element_factory=Element)

    def start(tag, attributes):
        attributes = {
            name.removeprefix("xlink:"): value
            for name, value in attributes.items()
            if not name.startswith("xmlns")
        }
        builder.start(tag, attributes).origin = f"{origin}:{parser.CurrentLineNumber}"

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(text, True)
    except expat.ExpatError as error:
        raise ArtError(f"{origin}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    root = builder.close()
    expand_paints(root)
    return root


def expand_paints(root):
    """Spells out "@gold" and "#ffe57a..#f5a21b", the two short ways to name a gradient."""
    for element in root.iter():
        for attribute in ("fill", "stroke"):
            paint = element.get(attribute, "")
            if paint.startswith("@"):
                element.set(attribute, f"url(#{paint[1:]})")
            elif ".." in paint:
                element.set(attribute, f"url(#fade-{paint.replace('#', '').replace('..', '-')})")


def inline_gradient(name):
    colors = name.split("-")[1:]
    gradient = Element("linearGradient", id=name, x2="0", y2="1")
    for index, color in enumerate(colors):
        offset = f"{index / (len(colors) - 1):g}"
        gradient.append(Element("stop", {"offset": offset, "stop-color": f"#{color}"}))
    return gradient


class Library:
    """The ids and style rules that a picture may use without holding them."""

    def __init__(self, roots=(), outer=None):
        self.ids = dict(outer.ids) if outer else {}
        self.rules = list(outer.rules) if outer else []
        for root in roots:
            self.ids.update({e.get("id"): e for e in root.iter() if e.get("id") and e.tag != "sprite"})
            for style in root.iter("style"):
                self.rules += [(m[1], m[0].strip()) for m in CSS_RULE.finditer(style.text or "")]

    def needed_by(self, elements):
        """Only what is used goes into a picture, so that an edit re-bakes only what it changes."""
        known = {e.get("id") for top in elements for e in top.iter()}
        borrowed, classes, pending = [], set(), list(elements)
        while pending:
            for element in pending.pop().iter():
                classes.update(element.get("class", "").split())
                for name in references(element):
                    if name not in known:
                        found = self.find(name, element)
                        known.update(e.get("id") for e in found.iter())
                        borrowed.append(found)
                        pending.append(found)
        rules = [
            rule
            for selector, rule in self.rules
            if "." not in selector or classes & set(re.findall(r"\.([\w-]+)", selector))
        ]
        return borrowed, rules

    def find(self, name, user):
        if name in self.ids:
            return self.ids[name]
        if name.startswith("fade-"):
            return inline_gradient(name)
        raise ArtError(f'{user.origin}: nothing has the id "{name}"')


def references(element):
    if element.get("href", "").startswith("#"):
        yield element.get("href")[1:]
    for value in element.attrib.values():
        yield from REFERENCE.findall(value)


def numbers(element, settings, name, counts, default=None):
    if name not in settings:
        return default
    try:
        values = [float(word) for word in re.split(r"[\s,]+", settings[name].strip())]
    except ValueError:
        values = []
    if len(values) not in counts:
        wanted = " or ".join(map(str, counts))
        raise ArtError(f'{element.origin}: {name}="{settings[name]}" should be {wanted} numbers')
    return values


def is_centred(settings):
    """Whether a sheet's canvas reaches left of or above 0 0."""
    box = settings.get("viewBox", "").replace(",", " ").split()
    return len(box) == 4 and "size" not in settings and (box[0].startswith("-") or box[1].startswith("-"))


def view_box(element, settings):
    size = numbers(element, settings, "size", (1, 2))
    box = [0, 0, size[0], size[-1]] if size else numbers(element, settings, "viewBox", (4,))
    if not box or min(box[2:]) <= 0:
        raise ArtError(f'{element.origin}: a picture needs size="width height" or a viewBox')
    return box


def make_picture(path, element, inherited, library):
    settings = dict(inherited)
    if "viewBox" in element.attrib:
        settings.pop("size", None)
    elif "size" in element.attrib and is_centred(inherited):
        # A size starts the canvas at 0 0, so a sprite drawn about the sheet's middle would
        # keep only its lower right quarter.
        raise ArtError(
            f"{element.origin}: this sheet draws about its middle; give the sprite a viewBox, "
            "not a size"
        )
    settings.update(element.attrib)
    left, top, width, height = view_box(element, settings)
    pivot = numbers(element, settings, "pivot", (2,), [left + width / 2, top + height / 2])
    border = numbers(element, settings, "slice", (1, 2, 4), [0])
    border = (border * 4)[:4]
    if border[0] + border[2] > width or border[1] + border[3] > height:
        raise ArtError(f"{element.origin}: the slice borders are larger than the picture")
    scale = numbers(element, settings, "scale", (1,), [1])[0]

    look = {k: v for k, v in settings.items() if k not in SETTINGS + ("id", "width", "height")}
    body = Element("g", {"stroke-linejoin": "round", "stroke-linecap": "round"} | look)
    body.origin = element.origin
    body.extend(child for child in element if child.tag != "style")
    borrowed, rules = library.needed_by([body])
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" '
        f'width="{max(1, round(width * scale))}" height="{max(1, round(height * scale))}" '
        f'viewBox="{left:g} {top:g} {width:g} {height:g}">'
        f'<style>{"".join(rules)}</style>'
        f'<defs>{"".join(map(to_text, borrowed))}</defs>{to_text(body)}</svg>'
    )
    trim = settings.get("trim", "false") == "true"
    pivot = (pivot[0] - left, pivot[1] - top)
    return Picture(path, element.origin, svg, (width, height), pivot, tuple(border), scale, trim)


def to_text(element):
    element = copy.copy(element)
    element.tail = None
    return ElementTree.tostring(element, encoding="unicode")


def pictures_of_svg(text, path, origin, shared):
    """A plain SVG is the sprite `path`; a sheet's sprites lie beside it, named by their ids."""
    root = parse(text, origin)
    library = Library([root], shared)
    sprites = root.findall("sprite")
    if not sprites:
        return [make_picture(path, root, {}, library)]
    folder = path[: path.rfind("/") + 1]
    for sprite in sprites:
        if not sprite.get("id"):
            raise ArtError(f"{sprite.origin}: a sprite needs an id")
    return [make_picture(folder + s.get("id"), s, root.attrib, library) for s in sprites]


def pictures_of(source, art):
    """The pictures of one .svg file or generator script below the folder `art`."""
    shared = Library(parse(file.read_text(), file) for file in libraries_for(source, art))
    if source.suffix == ".svg":
        path = source.relative_to(art).with_suffix("").as_posix()
        return pictures_of_svg(source.read_text(), path, source, shared)

    sys.dont_write_bytecode = True
    sys.path[:0] = [str(source.parent), str(art)]
    generate = runpy.run_path(str(source)).get("sprites")
    return [
        picture
        for path, text in (generate() if generate else ())
        for picture in pictures_of_svg(text, path, f"{source}: {path}", shared)
    ]


def libraries_for(source, art):
    """The _*.svg files from the top of the art folder down to the source's own folder."""
    folders = [folder for folder in reversed(source.parents) if folder.is_relative_to(art)]
    return [file for folder in folders for file in sorted(folder.glob("_*.svg"))]


def sources(art):
    return sorted(
        file
        for file in Path(art).rglob("*")
        if file.suffix in (".svg", ".py") and not file.name.startswith("_")
    )
