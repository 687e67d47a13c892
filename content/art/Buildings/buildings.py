"""The pictures of every kind of building. docs/buildings.md says how one is drawn."""

from Buildings import _looks
from Buildings._hand_props import HAND_PROPS
from Buildings._kinds import KINDS
from Buildings._props import DECORATIONS

PORTRAIT_SIZE = 460
TASK_ICON_SIZE = 160


def icon(site, size):
    return f'<svg size="{size}" trim="true">{_looks.portrait(site, size)}</svg>'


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
        yield f"ResBuildingIcon/building{kind}", icon(site, PORTRAIT_SIZE)
        yield f"TaskIcon/task_building{kind}", icon(site, TASK_ICON_SIZE)
