#!/usr/bin/env python3
"""Checks the layouts and copies them into the assets: bake_layouts.py SOURCE_DIR ASSETS_DIR.

Fails, with file and line, on broken XML, an unknown tag or class, and a missing picture or text.
What only shows once templates are unfolded is left to the test that builds every layout.
"""

import re
import sys
from pathlib import Path
from xml.parsers import expat

DIRECTIVES = {"Kit", "Template", "Slot", "Style", "Color"}
CLASS_ATTRIBUTES = ("class", "kind")
PICTURE_ATTRIBUTES = ("sprite", "bg", "icon", "background")
BARE_PICTURE_FOLDERS = ("Kit/", "Icons/")


def read_elements(path, problems):
    """The (line, tag, attributes) of every element."""
    elements = []
    parser = expat.ParserCreate()
    parser.StartElementHandler = lambda tag, attributes: elements.append(
        (parser.CurrentLineNumber, tag, attributes))
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        problems.append(f"{path}:{error.lineno}: {expat.ErrorString(error.code)}")
    return elements


def find_all(pattern, paths):
    return {name for path in paths for name in re.findall(pattern, path.read_text(), re.M)}


def templates_in(elements):
    return {attributes.get("tag") for _, tag, attributes in elements if tag == "Template"}


def check(source, assets, layouts):
    problems = []
    files = {path: read_elements(path, problems) for path in layouts}
    classes = find_all(r"REGISTER_COMPONENT\((\w+)\)", (source / "src").rglob("*.cpp"))
    built_in = find_all(r'^ +\{"(\w+)", [A-Z]', [source / "src/engine/layout/look_tags.cpp"])
    texts = read_text_keys(assets)
    pictures = read_picture_paths(assets) | {"", "none"}
    pictures |= {path[len(folder):] for path in pictures
                 for folder in BARE_PICTURE_FOLDERS if path.startswith(folder)}

    shared_tags = DIRECTIVES | built_in | classes | {path.stem for path in layouts}
    for elements in files.values():
        if elements and elements[0][1] == "Kit":
            shared_tags |= templates_in(elements)

    for path, elements in files.items():
        tags = shared_tags | templates_in(elements)
        for line, tag, attributes in elements:
            missing = [] if tag in tags else [f"unknown tag <{tag}>"]
            for name, value in attributes.items():
                if "{" in value:
                    continue
                if name in CLASS_ATTRIBUTES:
                    missing += [f'no REGISTER_COMPONENT({word})' for word in value.split()
                                if word not in classes]
                elif name in PICTURE_ATTRIBUTES and value not in pictures:
                    missing.append(f'no picture "{value}"')
                elif value.startswith("@"):
                    missing += [f'no text "{key}"' for key in re.findall(r"@([^\s,]+)", value)
                                if key not in texts]
            problems += [f"{path}:{line}: {message}" for message in missing]
    return problems


def read_picture_paths(assets):
    art = assets / "art"
    return {(index.parent.relative_to(art) / line.split(maxsplit=15)[-1]).as_posix()
            for index in art.rglob("atlas.txt") for line in index.read_text().splitlines()}


def read_text_keys(assets):
    return find_all(r"^(\S+?) *=", [assets / "Localization/en.txt"])


def mirror(layouts, folder, target):
    wanted = {target / path.relative_to(folder): path.read_bytes() for path in layouts}
    for stale in set(target.rglob("*.xml")) - wanted.keys():
        stale.unlink()
    for path, content in wanted.items():
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def main():
    source, assets = map(Path, sys.argv[1:])
    folder = source / "content/layouts"
    layouts = sorted(folder.rglob("*.xml"))
    mirror(layouts, folder, assets / "layouts")
    sys.exit("\n".join(check(source, assets, layouts)) or None)


if __name__ == "__main__":
    main()
