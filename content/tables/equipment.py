"""Equipment and talents. Both add flat power, so both are sized against the planned crew."""

import plan
from common import Manager, along, sheet, texts, tidy

# grade: the first island whose tasks give it
FIRST_ISLAND = {1: 14, 2: 24, 3: 34, 4: 45, 5: 57, 6: 70}
PIECE_SHARE = 0.07  # of a captain's power or health, when its grade is new
LEVELS_PER_GRADE = 15

PIECES = sheet("equipment")


def grade_on(island):
    return max(grade for grade, first in FIRST_ISLAND.items() if first <= island)


def level_on(island):
    """The level that worn pieces are expected to have."""
    return along({first: 1 + LEVELS_PER_GRADE * (g - 1) for g, first in FIRST_ISLAND.items()}, island)


def level_factor(level):
    return 1.04 ** (level - 1)


def level_cost(level):
    return tidy(10 * 1.05**level, 2)


def max_level(grade):
    return LEVELS_PER_GRADE * (grade + 1)


def piece_power(grade):
    """What one piece of the grade adds to a captain at its first level."""
    island = FIRST_ISLAND[grade]
    return tidy(PIECE_SHARE * plan.crew_power(island + 2) / level_factor(level_on(island)), 2)


def write_equipment(out):
    for level in range(1, max_level(max(FIRST_ISLAND)) + 1):
        factor = level_factor(level)
        out.row("EquipLevelCfg", ID=level, power=factor, hp=factor, equipPower=factor,
                produce=0.94 + 0.06 * level, cost=level_cost(level))
    for grade, island in FIRST_ISLAND.items():
        power = piece_power(grade)
        out.row("EquipStarCfg", ID=grade, power=power, hp=power * plan.HEALTH_PER_POWER,
                equipPower=power, produce=0.04 + 0.01 * grade, maxLevel=max_level(grade),
                quality=grade)
    for piece in PIECES:
        grade = piece.int("id") // 100
        name = f"equip_name_{piece['id']}"
        out.row("EquipCfg", ID=piece["id"], star=grade, quality=grade, type=piece.int("id") % 10,
                limitType=Manager[piece["wearer"]] if piece["wearer"] else 0,
                salePrice=5 * level_cost(level_on(FIRST_ISLAND[grade])), skill=piece["extra"],
                icon=piece["icon"], name=name, descritption=name + "_desc")
        out.text(name, *texts(piece))
        out.text(name + "_desc", *texts(piece, "desc_"))


# A flat talent of each rarity is worth its share of a captain on these islands.
TALENT_ISLANDS = (22, 28, 35)


def talent_ranges(talent):
    size = float(talent["size"])
    if talent["kind"] == "value":
        tops = [tidy(size * plan.crew_power(island), 2) for island in TALENT_ISLANDS]
    else:
        tops = [size, size * 2, size * 4]
    return [f"{top * 0.6:g}_{top:g}" for top in tops]


def write_talents(out):
    for index, talent in enumerate(sheet("talents"), 1):
        weight = talent.int("weight")
        out.row("CardTalentCfg", ID=talent["id"], icon=talent["id"], index=index,
                name=f"talent_name_{talent['id']}", prefix=talent["prefix"],
                valueType=talent["kind"], value=talent_ranges(talent),
                weight=[weight, weight, weight * 3 // 4], weightRaity=[70, 25, 5],
                weightRaityAdd=[0, 0, 0], weightRaityMax=[70, 25, 5])
        out.text(f"talent_name_{talent['id']}", *texts(talent))


def generate(out):
    write_equipment(out)
    write_talents(out)
