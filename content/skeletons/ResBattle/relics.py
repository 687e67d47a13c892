"""The hit effect of each island-battle treasure that acts in a fight: its own picture rises over
the fighter it reaches, then gives way to what it does, a blow, a mending or a blessing."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path[:0] = [str(ROOT / "content" / "tables"), str(ROOT / "tools" / "content")]
import island_battle  # noqa: E402

# What follows the picture: the burst and its colour, by the kind of effect.
BURSTS = {
    island_battle.DAMAGE: ("Battle/impact", "ff9a3c", 1.3),
    island_battle.HEAL: ("Battle/plus", "7dff7a", 0.9),
}
BLESSING = ("Particles/ring", "ffd23c", 1.1)


def relic(icon, kind):
    burst, tint, size = BURSTS.get(kind, BLESSING)
    return f"""part glow pic Particles/glow at 0 120 scale 2.6 tint {tint} glow alpha 0
part burst pic {burst} at 0 100 scale {size} tint {tint} alpha 0
part icon pic ResTreasureIcon/{icon} at 0 160 scale .9 alpha 0

clip animation 1.2
  icon alpha 0:0 .1:1 .6:1 .85:0
  icon y 0:-40 out-back .35:30 .85:60
  icon scale 0:.4 out-back .3:1 .85:.9
  glow alpha 0:0 .2:.9 1:0
  burst alpha 0:0 .55:0 .65:1 1.2:0
  burst scale 0:.5 .55:.5 out-cubic 1.2:1.4
"""


def skeletons():
    for icon, _, kind, trigger, *_ in island_battle.TREASURES.values():
        if trigger != island_battle.PASSIVE and kind not in (island_battle.SHIELD, island_battle.PROTECT):
            yield f"ResBattle/relics/{icon}", relic(icon, kind)
