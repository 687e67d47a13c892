"""The dungeon: its weekly windows, what stands in its rooms, and its levels.

A level is written as the hero meets things: rooms in any order the player chooses, and inside a
room from the door onwards. `tools/content/dungeon_solver.py` proves each one can be won.
"""

from common import Prop, windows

EVERY_DAYS = 7
OPEN_DAYS = 5
GROUP = 1

# id: (type, the skeleton of an enemy or trap, the icon of anything else)
ACTORS = {
    "k": ("key", "", "Dungeon/key"),
    "sw": ("equip", "", "Dungeon/cutlass"),
    "sh": ("equip", "", "Dungeon/shield"),
    "po": ("gear", "", "Dungeon/potion"),
    "rat": ("enemy", "pirate_201", ""),
    "bandit": ("enemy", "pirate_202", ""),
    "bruiser": ("enemy", "pirate_204", ""),
    "corsair": ("enemy", "pirate_205", ""),
    "bosun": ("enemy", "pirate_207", ""),
    "keg": ("trap", "Dungeon/keg", ""),
    # A pit makes no noise: it only costs.
    "sd": ("trap", "Dungeon/pit", ""),
}

# (the hero's start, rooms). A room is a list of (actor, value) in walking order; "locked" as its
# first entry shuts it until the hero brings a key.
LEVELS = [
    # Drag the hero in; a key opens a locked room.
    (5, [[("sw", 5), ("k", 0)], ["locked", ("rat", 8)]]),
    # The order matters.
    (4, [[("bandit", 6)], [("sw", 3)]]),
    # Add before multiplying.
    (3, [[("bruiser", 12)], [("sh", 4)], [("po", 2)]]),
    # A trap takes away.
    (6, [[("keg", 4), ("sw", 6)], [("bandit", 9)], [("po", 2)]]),
    (5, [[("rat", 4), ("k", 0)], ["locked", ("po", 3)], [("corsair", 20)], [("sh", 2)]]),
    # One key at a time.
    (4, [[("sw", 2), ("k", 0)], ["locked", ("bandit", 5), ("k", 0)], ["locked", ("bosun", 20)],
         [("po", 2)]]),
    # Multiplying nothing gives nothing.
    (2, [[("sd", 2), ("po", 3)], [("sw", 3)], [("rat", 4)], [("corsair", 16)]]),
    (3, [[("rat", 3), ("sw", 4), ("po", 2)], [("keg", 5), ("sh", 10)], ["locked", ("bosun", 30)],
         [("k", 0), ("bruiser", 8)]]),
    (6, [[("po", 1.5), ("bandit", 10)], [("k", 0), ("sw", 4)], [("keg", 7), ("po", 2)],
         ["locked", ("bosun", 35)]]),
    (5, [[("sw", 3), ("k", 0)], ["locked", ("bosun", 40)], [("keg", 6), ("po", 3)],
         [("rat", 8), ("po", 2)]]),
]

# level: (normal reward, advanced reward), as bag props only: they are paid into the bag.
NORMAL = [(Prop.Coin1Hour, 1), (Prop.Rum1Hour, 1), (Prop.NormalTicket, 1), (Prop.Coin2Hour, 1),
          (Prop.Rum2Hour, 1), (Prop.NormalTicket, 2), (Prop.Coin4Hour, 1), (Prop.Rum4Hour, 1),
          (Prop.AShard, 5), (Prop.NormalTicket, 3)]
ADVANCED = [(Prop.PremiumTicket, 1), (Prop.AShard, 10), (Prop.Rum4Hour, 2), (Prop.PremiumTicket, 1),
            (Prop.SShard, 5), (Prop.Coin4Hour, 2), (Prop.PremiumTicket, 2), (Prop.SShard, 10),
            (Prop.Rum8Hour, 2), (Prop.PremiumTicket, 3)]
# Levels whose success offers to double both rewards for an advert.
DOUBLED = {3, 6, 9}


def number(value):
    return f"{value:g}"


def room_text(room):
    """Slots are listed from the far end: the hero walks in and meets the last one first."""
    locked = room[:1] == ["locked"]
    parts = [actor if ACTORS[actor][0] == "key" else f"{actor}={number(value)}"
             for actor, value in reversed(room[1:] if locked else room)]
    return ("l;" if locked else "") + ";".join(parts)


def generate(out):
    for number_, window in windows(EVERY_DAYS, OPEN_DAYS):
        out.row("ActivityDungeonCfg", ID=number_, levelGroup=GROUP, **window)
    for actor, (kind, skeleton, icon) in ACTORS.items():
        out.row("ActivityDungeonActorCfg", id=actor, type=kind, skeletonRes=skeleton, imgIcon=icon)
    for level, (score, rooms) in enumerate(LEVELS, 1):
        (prop, num), (prop_adv, num_adv) = NORMAL[level - 1], ADVANCED[level - 1]
        out.row("ActivityDungeonStageCfg", id=f"{GROUP}_{level}", group=GROUP, level=level,
                propId=prop, num=num, propIdAdv=prop_adv, numAdv=num_adv,
                isDouble=int(level in DOUBLED), playerScore=score,
                stageWalls="-".join(map(room_text, rooms)))
