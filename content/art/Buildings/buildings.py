"""The pictures of every kind of building. docs/buildings.md says how one is drawn."""

from Buildings import _looks
from Buildings._hand_props import HAND_PROPS
from Buildings._kinds import KINDS
from Buildings._props import DECORATIONS

TASK_ICON_SIZE = 160


def sprites():
    for draw in DECORATIONS + HAND_PROPS:
        yield f"Buildings/props/{draw.__name__}", _looks.prop_sprite(draw, draw in DECORATIONS)
    for kind, draw in KINDS.items():
        site, folder = _looks.drawn(draw), f"Buildings/{draw.__name__}"
        yield f"{folder}/ground", _looks.ground_sprite(site)
        yield f"{folder}/site", _looks.building_site(site)
        yield f"{folder}/footings", _looks.footings(site)
        for scenery in site.sets:
            for name, svg in _looks.set_sprites(scenery):
                yield f"{folder}/{name}", svg
        for path, size in ((f"ResBuildingIcon/building{kind}", _looks.PORTRAIT_SIZE), (f"TaskIcon/task_building{kind}", TASK_ICON_SIZE)):
            yield path, f'<svg size="{size}">{_looks.portrait(site, size)}</svg>'
